/*
 * Checks how a group of four is ordered: by points, then goal difference, then points scored, then
 * by lot. Each test writes made-up results straight into GameData's match records, sorts the
 * fixture's group and reads the new order back from the group's team pointers. The records are
 * static data shared with the controller, so the fixture starts a game and sets the match indices
 * before a test writes its results.
 */
#include <set>
#include "tests/game/championship/ChampionshipsSupport.h"
#include "tests/game/progress/SavedGameFixture.h"

namespace game {
namespace {

using testing::CC;
using testing::teamOf;

// One group of teams 0-3 after its three matchdays, with hand-made results.
class GroupRankingTest : public testing::SavedGameTest {
 protected:
  void SetUp() override {
    SavedGameTest::SetUp();
    startGame();
    group.type = GroupType::A;
    for (int t = 0; t < 4; ++t) {
      // Index 2 marks slots 0 to 2 as reached, which is the whole group stage.
      GameData::teamCurrentMatchIndexList[t] = 2;
      group.teamsData[t] = &CC::allTeamsData[t];
    }
  }
  void play(int day, int a, int b, int scoreA, int scoreB) {
    const MatchReulstType r = scoreA > scoreB   ? MatchReulstType::Win
                              : scoreA < scoreB ? MatchReulstType::Lose
                                                : MatchReulstType::Planish;
    // One match is stored twice, once per team, with the result and the score turned round for the
    // second team.
    GameData::teamsMatchesData[a][day] = MatchData{b, r, {}, {}, {}, {float(scoreA), float(scoreB)}};
    GameData::teamsMatchesData[b][day] = MatchData{a, mirrorResult(r), {}, {}, {}, {float(scoreB), float(scoreA)}};
  }
  // Teams 0-2 beat team 3 by the given margins and beat each other in a circle, so all
  // three have six points.
  void threeWayTie(std::array<int, 3> marginOverThree, std::array<int, 3> circleScores) {
    // Each circle match is won by one, so a team's +1 and -1 cancel and its goal difference equals
    // its margin over team 3. circleScores[i] is the winning score of team i and changes just the
    // points scored.
    play(0, 0, 1, circleScores[0], circleScores[0] - 1);
    play(1, 1, 2, circleScores[1], circleScores[1] - 1);
    play(2, 2, 0, circleScores[2], circleScores[2] - 1);
    play(0, 2, 3, marginOverThree[2], 0);
    play(1, 0, 3, marginOverThree[0], 0);
    play(2, 1, 3, marginOverThree[1], 0);
  }
  std::vector<int> order() const {
    std::vector<int> o;
    for (const auto* t : group.teamsData) o.push_back(teamOf(t));
    return o;
  }
  ChampionshipsGroup group;
};

// Goal difference would give another order: team 3 stands at -19 and team 2 at -1, yet team 3
// comes second on points.
TEST_F(GroupRankingTest, PointsDecideFirst) {
  play(0, 0, 1, 0, 10);
  play(0, 2, 3, 5, 5);
  play(1, 0, 2, 1, 0);
  play(1, 1, 3, 20, 0);
  play(2, 0, 3, 0, 1);
  play(2, 1, 2, 3, 3);
  // Points: 0 -> 3, 1 -> 7, 2 -> 2, 3 -> 4.
  CC::sortGroup(group);
  EXPECT_EQ(order(), (std::vector<int>{1, 3, 0, 2}));
  EXPECT_EQ(GameData::teamGroupRankList[1], 1);
  EXPECT_EQ(GameData::teamGroupRankList[2], 4);
}

TEST_F(GroupRankingTest, AThreeWayTieOnPointsIsSeparatedByGoalDifferenceAndTheFourthKeepsItsPlace) {
  threeWayTie({5, 9, 7}, {10, 10, 10});
  CC::sortGroup(group);
  EXPECT_EQ(order(), (std::vector<int>{1, 2, 0, 3}));
}

TEST_F(GroupRankingTest, ThenByPointsScored) {
  // Equal goal differences (each +1 in the circle, +5 over team 3); points scored 34, 26, 36.
  threeWayTie({5, 5, 5}, {10, 12, 20});
  CC::sortGroup(group);
  EXPECT_EQ(order(), (std::vector<int>{2, 0, 1, 3}));
}

TEST_F(GroupRankingTest, ThenByLot) {
  threeWayTie({5, 5, 5}, {10, 10, 10});
  std::set<std::vector<int>> outcomes;
  for (int seed = 0; seed < 40; ++seed) {
    eng::Random::seed(static_cast<std::uint64_t>(seed));
    // Sorting rearranges the pointers in place, so they are reset for each seed; otherwise the
    // previous outcome would be the next starting order. All three tied teams have 24 points
    // scored here.
    for (int t = 0; t < 4; ++t) group.teamsData[t] = &CC::allTeamsData[t];
    CC::sortGroup(group);
    EXPECT_EQ(order().back(), 3);
    outcomes.insert(order());
  }
  EXPECT_GT(outcomes.size(), 1u);  // the lot really varies
}

TEST_F(GroupRankingTest, UnplayedMatchesAddNothing) {
  // With index 0 just the first slot is in range, and teams 2 and 3 have no result in it.
  for (int t = 0; t < 4; ++t) GameData::teamCurrentMatchIndexList[t] = 0;
  play(0, 0, 1, 3, 7);
  EXPECT_EQ(CC::allTeamsData[1].getGroupPoints(), 3);
  EXPECT_EQ(CC::allTeamsData[0].getGroupTotalGoalDifference(), -4);
  EXPECT_EQ(CC::allTeamsData[2].getGroupPoints(), 0);
  EXPECT_EQ(CC::allTeamsData[2].getGroupTotalScore(), 0);
}

}  // namespace
}  // namespace game
