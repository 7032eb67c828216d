/*
 * Plays a championship season to its end without screens and prints it as text. runSeason opens
 * the data folder, settles the team, and either draws a new season or continues the saved one. Its
 * loop then takes one step at a time: playUserMatch draws the user's result, or fakeVS simulates
 * when there is no opponent left, and printStep reports the slots just completed. The steps and
 * the printing share the static state of GameData and ChampionshipsController, so a slot can be
 * printed only after its step is done.
 */
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "app/Modes.h"
#include "app/TeamChoice.h"
#include "content/teams/TeamData.h"
#include "engine/base/Random.h"
#include "engine/base/Rounding.h"
#include "game/championship/ChampionshipsController.h"
#include "game/host/GameController.h"
#include "game/progress/AchievementsHint.h"
#include "game/progress/DataFolder.h"
#include "game/progress/EventManager.h"
#include "game/progress/GameData.h"
#include "game/progress/SaveHealth.h"
#include "game/progress/UserCenter.h"

namespace app {

namespace {

using game::ChampionshipsController;
using game::ChampionshipsTeamData;
using game::GameData;
using game::MatchData;
using game::MatchReulstType;

const char* const kGroupNames[] = {"A", "B", "C", "D"};
const char* const kRoundNames[] = {"Quarter-finals", "Semi-finals", "Final: the Brimvale Bowl"};

// Slots count from zero, so slot 0 is Matchday 1. A slot beyond the final is held at FINAL_SLOT,
// which keeps the index inside kRoundNames.
std::string stageName(int slot) {
  if (slot < game::FIRST_KNOCKOUT_SLOT) return "Matchday " + std::to_string(slot + 1);
  return kRoundNames[std::min(slot, game::FINAL_SLOT) - game::FIRST_KNOCKOUT_SLOT];
}

// A null team is a bracket place not filled yet and gets a placeholder, so callers may pass the
// members of a pair unchecked. The star marks the user's team.
std::string teamLabel(const ChampionshipsTeamData* team) {
  if (!team) return "(to be decided)";
  const std::string name(content::teamInfo(game::toInt(team->name)).name);
  return team->name == GameData::userTeam ? name + " *" : name;
}

// Scores are floats but are printed with %d, so they have to become integers first.
int points(float v) { return eng::roundToInt(v); }

// One group's matches of a matchday, then its table in rank order.
void printGroupDay(int g, int slot) {
  const game::ChampionshipsGroup& group = ChampionshipsController::groups[g];
  std::printf("  Group %s\n", kGroupNames[g]);
  for (const ChampionshipsTeamData* team : group.teamsData) {
    // Both sides hold their own record of the match. For teams 3 and 7, team 3 prints the line (3
    // > 7 is false) and team 7 skips it.
    const MatchData& m = team->matchDatas()[slot];
    // Each pairing once: from the side with the lower team number.
    if (!m.isPlayed() || game::toInt(team->name) > m.opponent) continue;
    std::printf("    %-24s %2d - %-2d %s\n", teamLabel(team).c_str(), points(m.score.first), points(m.score.second),
                teamLabel(ChampionshipsController::getTeam(m.opponent)).c_str());
  }
  // The 28 columns equal a row's one-digit rank, dot, space and 25-column label (1 + 2 + 25), so W
  // stands above its numbers.
  std::printf("    %-28s  W  D  L  GD   PF  Pts\n", "");
  for (const ChampionshipsTeamData* team : group.teamsData) {
    int w = 0, d = 0, l = 0;
    // Only the first three matches count, the group ones. With a current index of 4 the loop still
    // stops at j = 2, which keeps knockout results out of W, D and L.
    for (int j = 0; j <= std::min(team->getCurrentMatchIndex(), 2); ++j) {
      const MatchReulstType r = team->matchDatas()[j].matchResult;
      w += r == MatchReulstType::Win;
      d += r == MatchReulstType::Planish;
      l += r == MatchReulstType::Lose;
    }
    std::printf("    %d. %-25s %2d %2d %2d %+4d %4d %4d\n", team->getGroupRank(), teamLabel(team).c_str(), w, d, l,
                team->getGroupTotalGoalDifference(), team->getGroupTotalScore(), team->getGroupPoints());
  }
}

// The score comes from team1's record, so its first number belongs to the left-hand name. A pair
// with a side missing, a match not played or withScore false is printed with "vs" instead.
void printPair(const game::ChampionshipsMatchPair& pair, int slot, bool withScore) {
  const MatchData* m = pair.team1 ? pair.team1->getMatch(slot) : nullptr;
  if (withScore && m && m->isPlayed() && pair.team2) {
    std::printf("    %-24s %2d - %-2d %s\n", teamLabel(pair.team1).c_str(), points(m->score.first),
                points(m->score.second), teamLabel(pair.team2).c_str());
  } else {
    std::printf("    %-24s  vs   %s\n", teamLabel(pair.team1).c_str(), teamLabel(pair.team2).c_str());
  }
}

// A template, so the rounds' containers of pairs need not share one type.
template <typename Pairs>
void printRound(const Pairs& pairs, int slot, bool withScore) {
  for (const auto& pair : pairs) printPair(pair, slot, withScore);
}

// Everything that one completed schedule step decided.
void printStep(int slot) {
  if (slot < game::FIRST_KNOCKOUT_SLOT) {
    std::printf("%s\n", stageName(slot).c_str());
    for (int g = 0; g < ChampionshipsController::GROUP_COUNT; ++g) printGroupDay(g, slot);
    // The last matchday settles the groups, so the first knockout pairs are shown with it. Scores
    // are left out even if several steps were completed at once; they belong under their own
    // round.
    if (slot == game::FIRST_KNOCKOUT_SLOT - 1) {
      std::printf("Bracket: A1-B2, B1-A2, C1-D2, D1-C2\n");
      printRound(ChampionshipsController::knockout8in4Pairs, game::FIRST_KNOCKOUT_SLOT, false);
    }
    return;
  }
  std::printf("%s\n", stageName(slot).c_str());
  if (slot == game::FIRST_KNOCKOUT_SLOT) printRound(ChampionshipsController::knockout8in4Pairs, slot, true);
  if (slot == game::SEMI_FINAL_SLOT) printRound(ChampionshipsController::knockout4in2Pairs, slot, true);
  if (slot == game::FINAL_SLOT) printPair(ChampionshipsController::superbowlPair, slot, true);
}

void printGroups() {
  for (int g = 0; g < ChampionshipsController::GROUP_COUNT; ++g) {
    std::printf("  Group %s:", kGroupNames[g]);
    for (const ChampionshipsTeamData* team : ChampionshipsController::groups[g].teamsData)
      std::printf("  %s", teamLabel(team).c_str());
    std::printf("\n");
  }
}

// The user's own match, decided by the same draws as the simulated ones.
void playUserMatch(ChampionshipsTeamData& opponent) {
  // The slot being played equals the number of steps already completed. It is read before
  // userCompelteCurrentMatch closes the match.
  const int slot = GameData::completedMatchCount;
  const int own = eng::Random::range(0, ChampionshipsController::MAX_SCORE);
  int against = eng::Random::range(0, ChampionshipsController::MAX_SCORE);
  // A knockout match needs a winner, so a level score redraws the opponent's number alone: at 14
  // to 14 the user keeps 14 and the other side is drawn until it differs. A group match may stay
  // level.
  if (slot >= game::FIRST_KNOCKOUT_SLOT)
    while (against == own) against = eng::Random::range(0, ChampionshipsController::MAX_SCORE);
  const MatchReulstType result = own > against ? MatchReulstType::Win
                                 : own < against ? MatchReulstType::Lose
                                                 : MatchReulstType::Planish;
  // A decided match has no plays, so no yards, field goals, first downs or perfect moves.
  game::MatchEndReport report;
  report.opponent = opponent.name;
  report.ourScore = own;
  report.opponentScore = against;
  report.result = result;
  // isInSuperbow is asked while this match is still the current one, so the rewards have to be
  // settled before userCompelteCurrentMatch.
  const game::MatchRewards rewards =
      game::EventManager::onMatchEnd(report, false, ChampionshipsController::isInSuperbow());
  std::printf("Your match, %s: %s %d - %d %s   (+%d coins, +%d fans)\n", stageName(slot).c_str(),
              teamLabel(&ChampionshipsController::userTeamData()).c_str(), own, against, teamLabel(&opponent).c_str(),
              rewards.coins, rewards.fans);
  // The run has no screens: the pop-ups are printed.
  while (const std::optional<game::AchievementsContent> a = game::AchievementsHint::takeNext())
    std::printf("  Achievement obtained: %.*s (+%d coins)\n", static_cast<int>(a->name.size()), a->name.data(), a->bonus);
  ChampionshipsController::userCompelteCurrentMatch(static_cast<float>(own), static_cast<float>(against), result);
  // Saved last, so that this save holds the rewards and the completed match together.
  GameData::saveAllData();
}

// A season whose results cannot be kept is not played on: the next run would replay the
// same matches. True (with the message) once a save has failed.
bool saveFailed(const std::string& folder) {
  if (!game::SaveHealth::failedThisSession()) return false;
  std::fprintf(stderr, "sixman: progress could not be saved in %s: %s\n", folder.c_str(),
               game::SaveHealth::firstFailure().c_str());
  return true;
}

}  // namespace

// Returns 0 once the season is played to its end, and 1 when there is no usable folder or a save
// has failed.
int runSeason(const Options& o) {
  const std::optional<std::string> folder = game::DataFolder::resolve(o.dataDir);
  if (!folder) {
    std::fputs("sixman: no usable data folder (try --data-dir DIR)\n", stderr);
    return 1;
  }
  const std::string file = game::DataFolder::useFolder(*folder);
  game::GameController::init();
  game::GameData::init();
  // Compares with the saved team, so it has to follow GameData::init. The answer is kept because a
  // changed team forces a new season even when the saved one is unfinished.
  const bool teamChanged = applyTeamChoice(o.team);
  ChampionshipsController::init();
  if (saveFailed(*folder)) return 1;

  // A season with no step played yet (just drawn, or drawn afresh because the saved one was
  // inconsistent) is drawn again from the seed, so the run replays exactly.
  const bool starts = teamChanged || !GameData::hasStartChampionships || ChampionshipsController::isSesonOver() ||
                      GameData::completedMatchCount == 0;
  // Each season draws differently, yet replays exactly from the same seed and saved file.
  const bool nextNumber = starts && GameData::completedMatchCount != 0;
  // A new season after one with completed steps counts as the next number, while one still at step
  // 0 keeps its own. Season 2 with 6 steps done seeds as 3, with none done as 2.
  const auto season = static_cast<std::uint64_t>(GameData::championshipsSeason) + (nextNumber ? 1 : 0);
  const auto step = static_cast<std::uint64_t>(starts ? 0 : GameData::completedMatchCount);
  // The factor 8 leaves room for the step, which stays below it, so different points of a career
  // get different multipliers: a fresh season 3 gives 24, season 2 resumed after 4 steps gives 20.
  // Unsigned arithmetic simply wraps for large values.
  eng::Random::seed(o.seed + 0x9E3779B97F4A7C15ull * (season * 8 + step));
  // Drawn after seeding, so the groups follow from the seed too.
  if (starts) ChampionshipsController::startNewChampionships();
  if (saveFailed(*folder)) return 1;

  std::printf("sixman season %d, seed %llu, your team: %s\n", GameData::championshipsSeason,
              static_cast<unsigned long long>(o.seed), teamLabel(&ChampionshipsController::userTeamData()).c_str());
  if (starts)
    std::printf("A new season starts. Groups:\n");
  else
    std::printf("The saved season continues after %d of 6 steps. Groups:\n", GameData::completedMatchCount);
  printGroups();

  while (!ChampionshipsController::isSesonOver()) {
    // One pass may complete several steps, and each has to be printed: going from 3 to 6 prints
    // slots 3, 4 and 5.
    const int before = GameData::completedMatchCount;
    if (ChampionshipsTeamData* opponent = ChampionshipsController::getCurrentUserOpponent()) {
      playUserMatch(*opponent);
    } else {
      // Out already (a season saved between steps): the rest is simulated.
      ChampionshipsController::fakeVS();
      GameData::saveAllData();
    }
    for (int slot = before; slot < GameData::completedMatchCount; ++slot) printStep(slot);
    // Checked after printing, so the step just played is still shown before the run stops.
    if (saveFailed(*folder)) return 1;
  }

  const ChampionshipsTeamData* champion = ChampionshipsController::championTeam;
  // Without a recorded champion, the winner is worked out from team1's record of the final: a win
  // names team1, anything else team2. If the pair is incomplete too, the label falls back to its
  // placeholder.
  if (!champion && ChampionshipsController::superbowlPair.isComplete()) {
    const MatchData& m = ChampionshipsController::superbowlPair.team1->matchDatas()[game::FINAL_SLOT];
    champion = m.matchResult == MatchReulstType::Win ? ChampionshipsController::superbowlPair.team1
                                                     : ChampionshipsController::superbowlPair.team2;
  }
  std::printf("Champion of season %d: %s\n", GameData::championshipsSeason, teamLabel(champion).c_str());
  std::printf("Coins %d, fans %d, level %.2f\n", GameData::coins, GameData::fans, game::UserCenter::getLevel());
  std::printf("Saved to %s\n", file.c_str());
  return 0;
}

}  // namespace app
