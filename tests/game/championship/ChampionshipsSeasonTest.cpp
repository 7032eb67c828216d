/*
 * Plays championship seasons through the static game state and checks draw, bracket, simulation
 * and saving. A season has six steps, three group matchdays and then quarter-finals, semi-finals
 * and final, held in match slots 0 to 5 of each team. Steps are played by reporting a user result
 * or by simulating the whole round. The second half saves a season, alters stored values and
 * starts the game again to see whether the season is resumed or replaced. State is static, so a
 * simulated process restart stands between saving and loading.
 */
#include <cmath>
#include <functional>

#include "engine/base/Log.h"
#include "game/progress/SavedLimits.h"
#include "tests/game/championship/ChampionshipsSupport.h"
#include "tests/game/progress/SavedGameFixture.h"

namespace game {
namespace {

using testing::CC;
using testing::SeasonSnapshot;
using testing::teamOf;

// Starts the game for each test once the base fixture is set up, since the championship calls work
// on loaded game data.
class ChampionshipsSeasonTest : public testing::SavedGameTest {
 protected:
  void SetUp() override {
    SavedGameTest::SetUp();
    startGame();
  }
  // The user wins (or loses) every match it plays, by 49:0, until the season is over.
  void playUserSeason(bool userWins) {
    // Six turns are enough for a full season; the bound ends the loop even if neither end
    // condition is ever reached.
    for (int guard = 0; guard < 6 && !CC::isSesonOver() && !CC::isUserOut(); ++guard) {
      if (userWins)
        CC::userCompelteCurrentMatch(49.0f, 0.0f, MatchReulstType::Win);
      else
        CC::userCompelteCurrentMatch(0.0f, 49.0f, MatchReulstType::Lose);
    }
  }
};

TEST_F(ChampionshipsSeasonTest, ANewSeasonDrawsFourGroupsWhoseTeamsMeetEachOtherOnce) {
  CC::startNewChampionships();
  EXPECT_TRUE(GameData::hasStartChampionships);
  EXPECT_EQ(GameData::championshipsSeason, 1);
  // Counts how often each of the 16 teams is drawn. All ones at the end means none is missing and
  // none appears twice.
  std::array<int, 16> seen{};
  for (int g = 0; g < 4; ++g) {
    const ChampionshipsGroup& group = CC::groups[g];
    for (int pos = 0; pos < 4; ++pos) {
      const ChampionshipsTeamData* team = group.teamsData[pos];
      ASSERT_NE(team, nullptr);
      ++seen[teamOf(team)];
      EXPECT_EQ(team->getGroupType(), static_cast<GroupType>(g));
      EXPECT_EQ(team->getGroupRank(), pos + 1);
      std::array<int, 4> met{};
      for (int day = 0; day < 3; ++day) {
        const ChampionshipsTeamData* opponent = team->getOpponent(day);
        EXPECT_EQ(opponent->getGroupType(), team->getGroupType());
        // Fixtures must be mutual: the opponent's opponent on the same day is the team itself.
        EXPECT_EQ(teamOf(opponent->getOpponent(day)), teamOf(team));
        // Ranks run from 1 to 4, so minus one gives the place in the group. After three days the
        // team's own place must read 0 and the other three 1.
        ++met[opponent->getGroupRank() - 1];
      }
      for (int k = 0; k < 4; ++k) EXPECT_EQ(met[k], k == pos ? 0 : 1);
    }
  }
  for (int n : seen) EXPECT_EQ(n, 1);
  // Pins two fixed pairings: first meets second on the opening day, second meets third on the
  // last.
  EXPECT_EQ(teamOf(CC::groups[0].teamsData[0]->getOpponent(0)), teamOf(CC::groups[0].teamsData[1]));
  EXPECT_EQ(teamOf(CC::groups[0].teamsData[1]->getOpponent(2)), teamOf(CC::groups[0].teamsData[2]));
  // Saved at once.
  restartProcess();
  // Read from the store before the game is started again, so the value must have been written by
  // the start of the season itself.
  EXPECT_EQ(PreferenceStore::getInt("has_start_championships", 0), 1);
}

TEST_F(ChampionshipsSeasonTest, AUserWhoWinsTheFinalIsChampionAndTheNextSeasonIsSeasonTwo) {
  CC::startNewChampionships();
  playUserSeason(true);
  EXPECT_EQ(GameData::completedMatchCount, 6);
  EXPECT_TRUE(CC::isSesonOver());
  ASSERT_NE(CC::championTeam, nullptr);
  EXPECT_EQ(CC::championTeam->name, GameData::userTeam);
  // Slots count from 0, so the final, the sixth match, is slot 5.
  EXPECT_EQ(CC::userTeamData().getCurrentMatchIndex(), 5);
  testing::expectConsistentRecords();

  CC::startNewChampionships();
  EXPECT_EQ(GameData::championshipsSeason, 2);
  EXPECT_EQ(GameData::completedMatchCount, 0);
  EXPECT_EQ(CC::championTeam, nullptr);
  // The old bracket has to go as well, or last season's teams would show up in the new one.
  EXPECT_EQ(CC::knockout8in4Pairs[0].team1, nullptr);
}

TEST_F(ChampionshipsSeasonTest, AUserOutAfterTheGroupsSeesTheRestOfTheSeasonSimulatedAtOnce) {
  CC::startNewChampionships();
  CC::userCompelteCurrentMatch(0.0f, 49.0f, MatchReulstType::Lose);
  CC::userCompelteCurrentMatch(0.0f, 49.0f, MatchReulstType::Lose);
  EXPECT_EQ(GameData::completedMatchCount, 2);
  CC::userCompelteCurrentMatch(0.0f, 49.0f, MatchReulstType::Lose);
  // The third defeat moves the count from 2 to 6 in one call: the last matchday, then three
  // knock-out rounds without the user.
  EXPECT_EQ(GameData::completedMatchCount, 6);
  EXPECT_EQ(CC::userTeamData().getGroupRank(), 4);
  // The user's own slot stays on the last group match while the season runs on.
  EXPECT_EQ(CC::userTeamData().getCurrentMatchIndex(), 2);
  EXPECT_TRUE(CC::isUserOut());
  ASSERT_NE(CC::championTeam, nullptr);
  testing::expectConsistentRecords();

  // A result reported after the user is out changes nothing.
  const SeasonSnapshot before = SeasonSnapshot::take();
  eng::ScopedLogCapture log;
  CC::userCompelteCurrentMatch(3.0f, 0.0f, MatchReulstType::Win);
  EXPECT_EQ(SeasonSnapshot::take(), before);
}

TEST_F(ChampionshipsSeasonTest, TheBracketFollowsTheGroupRanks) {
  CC::startNewChampionships();
  for (int i = 0; i < 3; ++i) CC::fakeVS();
  // Once the groups are played, a team's place in the array is its final rank, counted from 0.
  auto rankOf = [](int g, int r) { return teamOf(CC::groups[g].teamsData[r]); };
  // Winners meet the runner-up of the neighbouring group. With groups numbered from 0: first of 0
  // against second of 1, first of 1 against second of 0, and the same for groups 2 and 3.
  const int expected[4][2] = {{rankOf(0, 0), rankOf(1, 1)}, {rankOf(1, 0), rankOf(0, 1)},
                              {rankOf(2, 0), rankOf(3, 1)}, {rankOf(3, 0), rankOf(2, 1)}};
  for (int q = 0; q < 4; ++q) {
    const ChampionshipsMatchPair& pair = CC::knockout8in4Pairs[q];
    EXPECT_EQ(teamOf(pair.team1), expected[q][0]);
    EXPECT_EQ(teamOf(pair.team2), expected[q][1]);
    EXPECT_EQ(pair.team1->getOpponent(3), pair.team2);
    const MatchData& m = pair.team2->matchDatas()[3];
    // The record stores its place in the bracket as two position types, which must lead back to
    // the same quarter-final.
    EXPECT_EQ(CC::getIndexByPos(m.horizontalType, m.verticalType), q);
    EXPECT_EQ(m.pairPositionType, PairPositionType::Back);
  }
  // Third and fourth stay on slot 2 and are out.
  EXPECT_EQ(CC::groups[2].teamsData[2]->getCurrentMatchIndex(), 2);
  EXPECT_EQ(CC::groups[2].teamsData[3]->getMatch(3), nullptr);

  CC::fakeVS();
  for (int s = 0; s < 2; ++s) {
    for (int k = 0; k < 2; ++k) {
      // Semi-final s takes the winners of quarter-finals 2s and 2s + 1. For s = 1 those are 2 and
      // 3, and the even one fills team1.
      const ChampionshipsMatchPair& qf = CC::knockout8in4Pairs[2 * s + k];
      const ChampionshipsTeamData* winner =
          qf.team1->matchDatas()[3].matchResult == MatchReulstType::Win ? qf.team1 : qf.team2;
      EXPECT_EQ(k == 0 ? CC::knockout4in2Pairs[s].team1 : CC::knockout4in2Pairs[s].team2, winner);
    }
  }
  CC::fakeVS();
  CC::fakeVS();
  EXPECT_TRUE(CC::isSesonOver());
  const MatchData& final1 = CC::superbowlPair.team1->matchDatas()[5];
  EXPECT_EQ(CC::championTeam, final1.matchResult == MatchReulstType::Win ? CC::superbowlPair.team1
                                                                         : CC::superbowlPair.team2);
  CC::fakeVS();  // nothing left to play
  EXPECT_EQ(GameData::completedMatchCount, 6);
}

TEST_F(ChampionshipsSeasonTest, SimulatedGroupMatchesCanBeDrawnButKnockOutsNever) {
  int draws = 0;
  // Results are random, so draws are counted over many seasons: 15 times 24 group matches make it
  // very unlikely to see none.
  for (int season = 0; season < 15; ++season) {
    CC::startNewChampionships();
    for (int i = 0; i < 6; ++i) CC::fakeVS();
    testing::expectConsistentRecords();
    // Goes team by team, so one drawn match adds 2. That does not matter, as the total just has to
    // be above zero.
    for (int t = 0; t < 16; ++t)
      for (int j = 0; j < 3; ++j) draws += GameData::teamsMatchesData[t][j].matchResult == MatchReulstType::Planish;
    int reachedFinal = 0;
    // Slot 5 is the final, so exactly two teams may stand on it.
    for (int t = 0; t < 16; ++t) reachedFinal += GameData::teamCurrentMatchIndexList[t] == 5;
    EXPECT_EQ(reachedFinal, 2);
  }
  EXPECT_GT(draws, 0);
  EXPECT_EQ(GameData::championshipsSeason, 15);
}

TEST_F(ChampionshipsSeasonTest, ARestartMidSeasonRebuildsTheSameGroupsBracketAndScores) {
  CC::startNewChampionships();
  for (int i = 0; i < 4; ++i) CC::fakeVS();  // groups and quarter-finals done
  GameData::saveAllData();
  const SeasonSnapshot before = SeasonSnapshot::take();
  // Makes sure the last semi-final place is filled before the restart, so the snapshots compare a
  // real bracket and not empty pairs.
  ASSERT_NE(CC::knockout4in2Pairs[1].team2, nullptr);

  restartProcess();
  startGame();
  EXPECT_EQ(SeasonSnapshot::take(), before);
  EXPECT_EQ(CC::championTeam, nullptr);

  // And the season plays on from there.
  CC::fakeVS();
  CC::fakeVS();
  EXPECT_NE(CC::championTeam, nullptr);
  testing::expectConsistentRecords();
}

TEST_F(ChampionshipsSeasonTest, AnInconsistentSavedSeasonStartsAfresh) {
  CC::startNewChampionships();
  CC::fakeVS();
  // Team 3 takes over both rank and group of team 4. Two teams then claim one place and another
  // place is left without a team.
  GameData::teamGroupRankList[3] = GameData::teamGroupRankList[4];
  GameData::teamGroupTypeList[3] = GameData::teamGroupTypeList[4];
  GameData::saveAllData();
  restartProcess();
  eng::ScopedLogCapture log;
  startGame();
  EXPECT_TRUE(log->contains("new season"));
  EXPECT_EQ(GameData::completedMatchCount, 0);
  for (const auto& g : CC::groups)
    for (const auto* t : g.teamsData) EXPECT_NE(t, nullptr);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

using testing::CC;

// Helpers for saved seasons. One leaves a season in the store with the process restarted, ready to
// be edited; the other starts the game and tells from the log whether that season was rejected.
class SavedSeasonCheckTest : public testing::SavedGameTest {
 protected:
  // A season saved after `steps` steps, the user out after the groups or not.
  void saveSeasonAfter(int steps) {
    startGame();
    CC::startNewChampionships();
    for (int i = 0; i < steps; ++i) CC::fakeVS();
    GameData::saveAllData();
    restartProcess();
  }
  // Starts the game itself, so it must follow a restart. The capture is in place before loading
  // begins, as the message is written during the start.
  bool restartsTheSeason() {
    eng::ScopedLogCapture log;
    startGame();
    return log->contains("inconsistent");
  }
};

TEST_F(SavedSeasonCheckTest, EverySeasonTheGameSavesPlaysOn) {
  // Includes both ends: a season with nothing played and one that is over.
  for (int steps = 0; steps <= 6; ++steps) {
    saveSeasonAfter(steps);
    EXPECT_FALSE(restartsTheSeason()) << steps << " steps";
    EXPECT_EQ(GameData::completedMatchCount, steps);
    restartProcess();
  }
}

// The step count edited by hand (or damaged) no longer matches the records: played on, the
// user's team would meet itself and a team that never reached the final could win it.
TEST_F(SavedSeasonCheckTest, AStepCountThatDisagreesWithTheRecordsStartsANewSeason) {
  // 3 is left out because it is the true count. 7 and -1 lie outside the range of steps, the
  // others inside it but at odds with the records.
  for (const int edited : {7, 6, 5, 4, 2, 0, -1}) {
    saveSeasonAfter(3);
    PreferenceStore::setInt("completed_match_count", edited);
    // The edit must be flushed before the restart, or the next start might not see it.
    PreferenceStore::flush();
    restartProcess();
    EXPECT_TRUE(restartsTheSeason()) << "completed_match_count " << edited;
    EXPECT_EQ(GameData::completedMatchCount, 0);
    for (int t = 0; t < 16; ++t) {
      // A new draw must not leave any team facing itself, and all teams stand on their first match
      // again.
      EXPECT_NE(GameData::teamsMatchesData[t][0].opponent, t);
      EXPECT_EQ(GameData::teamCurrentMatchIndexList[t], 0);
    }
    restartProcess();
  }
}

// A team knocked out in the groups of the saved season.
int groupLoser() {
  // Slot 2 is the last group match. Once the quarter-finals are played, the teams still on it are
  // those that did not get through.
  for (int t = 0; t < 16; ++t)
    if (PreferenceStore::getInt("team_current_match_" + std::to_string(t), 0) == 2) return t;
  return 0;
}

TEST_F(SavedSeasonCheckTest, RecordsThatDisagreeWithEachOtherStartANewSeason) {
  // Each edit is a function, run after the season has been saved, because some of them have to
  // look up stored values of that very season first.
  const std::pair<const char*, std::function<void()>> edits[] = {
      {"the team meets itself on matchday 2", [] { PreferenceStore::setInt("match_opponent_0_1", 0); }},
      {"a played match made unplayed", [] { PreferenceStore::setInt("match_result_3_0", -1); }},
      {"a team out after the groups in the semi-finals",
       [] { PreferenceStore::setInt("team_current_match_" + std::to_string(groupLoser()), 4); }},
      {"two teams of a group with the same rank",
       [] {
         const auto stored = [](const char* prefix, int t) { return PreferenceStore::getInt(prefix + std::to_string(t), 0); };
         // Looks for the first other team in team 9's group. A group has four teams, so one is
         // found before the numbers run out.
         int mate = 0;
         while (mate == 9 || stored("team_group_type_", mate) != stored("team_group_type_", 9)) ++mate;
         PreferenceStore::setInt("team_group_rank_9", stored("team_group_rank_", mate));
       }},
  };
  // A fresh season is saved for each edit, so damage from one case cannot cause the rejection in
  // the next.
  for (const auto& [what, edit] : edits) {
    saveSeasonAfter(4);
    edit();
    PreferenceStore::flush();
    restartProcess();
    EXPECT_TRUE(restartsTheSeason()) << what;
    restartProcess();
  }
}

TEST_F(SavedSeasonCheckTest, TheUsersScoresAreKeptWithinTheirDomain) {
  startGame();
  CC::startNewChampionships();
  // Absurd input on both sides: the huge score must come down to the maximum and the NaN must
  // become 0. NaN equals nothing, not even itself, so the comparison with 0 would fail if it were
  // stored.
  CC::userCompelteCurrentMatch(1e30f, std::nanf(""), MatchReulstType::Win);
  const MatchData& m = GameData::teamsMatchesData[toInt(GameData::userTeam)][0];
  EXPECT_EQ(m.score.first, static_cast<float>(kMaxMatchPoints));
  EXPECT_EQ(m.score.second, 0.0f);
  GameData::saveAllData();
}

}  // namespace
}  // namespace game
