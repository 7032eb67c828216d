/*
 * Checks how preset line-ups, written in yards, become a Formation in world metres: spots, roles,
 * routes, defenders' targets and the user's slot. Tests built on the fixture put the stadium and
 * both teams into a play with setUp, ask createFormation for either side and compare coordinates.
 * The chosen indexes, the run presets, preCtrlTeam and repeatCount are static in
 * FormationController, so one call affects the next and the order of snaps inside a test matters.
 * Blue attacks +z and red attacks -z, which flips the sign of the expected depths.
 */
#include "game/match/MatchField.h"
#include "game/team/FormationController.h"
#include "tests/game/match/MatchFixture.h"

namespace testing_match {
namespace {

// Metres in a yard. The scrimmage line and the route area are given in metres, preset depths in
// yards, so expected values such as 20 - 12 * YD combine both.
constexpr float YD = 0.9144f;
constexpr float GOAL = MatchField::GOAL_LINE;
using FC = FormationController;

TEST(FormationRoles, RoleStringsAndUnknownOnes) {
  struct Case {
    const char* text;
    RoleType role;
  };
  // Matching is exact and case-sensitive: the empty string, the unlisted QB and a lower-case t all
  // fall back to WAIT instead of failing.
  for (const Case& k : {Case{"TE", RoleType::TE}, Case{"RB", RoleType::RB_RECEIVE}, Case{"ZD", RoleType::ZONE_DEFENSE},
                        Case{"C", RoleType::CENTER}, Case{"MM", RoleType::MAN_MARK}, Case{"H", RoleType::HOLDER},
                        Case{"SR", RoleType::SNAP_RECEIVE}, Case{"K", RoleType::KICK}, Case{"LB", RoleType::LB},
                        Case{"T", RoleType::TACKLE}, Case{"RP", RoleType::RUN_POSITION}, Case{"R", RoleType::RESIST},
                        Case{"", RoleType::WAIT}, Case{"QB", RoleType::WAIT}, Case{"t", RoleType::WAIT}})
    EXPECT_EQ(FC::covertStringToRole(k.text), k.role) << k.text;
}

TEST(FormationChoice, ArrowsWrapAroundPerPlayType) {
  // Both choices start from 0 here, which the later values count on: of five formations, one step
  // back from 0 gives 4 and one step on from 4 gives 0.
  FC::resetAll();
  FC::changeFormationToLast(OffensiveType::RUN);
  EXPECT_EQ(FC::choosedFormationIndex_run, 4);
  FC::changeFormationToNext(OffensiveType::RUN);
  EXPECT_EQ(FC::choosedFormationIndex_run, 0);
  FC::changeFormationToNext(OffensiveType::PASS);
  FC::changeFormationToNext(OffensiveType::FIELD_GOAL);  // a field goal moves the run choice
  EXPECT_EQ(FC::choosedFormationIndex_pass, 1);
  EXPECT_EQ(FC::choosedFormationIndex_run, 1);
  FC::setFormation(OffensiveType::PASS, 4);
  FC::changeFormationToNext(OffensiveType::PASS);
  EXPECT_EQ(FC::choosedFormationIndex_pass, 0);
  // An index below the range wraps too: -1 selects the last formation, 4.
  FC::setFormation(OffensiveType::RUN, -1);
  EXPECT_EQ(FC::choosedFormationIndex_run, 4);
}

class Formations : public MatchFixture {
 protected:
  // Called by each test with its own play, unlike gtest's SetUp, which runs by itself. The team in
  // control and the two isOffensive flags must agree, so all three come from blueHasBall. The
  // scrimmage line is a z in metres.
  void setUp(GameStep step, OffensiveType type, bool blueHasBall, float scrimmage) {
    stadium->gameStep = step;
    stadium->offensiveType = type;
    stadium->currentCtrlTeam = blueHasBall ? blue : red;
    blue->isOffensive = blueHasBall;
    red->isOffensive = !blueHasBall;
    stadium->scrimmageLine = scrimmage;
  }
};

TEST_F(Formations, RepeatsOfTheSameFormationAreCounted) {
  FC::setFormation(OffensiveType::PASS, 3);
  setUp(GameStep::NORMAL, OffensiveType::PASS, true, 0);
  std::vector<int> counts;
  for (int i = 0; i < 3; ++i) {
    FC::createFormation(*blue, true);
    FC::createFormation(*red, false);  // the defence does not count
    counts.push_back(FC::repeatCount);
  }
  EXPECT_EQ(counts, (std::vector<int>{0, 1, 2}));

  // A different play type resets the count, and coming back to the pass gives 0 again: only the
  // snap just before is compared, not the last pass.
  setUp(GameStep::NORMAL, OffensiveType::RUN, true, 0);
  FC::createFormation(*blue, true);
  EXPECT_EQ(FC::repeatCount, 0);
  setUp(GameStep::NORMAL, OffensiveType::PASS, true, 0);
  FC::createFormation(*blue, true);
  EXPECT_EQ(FC::repeatCount, 0);
  // The pass choice moves from 3 to 4, so the same team and play type with another formation is
  // not a repeat; the next identical snap is.
  FC::changeFormationToNext(OffensiveType::PASS);
  FC::createFormation(*blue, true);
  EXPECT_EQ(FC::repeatCount, 0);
  FC::createFormation(*blue, true);
  EXPECT_EQ(FC::repeatCount, 1);
  // The other team's snap starts a new series.
  setUp(GameStep::NORMAL, OffensiveType::PASS, false, 0);
  FC::createFormation(*red, true);
  EXPECT_EQ(FC::repeatCount, 0);
  // Field goals never count as repeats.
  setUp(GameStep::NORMAL, OffensiveType::FIELD_GOAL, false, 0);
  FC::createFormation(*red, true);
  FC::createFormation(*red, true);
  EXPECT_EQ(FC::repeatCount, 0);
}

TEST_F(Formations, RunDefenceNearTheGoalStaysOutOfTheEndZone) {
  // Ten yards out, the usual depths would overshoot: a zone defender 28 yards deep would stand 18
  // yards past the goal line, and a linebacker 15 yards deep 5 yards past it.
  const float S = GOAL - 10 * YD;
  setUp(GameStep::NORMAL, OffensiveType::RUN, true, S);
  const Formation f = FC::createFormation(*red, false);
  EXPECT_NEAR(f.rolePosList[3].z, GOAL + 5 * YD, 1e-4f);  // zone defender: the middle of the end zone
  // Linebackers are held on the goal line itself, while slot 0, only 5 yards deep, still fits in
  // front of it and keeps its depth.
  for (int lb : {1, 2, 4}) EXPECT_NEAR(f.rolePosList[lb].z, GOAL, 1e-4f) << lb;
  EXPECT_NEAR(f.rolePosList[0].z, S + 5 * YD, 1e-4f);
  EXPECT_NEAR(f.rolePosList[1].x, -9 * YD, 1e-4f);
  EXPECT_EQ(f.roleTypeList[3], RoleType::ZONE_DEFENSE);
  EXPECT_EQ(f.targetIndexList, (std::array<int, 6>{1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(f.userIndex, 3);

  // The same line-up far from the goal is not moved, and mirrors for the other direction.
  setUp(GameStep::NORMAL, OffensiveType::RUN, false, 0);
  const Formation g = FC::createFormation(*blue, false);
  EXPECT_NEAR(g.rolePosList[3].z, -28 * YD, 1e-4f);
  EXPECT_NEAR(g.rolePosList[2].z, -15 * YD, 1e-4f);
}

TEST_F(Formations, RoutesFollowTheLineAndTheRouteArea) {
  const float S = 5;
  setUp(GameStep::NORMAL, OffensiveType::PASS, true, S);
  // The rectangle is x, z, width and depth. A depth in front of the area is a fraction of the gap
  // to its near edge, so 0.5 of 6 m is 3 m; inside, it is a fraction of the area's own depth, so
  // 0.6 of 10 m is 6 m past that edge.
  blue->curRunPosRect = {-12, S + 6, 24, 10};  // near edge 6 m ahead of the line
  const Formation f = FC::createFormation(*blue, true);
  ASSERT_TRUE(f.pathList[1].has_value());
  ASSERT_EQ(f.pathList[1]->size(), 3u);
  EXPECT_NEAR((*f.pathList[1])[0].x, -8 * YD, 1e-4f);
  EXPECT_NEAR((*f.pathList[1])[0].z, S + 3, 1e-4f);              // (-8, 0.5) in front of the area
  EXPECT_NEAR((*f.pathList[1])[1].z, S + 6 + 0.6f * 10, 1e-4f);  // (-8, 0.6) inside it
  EXPECT_NEAR((*f.pathList[4])[0].z, S + 4 * YD, 1e-4f);         // (8, 4) normal
  EXPECT_FALSE(f.pathList[3].has_value());                       // the quarterback has no route
  EXPECT_EQ(f.roleTypeList[2], RoleType::CENTER);
  EXPECT_EQ(f.roleTypeList[3], RoleType::SNAP_RECEIVE);
  EXPECT_NEAR(f.rolePosList[3].z, S - 3 * YD, 1e-4f);

  // Red attacks -z: depths run the other way and the area's near edge is its top.
  setUp(GameStep::NORMAL, OffensiveType::PASS, false, S);
  // From S - 16 with depth 10 the area ends at S - 6, the edge red reaches first, so half the gap
  // is again 3 m.
  red->curRunPosRect = {-12, S - 16, 24, 10};
  const Formation g = FC::createFormation(*red, true);
  EXPECT_NEAR((*g.pathList[1])[0].z, S - 3, 1e-4f);
  EXPECT_NEAR((*g.pathList[4])[0].z, S - 4 * YD, 1e-4f);
}

TEST_F(Formations, RouteDepthsNearTheGoalAndPointsThatOnlyClamp) {
  FC::init();
  // A reference into the shared list, so createFormation sees the edited route. init has to come
  // first to fill the list, and formation 0 must be the current run choice.
  PresetFormation& preset = FC::runOffensiveFormationList[0];
  preset.pathList[1] = MyPath({{0, 10}, {0, 2}, {0, 9}, {0, 9}},
                              {PointType::RELATIVE_TO_ENDZONE, PointType::AFTER_ENDZONE, PointType::NO_IN_ENDZONE,
                               PointType::NO_AFTER_MIDLLE_ENDZONE});
  // The relative point is scaled by the distance left to the goal: 22.875 / 45.75 is one half, so
  // a depth of 10 yards becomes 5.
  const float S = GOAL - 22.875f;  // half of 45.75 m from the goal
  setUp(GameStep::NORMAL, OffensiveType::RUN, true, S);
  const Formation f = FC::createFormation(*blue, true);
  // Four points go in and two come out, because the last two types add no point of their own. The
  // AFTER_ENDZONE depth counts from the goal line, not from the line of scrimmage.
  ASSERT_EQ(f.pathList[1]->size(), 2u);
  EXPECT_NEAR((*f.pathList[1])[0].z, S + 5 * YD, 1e-3f);
  EXPECT_NEAR((*f.pathList[1])[1].z, GOAL + 2 * YD, 1e-4f);
}

TEST_F(Formations, KickOffsStandOnFixedSpots) {
  // The scrimmage line of 20 must have no effect: the expected depths are measured from midfield.
  setUp(GameStep::KICK_OFF, OffensiveType::PASS, true, 20);
  const Formation receiving = FC::createFormation(*blue, true);
  const Formation kicking = FC::createFormation(*red, false);
  EXPECT_NEAR(receiving.rolePosList[3].z, -40 * YD, 1e-4f);
  EXPECT_NEAR(receiving.rolePosList[5].x, 22 * YD, 1e-4f);
  EXPECT_NEAR(kicking.rolePosList[2].z, 30 * YD, 1e-4f);
  EXPECT_NEAR(kicking.rolePosList[2].x, -4 * YD, 1e-4f);
  EXPECT_EQ(kicking.roleTypeList[2], RoleType::KICK);
  EXPECT_EQ(receiving.userIndex, 3);
  EXPECT_FALSE(receiving.pathList[3].has_value());
  EXPECT_EQ(FC::repeatCount, 0);

  // Swapping the teams only flips the signs; the other play type and line change nothing.
  setUp(GameStep::KICK_OFF, OffensiveType::RUN, false, -20);
  EXPECT_NEAR(FC::createFormation(*red, true).rolePosList[3].z, 40 * YD, 1e-4f);
  EXPECT_NEAR(FC::createFormation(*blue, false).rolePosList[2].z, -30 * YD, 1e-4f);
}

TEST_F(Formations, FieldGoalAndRunPresets) {
  setUp(GameStep::NORMAL, OffensiveType::FIELD_GOAL, true, 20);
  const Formation f = FC::createFormation(*blue, true);
  EXPECT_EQ(f.roleTypeList[4], RoleType::KICK);
  EXPECT_EQ(f.roleTypeList[5], RoleType::HOLDER);
  // The kicker stands 12 yards behind a line at 20 m, and he is also the slot the user controls.
  EXPECT_NEAR(f.rolePosList[4].z, 20 - 12 * YD, 1e-4f);
  EXPECT_EQ(f.userIndex, 4);

  setUp(GameStep::NORMAL, OffensiveType::RUN, false, 0);
  FC::setFormation(OffensiveType::RUN, 1);
  const Formation run = FC::createFormation(*red, true);
  EXPECT_EQ(run.roleTypeList[4], RoleType::RB_RECEIVE);
  ASSERT_TRUE(run.pathList[4].has_value());
  EXPECT_NEAR((*run.pathList[4])[0].x, -2 * YD, 1e-4f);
  // Red attacks -z, so a positive z lies behind the line: the back's route begins 5 yards deep in
  // his own backfield.
  EXPECT_NEAR((*run.pathList[4])[0].z, 5 * YD, 1e-4f);
  // The defence follows the run choice as well: its first target is 4, the number of the back's
  // slot, where run formation 0 gave 1 to all.
  EXPECT_EQ(FC::createFormation(*blue, false).targetIndexList[0], 4);
}

TEST_F(Formations, TheComputerRedrawsItsChoice) {
  // At a kick-off the choice is left alone, so the 2 set by hand survives.
  setUp(GameStep::KICK_OFF, OffensiveType::RUN, false, 0);
  FC::setFormation(OffensiveType::RUN, 2);
  FC::setProperFormation(*stadium, false);
  EXPECT_EQ(FC::choosedFormationIndex_run, 2);
  setUp(GameStep::NORMAL, OffensiveType::RUN, false, 0);
  // Passing true selects formation 0 outright; passing false draws one at random.
  FC::setProperFormation(*stadium, true);
  EXPECT_EQ(FC::choosedFormationIndex_run, 0);
  std::array<bool, 5> seen{};
  // With five equally likely formations, the chance that 200 draws miss a given one is 0.8^200,
  // practically nothing.
  for (int i = 0; i < 200; ++i) {
    FC::setProperFormation(*stadium, false);
    // ASSERT, not EXPECT, because the value indexes seen right after and must be in range.
    ASSERT_GE(FC::choosedFormationIndex_run, 0);
    ASSERT_LT(FC::choosedFormationIndex_run, 5);
    seen[static_cast<std::size_t>(FC::choosedFormationIndex_run)] = true;
  }
  EXPECT_EQ(seen, (std::array<bool, 5>{true, true, true, true, true}));
}

TEST_F(Formations, LeavingTheSceneForgetsTheTeam) {
  setUp(GameStep::NORMAL, OffensiveType::RUN, true, 0);
  FC::createFormation(*blue, true);
  // This static pointer outlives the scene, so it has to be cleared before the team it names goes
  // away.
  EXPECT_EQ(FC::preCtrlTeam, blue);
  FC::setStaticToNull();
  EXPECT_EQ(FC::preCtrlTeam, nullptr);
}

}  // namespace
}  // namespace testing_match
