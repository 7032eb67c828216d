/*
 * Prints the career held in the saved data as plain text. runStats finds the data folder, loads
 * GameData from it and prints a heading, then the text built by statsReport. That function reads
 * only what is already in GameData and the achievement table, so loading has to come first. The
 * lines are formatted one by one with appendf into a single string.
 */
#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>
#include <optional>
#include <string>

#include "app/Modes.h"
#include "app/StatsReport.h"
#include "content/teams/TeamData.h"
#include "game/host/GameController.h"
#include "game/progress/AchievementsSystem.h"
#include "game/progress/DataFolder.h"
#include "game/progress/GameData.h"
#include "game/progress/PreferenceStore.h"
#include "game/progress/StatisticsType.h"

namespace app {

namespace {

using game::GameData;

// A label's position is its index in GameData::statistics, so the order must follow that
// numbering. A missing or extra label does not compile, but two swapped labels would go unnoticed.
constexpr std::array<const char*, game::STATISTICS_TYPE_COUNT> kCounterLabels = std::to_array<const char*>({
    "Quick matches finished",     "Quick matches won",          "Quick match yards",
    "Quick match jukes",          "Quick match spins",          "Quick match field goals",
    "Quick match tackles",        "Championship matches finished", "Championship matches won",
    "Championship yards",         "Championship jukes",         "Championship spins",
    "Championship field goals",   "Championship tackles",       "Coins earned from matches",
    "Rushing yards",              "Jukes",                      "Spins",
    "Passes thrown",              "Championships won",
});
static_assert(kCounterLabels.size() == game::STATISTICS_TYPE_COUNT);

// Declared apart from its definition to carry the attribute, which lets the compiler check the
// arguments from the third on against the format in the second.
void appendf(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));
void appendf(std::string& out, const char* format, ...) {
  char line[256];
  va_list args;
  va_start(args, format);
  const int n = std::vsnprintf(line, sizeof line, format, args);
  va_end(args);
  // vsnprintf returns the length the whole text would have had, not what fitted. A 300-character
  // line therefore appends 255 characters, and a negative result, an encoding error, appends
  // nothing.
  if (n > 0) out.append(line, static_cast<std::size_t>(std::min<int>(n, sizeof line - 1)));
}

// Card texts break their lines; the report keeps each on one.
std::string oneLine(std::string_view text) {
  std::string s;
  for (char c : text)
    if (c != '\n') s += c;
  return s;
}

std::string teamName(int team) { return std::string(content::teamInfo(team).name); }

}  // namespace

std::string statsReport() {
  std::string out = "Lifetime statistics\n";
  for (int i = 0; i < game::STATISTICS_TYPE_COUNT; ++i)
    appendf(out, "  %2d %-32s %10d\n", i, kCounterLabels[static_cast<std::size_t>(i)],
            GameData::statistics[static_cast<std::size_t>(i)]);

  int obtained = 0;
  // Each flag adds 1 or 0, so the sum is the number obtained.
  for (bool flag : GameData::achivements) obtained += flag;
  appendf(out, "Achievements obtained: %d of %d\n", obtained, game::ACHIEVEMENTS_TYPE_COUNT);
  for (int i = 0; i < game::ACHIEVEMENTS_TYPE_COUNT; ++i) {
    if (!GameData::achivements[static_cast<std::size_t>(i)]) continue;
    const game::AchievementsContent& a = game::AchievementsSystem::achievementsContents[static_cast<std::size_t>(i)];
    // Achievements are numbered from 1 in the report, so index 0 prints as 01. The name is copied
    // into a std::string because %s needs a terminated text.
    appendf(out, "  %02d %-20s %-40s +%d coins\n", i + 1, std::string(a.name).c_str(), oneLine(a.describe).c_str(),
            a.bonus);
  }

  // The saved data dates a match by its season only.
  const std::size_t matches = std::min({GameData::matchUserTeamList.size(), GameData::matchOpponentList.size(),
                                        GameData::matchResultList.size(), GameData::matchSeasonList.size()});
  appendf(out, "Championship matches recorded: %zu (oldest first)\n", matches);
  // The four lists are parallel, entry n of each describing the same match. The shortest one sets
  // the count, so lists of 5, 5, 4 and 5 entries give four rows and no read past an end.
  for (std::size_t n = 0; n < matches; ++n)
    appendf(out, "  season %-4d %-24s %-7s %s\n", GameData::matchSeasonList[n],
            teamName(GameData::matchUserTeamList[n]).c_str(), GameData::matchResultList[n].c_str(),
            teamName(GameData::matchOpponentList[n]).c_str());
  return out;
}

// Returns 1 when no folder can be located. A folder with nothing saved is not an error: the report
// is printed from the defaults and the heading says so.
int runStats(const Options& o) {
  // A report only: the folder is not created and the file is never written.
  const std::optional<std::string> folder = game::DataFolder::locate(o.dataDir);
  if (!folder) {
    std::fputs("sixman: no data folder (try --data-dir DIR)\n", stderr);
    return 1;
  }
  const std::string file = game::DataFolder::useFolder(*folder);
  // Read before the defaults are filled in: an empty table means nothing was saved yet.
  const bool saved = !game::PreferenceStore::table().empty();
  game::GameController::init();
  GameData::init();
  if (saved)
    std::printf("sixman career, saved data %s\n", file.c_str());
  else
    std::printf("sixman career: no saved data at %s yet\n", file.c_str());
  // Written with fputs, so a percent sign in the text is printed as it stands.
  std::fputs(statsReport().c_str(), stdout);
  return 0;
}

}  // namespace app
