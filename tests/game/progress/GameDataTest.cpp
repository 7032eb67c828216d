/*
 * Follows the game's saved state through whole launches: init() fills the static GameData fields
 * from the preference store, a test changes them, a save call writes them out, and
 * restartProcess() with another init() shows what came back. Some tests write the file by hand
 * instead, to feed init() values or gaps a normal save would not leave. Others look straight into
 * PreferenceStore::table(), because which keys exist matters as much as their values: the store
 * inserts a default for a missing key it is asked for, so a key's absence shows that the load
 * never read it.
 */
#include <climits>
#include <functional>

#include "game/progress/SavedLimits.h"

#include "engine/base/Log.h"
#include "tests/game/progress/SavedGameFixture.h"

namespace game {
namespace {

using GameDataTest = testing::SavedGameTest;

TEST_F(GameDataTest, AFirstLaunchStartsFromTheDefaultsAndTheFirstFlushWritesEveryKeyRead) {
  GameData::init();
  EXPECT_EQ(GameData::coins, 0);
  EXPECT_EQ(GameData::fans, 0);
  EXPECT_EQ(GameData::userTeam, TeamName::Team01);
  EXPECT_EQ(GameData::championshipsSeason, 1);
  EXPECT_TRUE(GameData::isInTutorial);
  EXPECT_TRUE(GameData::isMusicOn);
  EXPECT_TRUE(GameData::isSoundEffectOn);
  EXPECT_EQ(GameData::itemCountList, (std::array<int, 2>{2, 2}));
  EXPECT_EQ(GameData::skillLevelList, (std::array<int, 6>{}));
  EXPECT_TRUE(GameData::isFirstRun && GameData::isFirstJuke && GameData::isFirstPass && GameData::isFirstKick);
  EXPECT_FALSE(GameData::hasSelectTeam || GameData::hasStartChampionships || GameData::hasSavedProgress);
  EXPECT_TRUE(GameData::ReadShouldShowRating());
  EXPECT_TRUE(GameData::matchOpponentList.empty());
  // The last slot of the last team. An unplayed match must read as Null, stored as -1; 0 would
  // already mean a win.
  EXPECT_EQ(GameData::teamsMatchesData[15][5].matchResult, MatchReulstType::Null);

  // Copied by value, so the reload further down cannot change what it is compared with. It already
  // holds the keys init() asked for, since reading a missing key stores its default.
  const PreferenceTable read = PreferenceStore::table();
  GameData::saveData();
  restartProcess();
  EXPECT_EQ(PreferenceStore::table(), read);
  EXPECT_TRUE(read.count("SHOULD_SHOW_RATING_NAME"));
  EXPECT_TRUE(read.count("match_opponent_15_2"));
  EXPECT_TRUE(read.count("statistics_19"));
  // The stored key is spelled differently from the field, achivements. Changing the key's spelling
  // would make the flags in existing files unreadable.
  EXPECT_TRUE(read.count("achivments_29"));
}

// The values differ from those of a first launch, so a field that is not stored shows up as its
// default after the restart.
TEST_F(GameDataTest, EverythingSavedComesBackAfterARestart) {
  GameData::init();
  GameData::coins = 1234;
  GameData::fans = 2001;
  GameData::userTeam = TeamName::Team11;
  GameData::isMusicOn = false;
  GameData::itemCountList = {0, 7};
  // Covers both ends of the accepted range: level 5 comes back, while 6 falls back to 0 in the
  // domain test below.
  GameData::skillLevelList = {1, 2, 3, 4, 5, 0};
  GameData::achivements[29] = true;
  GameData::statistics[3] = 17;
  GameData::hasSavedProgress = true;
  GameData::downCount = 3;
  // Below zero on purpose, as are the run yards. Both are legitimate here, unlike coins, where a
  // stored -5 is turned into 0.
  GameData::scrimmageLine = -12;
  GameData::currentGameStep = GameStep::INTERCEPTION;
  GameData::userRunYards = -4;
  GameData::saveAllData();
  restartProcess();
  GameData::init();
  EXPECT_EQ(GameData::coins, 1234);
  EXPECT_EQ(GameData::fans, 2001);
  EXPECT_EQ(GameData::userTeam, TeamName::Team11);
  EXPECT_FALSE(GameData::isMusicOn);
  EXPECT_EQ(GameData::itemCountList, (std::array<int, 2>{0, 7}));
  EXPECT_EQ(GameData::skillLevelList, (std::array<int, 6>{1, 2, 3, 4, 5, 0}));
  EXPECT_TRUE(GameData::achivements[29]);
  EXPECT_EQ(GameData::statistics[3], 17);
  EXPECT_TRUE(GameData::hasSavedProgress);
  EXPECT_EQ(GameData::downCount, 3);
  EXPECT_EQ(GameData::scrimmageLine, -12);
  EXPECT_EQ(GameData::userRunYards, -4);
  // An interception return resumes as a normal play.
  EXPECT_EQ(GameData::currentGameStep, GameStep::NORMAL);
}

// Flags are stored as whole numbers and compared with 1. The defaults of music_on and in_tutorial
// are true, so getting false for 2 and -1 shows that the load neither treats nonzero as true nor
// falls back to the default.
TEST_F(GameDataTest, OnlyAFlagOfOneReadsTrue) {
  writeFile("music_on : 2 : System.Int32 ; has_select_team : 1 : System.Int32 ; in_tutorial : -1 : System.Int32\n");
  GameData::init();
  EXPECT_FALSE(GameData::isMusicOn);
  EXPECT_TRUE(GameData::hasSelectTeam);
  EXPECT_FALSE(GameData::isInTutorial);
}

// A team's entry in teamCurrentMatchIndexList sets how much of its row is saved and loaded. Team 0
// at slot 0 and team 1 at slot 4 show the bound on both sides of slot 3, where bracket positions
// begin.
TEST_F(GameDataTest, TheGridIsStoredUpToEachTeamsCurrentSlot) {
  GameData::init();
  GameData::teamCurrentMatchIndexList[0] = 0;
  GameData::teamCurrentMatchIndexList[1] = 4;
  for (int j = 0; j < 6; ++j) {
    // Slot j gets opponent j + 2 and score 30 + j, so 5 in slot 3 and 34 in slot 4 after the
    // reload show that no slot was shifted.
    GameData::teamsMatchesData[1][j] = MatchData{j + 2, MatchReulstType::Win, HorizontalPositionType::Right,
                                                  VerticalPositionType::Down, PairPositionType::Back, {30.0f + j, 2.5f}};
  }
  GameData::teamsMatchesData[0][0].score = {7.0f, 3.0f};
  GameData::teamsMatchesData[0][0].matchResult = MatchReulstType::Win;
  // init() has put the defaults of the keys it read into the table. Without clearing them the
  // checks below would find keys that the save never wrote.
  PreferenceStore::deleteAll();
  GameData::saveTeamsMatchesData();
  const PreferenceTable& t = PreferenceStore::table();

  // Slot 0: three opponents, one result and score, no bracket positions.
  for (int j = 0; j <= 2; ++j) EXPECT_TRUE(t.count("match_opponent_0_" + std::to_string(j)));
  EXPECT_FALSE(t.count("match_opponent_0_3"));
  EXPECT_TRUE(t.count("match_result_0_0") && t.count("match_my_score_0_0") && t.count("match_opponent_score_0_0"));
  EXPECT_FALSE(t.count("match_result_0_1") || t.count("match_my_score_0_1"));
  EXPECT_FALSE(t.count("match_horizontal_pos_0_0"));
  // Slot 4: everything up to 4, positions from 3.
  EXPECT_TRUE(t.count("match_opponent_1_4") && t.count("match_result_1_4"));
  EXPECT_FALSE(t.count("match_opponent_1_5") || t.count("match_result_1_5"));
  EXPECT_TRUE(t.count("match_horizontal_pos_1_3") && t.count("match_pair_pos_1_4"));
  EXPECT_FALSE(t.count("match_vertical_pos_1_2"));
  // Scores are whole numbers, halves to even.
  EXPECT_EQ(std::get<std::int32_t>(t.at("match_opponent_score_1_0")), 2);

  // The slot numbers go out through a call of their own. The load is bounded by them just as the
  // save is, so with team 1 back at slot 0 the result and score in slot 4 would not be read.
  GameData::saveTeamCurrentMatch();
  GameData::saveData();
  restartProcess();
  GameData::init();
  EXPECT_EQ(GameData::teamsMatchesData[1][3].opponent, 5);
  EXPECT_EQ(GameData::teamsMatchesData[1][4].pairPositionType, PairPositionType::Back);
  EXPECT_EQ(GameData::teamsMatchesData[1][4].score.first, 34.0f);
  EXPECT_EQ(GameData::teamsMatchesData[1][5].matchResult, MatchReulstType::Null);  // beyond the bound
  EXPECT_EQ(GameData::teamsMatchesData[0][0].score, (std::pair<float, float>{7.0f, 3.0f}));
}

// One match more than the history holds is added, so exactly one must fall off the front. The four
// lists are parallel: entry n of each describes the same match, and dropping from only some of
// them would pair results with the wrong opponents.
TEST_F(GameDataTest, TheHistoryKeepsTheNewestFiftyMatchesInStep) {
  GameData::init();
  for (int i = 0; i < 51; ++i) {
    // Ten matches to a season: match 1 falls in season 1 and match 50 in 1 + 50 / 10 = 6, the
    // values checked at both ends below.
    GameData::championshipsSeason = 1 + i / 10;
    GameData::addStatMatchData(static_cast<TeamName>(i % 16), static_cast<TeamName>((i + 1) % 16), i, 50 - i);
  }
  ASSERT_EQ(GameData::matchOpponentList.size(), 50u);
  EXPECT_EQ(GameData::matchUserTeamList.size(), 50u);
  EXPECT_EQ(GameData::matchResultList.size(), 50u);
  EXPECT_EQ(GameData::matchSeasonList.size(), 50u);
  // The oldest (match 0) is gone from every list; entry 0 is match 1 everywhere.
  EXPECT_EQ(GameData::matchUserTeamList[0], 1);
  EXPECT_EQ(GameData::matchOpponentList[0], 2);
  EXPECT_EQ(GameData::matchResultList[0], "1:49");
  EXPECT_EQ(GameData::matchSeasonList[0], 1);
  EXPECT_EQ(GameData::matchResultList[49], "50:0");
  EXPECT_EQ(GameData::matchSeasonList[49], 6);

  GameData::saveAllData();
  // The colon of the score is escaped in the file, because a bare one belongs to the separator
  // between key, value and type.
  EXPECT_NE(readFile().find("stat_match_result_49 : 50\\:0 : System.String"), std::string::npos);
  const auto results = GameData::matchResultList;
  restartProcess();
  GameData::init();
  EXPECT_EQ(GameData::matchResultList, results);
}

// Indexes 1 and 2 are missing. The load must look past them instead of stopping at the first gap,
// and append what it finds, so stored entry 3 becomes entry 1 in every list.
TEST_F(GameDataTest, GapsInTheStoredHistoryCloseUp) {
  writeFile(
      "stat_match_opponent_0 : 4 : System.Int32 ; stat_match_result_0 : 1\\:0 : System.String ; "
      "stat_match_opponent_3 : 9 : System.Int32 ; stat_match_result_3 : 2\\:0 : System.String\n");
  GameData::init();
  EXPECT_EQ(GameData::matchOpponentList, (std::vector<int>{4, 9}));
  EXPECT_EQ(GameData::matchResultList, (std::vector<std::string>{"1:0", "2:0"}));

  // Saved and loaded again, the closed-up history holds the same two matches, not a copy.
  GameData::saveAllData();
  restartProcess();
  GameData::init();
  // The save wrote the second match under index 1, so it also had to remove the old keys of index
  // 3. Had they stayed, this load would find opponent 9 twice.
  EXPECT_EQ(GameData::matchOpponentList, (std::vector<int>{4, 9}));
  EXPECT_EQ(GameData::matchResultList, (std::vector<std::string>{"1:0", "2:0"}));
}

// One stored number and what the field must read after loading it. The row also serves the log
// check, which looks for its key.
struct DomainCase {
  const char* key;
  int stored;
  // A function rather than a value, because the table of cases is built before anything is loaded;
  // it is called after init().
  std::function<int()> field;
  int expected;
};

// Each row stores one number outside its field's range and goes through a launch of its own. A bad
// value is replaced by the default and not clamped to the nearest limit: 5 downs become 1, not 4,
// and -3 items become 2, not 0.
TEST_F(GameDataTest, ValuesOutsideTheirDomainFallBackToTheirDefaults) {
  const DomainCase cases[] = {
      {"coins", -5, [] { return GameData::coins; }, 0},
      {"user_team", 16, [] { return toInt(GameData::userTeam); }, 0},
      {"user_team", -1, [] { return toInt(GameData::userTeam); }, 0},
      {"team_current_match_3", 6, [] { return GameData::teamCurrentMatchIndexList[3]; }, 0},
      {"team_group_type_2", 4, [] { return static_cast<int>(GameData::teamGroupTypeList[2]); }, 0},
      {"team_group_rank_2", 5, [] { return GameData::teamGroupRankList[2]; }, 0},
      {"completed_match_count", 7, [] { return GameData::completedMatchCount; }, 0},
      {"championships_season", 0, [] { return GameData::championshipsSeason; }, 1},
      {"upgrade_level_2", 6, [] { return GameData::skillLevelList[2]; }, 0},
      {"item_count_1", -3, [] { return GameData::itemCountList[1]; }, 2},
      {"match_opponent_4_1", 16, [] { return GameData::teamsMatchesData[4][1].opponent; }, 0},
      {"match_result_4_0", 3, [] { return static_cast<int>(GameData::teamsMatchesData[4][0].matchResult); }, -1},
      {"match_my_score_4_0", -7, [] { return static_cast<int>(GameData::teamsMatchesData[4][0].score.first); }, 0},
      {"current_game_step", 4, [] { return static_cast<int>(GameData::currentGameStep); }, 1},
      {"down_count", 0, [] { return GameData::downCount; }, 1},
      {"down_count", 5, [] { return GameData::downCount; }, 1},
      {"user_score", -1, [] { return GameData::userScore; }, 0},
      {"opponent_score", -2, [] { return GameData::opponentScore; }, 0},
      {"stat_match_opponent_0", 16, [] { return static_cast<int>(GameData::matchOpponentList.size()); }, 0},
      {"stat_match_user_team_0", 20, [] { return GameData::matchUserTeamList.empty() ? -99 : GameData::matchUserTeamList[0]; }, 0},
      // Upper bounds no honest career reaches, so nothing added later can overflow.
      {"coins", INT_MAX, [] { return GameData::coins; }, 0},
      {"fans", kMaxSavedCount + 1, [] { return GameData::fans; }, 0},
      {"championships_season", INT_MAX, [] { return GameData::championshipsSeason; }, 1},
      {"item_count_0", INT_MAX, [] { return GameData::itemCountList[0]; }, 2},
      {"statistics_7", INT_MAX, [] { return GameData::statistics[7]; }, 0},
      {"match_my_score_4_0", kMaxMatchPoints + 1, [] { return static_cast<int>(GameData::teamsMatchesData[4][0].score.first); }, 0},
      {"user_score", INT_MAX, [] { return GameData::userScore; }, 0},
      {"scrimmage_line", INT_MIN, [] { return GameData::scrimmageLine; }, 0},
      {"user_run_yards", INT_MAX, [] { return GameData::userRunYards; }, 0},
  };
  for (const DomainCase& c : cases) {
    // Clears what the previous row loaded, so a fallback seen here cannot be left over from there.
    restartProcess();
    std::string line = std::string(c.key) + " : " + std::to_string(c.stored) + " : System.Int32";
    // Stored in every row, so the fields of a match in progress, such as down_count and
    // scrimmage_line, are tested with a saved match present.
    line += " ; has_saved_progress : 1 : System.Int32";
    // A history entry needs an opponent beside the user's team. With an empty list the getter
    // returns -99, which cannot pass for the expected 0.
    if (std::string(c.key) == "stat_match_user_team_0") line += " ; stat_match_opponent_0 : 3 : System.Int32";
    writeFile(line + "\n");
    eng::ScopedLogCapture log;
    GameData::init();
    EXPECT_EQ(c.field(), c.expected) << c.key << " = " << c.stored;
    // A replaced value must not go unnoticed: the log has to name the key.
    EXPECT_TRUE(log->contains(c.key)) << c.key;
  }
}

// Slot 9 lies outside a row of six. The file also has a result for index 6, one past the end,
// which a load that took the 9 at its word would put outside the row.
TEST_F(GameDataTest, ACurrentSlotPastTheRowNeverReadsOutsideIt) {
  writeFile("team_current_match_0 : 9 : System.Int32 ; match_result_0_0 : 0 : System.Int32 ; "
            "match_result_0_6 : 0 : System.Int32\n");
  eng::ScopedLogCapture log;
  GameData::init();
  EXPECT_EQ(GameData::teamCurrentMatchIndexList[0], 0);
  EXPECT_EQ(GameData::teamsMatchesData[0][0].matchResult, MatchReulstType::Win);
  // Reading a missing key would have inserted it. Its absence shows the load stopped at slot 0,
  // the fallback for the 9, and did not walk on through the row.
  EXPECT_FALSE(PreferenceStore::hasKey("match_result_0_1"));
}

// There is no save or restart in between, so the checks see what clearing does to the fields in
// memory. The cell starts with a result, a score and non-default positions, so both the cleared
// and the kept parts are visible.
TEST_F(GameDataTest, ClearingTheSeasonKeepsOpponentsAndPositions) {
  GameData::init();
  GameData::teamsMatchesData[2][3] = MatchData{5, MatchReulstType::Lose, HorizontalPositionType::Right,
                                               VerticalPositionType::Down, PairPositionType::Back, {3.0f, 9.0f}};
  GameData::teamCurrentMatchIndexList[2] = 3;
  GameData::completedMatchCount = 4;
  GameData::clearChampionshipsData();
  const MatchData& m = GameData::teamsMatchesData[2][3];
  EXPECT_EQ(m.matchResult, MatchReulstType::Null);
  EXPECT_EQ(m.score, (std::pair<float, float>{0.0f, 0.0f}));
  EXPECT_EQ(m.opponent, 5);
  EXPECT_EQ(m.horizontalType, HorizontalPositionType::Right);
  EXPECT_EQ(GameData::teamCurrentMatchIndexList[2], 0);
  EXPECT_EQ(GameData::completedMatchCount, 0);
}

TEST_F(GameDataTest, AnAchievementIsStoredWithoutAFlush) {
  GameData::init();
  // Flushed first, so there is a file whose text can be compared at the end.
  GameData::saveData();
  const std::string before = readFile();
  GameData::obtainAchievement(4);
  // One past the last index, 29. It must neither write outside the array nor leave a key in the
  // store.
  GameData::obtainAchievement(30);  // no such achievement
  EXPECT_TRUE(GameData::achivements[4]);
  EXPECT_EQ(std::get<std::int32_t>(PreferenceStore::table().at("achivments_4")), 1);
  EXPECT_FALSE(PreferenceStore::hasKey("achivments_30"));
  // The new flag is in the store's table only; the file does not change until a later flush.
  EXPECT_EQ(readFile(), before);
}

}  // namespace
}  // namespace game
