/*
 * Checks the statistics report against saved games. The first case writes counters, an achievement
 * and a match through GameData, saves, restarts and reloads, then looks for their lines in the
 * text. Others run the headless stats and season modes on the fixture's folder and inspect the
 * file or the reloaded counters. GameData is static state, so restartProcess() and then init()
 * stand between writing and reading.
 */
#include "app/StatsReport.h"

#include <filesystem>

#include "app/Modes.h"
#include "app/Options.h"
#include "game/progress/StatisticsType.h"
#include "tests/game/progress/SavedGameFixture.h"

namespace app {
namespace {

using game::GameData;
using StatsReportTest = game::testing::SavedGameTest;

TEST_F(StatsReportTest, TheReportShowsTheCountersTheAchievementsAndTheMatchesBySeason) {
  GameData::init();
  GameData::statistics[game::toInt(game::StatisticsType::WIN_COUNT_QUICK_GAME)] = 7;
  GameData::statistics[game::toInt(game::StatisticsType::CHAMPION_COUNT)] = 2;
  GameData::achivements[0] = true;
  GameData::championshipsSeason = 3;
  GameData::addStatMatchData(game::TeamName::Team01, game::TeamName::Team02, 21, 14);
  GameData::saveAllData();
  restartProcess();
  GameData::init();

  const std::string report = statsReport();
  EXPECT_NE(report.find("   1 Quick matches won                         7\n"), std::string::npos) << report;
  EXPECT_NE(report.find("  19 Championships won                         2\n"), std::string::npos) << report;
  // The report counts from one while the array counts from zero: achivements[0] comes out as 01.
  EXPECT_NE(report.find("Achievements obtained: 1 of 30\n  01 Rookie"), std::string::npos) << report;
  EXPECT_NE(report.find("Win 5 matches in quicktime mode."), std::string::npos) << report;
  EXPECT_NE(report.find("season 3"), std::string::npos) << report;
  EXPECT_NE(report.find("21:14"), std::string::npos) << report;
}

TEST_F(StatsReportTest, PrintingTheReportWritesNothing) {
  Options o;
  o.headless = o.stats = true;
  // A damaged value is reported (as its default) but not repaired in the file.
  writeFile("statistics_0 : -3 : System.Int32\n");
  // The option takes a folder while path() names the save file in it, so its parent is passed.
  o.dataDir = std::filesystem::path(path()).parent_path().string();
  EXPECT_EQ(runStats(o), 0);
  EXPECT_EQ(readFile(), "statistics_0 : -3 : System.Int32\n");

  restartProcess();
  const std::string missing = (std::filesystem::path(path()).parent_path() / "never_played").string();
  o.dataDir = missing;
  // A player who has never played still gets a report and status 0, and the folder must not come
  // into being.
  EXPECT_EQ(runStats(o), 0);
  EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST_F(StatsReportTest, TheHeadlessSeasonRecordsTheStatisticsOfTheMatchesItPlays) {
  Options o;
  o.headless = o.season = true;
  o.dataDir = std::filesystem::path(path()).parent_path().string();
  ASSERT_EQ(runSeason(o), 0);
  restartProcess();
  GameData::init();

  using S = game::StatisticsType;
  const auto stat = [](S type) { return GameData::statistics[game::toInt(type)]; };
  int wins = 0;
  for (const std::string& score : GameData::matchResultList) {
    const auto colon = score.find(':');
    // Scores read own:other, so 21:14 adds one; a draw or a loss adds nothing.
    wins += std::stoi(score.substr(0, colon)) > std::stoi(score.substr(colon + 1));
  }
  // With no matches the count and win checks below would hold as 0 == 0, so an empty list ends the
  // test here.
  ASSERT_FALSE(GameData::matchResultList.empty());
  EXPECT_EQ(stat(S::TOTAL_COMPLETED_GAME_CHAMPIONSHIPS), static_cast<int>(GameData::matchResultList.size()));
  EXPECT_EQ(stat(S::WIN_COUNT_CHAMPIONSHIPS), wins);
  EXPECT_GT(stat(S::TOTAL_COINS), 0);
  EXPECT_EQ(stat(S::TOTAL_COMPLETED_GAME_QUICK_GAME), 0);
}

TEST_F(StatsReportTest, TheStatsOptionRunsHeadlessAndAlone) {
  EXPECT_TRUE(parseOptions({"--headless", "--stats", "--data-dir", "d"}).error.empty());
  EXPECT_TRUE(parseOptions({"--headless", "--stats"}).options.stats);
  EXPECT_EQ(parseOptions({"--stats"}).error, "--stats needs --headless");
  EXPECT_EQ(parseOptions({"--headless", "--stats", "--season"}).error, "--stats and --season do not go together");
  EXPECT_NE(usageText().find("--stats"), std::string::npos);
}

}  // namespace
}  // namespace app
