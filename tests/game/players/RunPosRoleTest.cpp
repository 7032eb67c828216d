#include <cmath>
#include <set>

#include "game/match/MessageDispatcher.h"
#include "game/players/roles/RunPosRole.h"
#include "tests/game/players/PassGameFixture.h"

namespace testing_passgame {
namespace {

using eng::Vec3;

class Routes : public PassGameFixture {
 protected:
  void SetUp() override {
    PassGameFixture::SetUp();
    listenAs({RoleType::WAIT, RoleType::MAN_MARK});
    RouteCounters::resetAll();
    blue->curRunPosRect = {-12.0f, 5.0f, 24.0f, 15.0f};  // x -12..12, z 5..20
    blue->maxPassDistance = 20.0f;
    passer = blue->players[3];
    place(passer, {0, 0, -5});
    blue->ballHolder = passer;
  }
  Player* receiverAt(int slot, const Vec3& at, const Vec3& facing = {0, 0, 1}) {
    Player* r = blue->players[static_cast<std::size_t>(slot)];
    place(r, at, facing);
    r->changeRole(RoleType::RUN_POSITION);
    return r;
  }
  static RunPosRole& runner(Player* p) { return role<RunPosRole>(p); }
  static bool isSideStepping(Player* p) { return p->getPlayerState() == PlayerState::RUNPOS_LEFT_RIGHT; }
  // Red's marker `gap` metres beside the receiver, in the team's marker list.
  Player* markerBeside(Player* r, float gap) {
    Player* m = red->players[1];
    place(m, r->transform().position() + Vec3{gap, 0, 0});
    m->changeRole(RoleType::MAN_MARK);
    red->manMarks = {m};
    r->target = m;
    m->target = r;
    return m;
  }
  Player* passer = nullptr;
};

TEST_F(Routes, ARouteIsRunPointByPointThenTheReceiverSideSteps) {
  Player* r = blue->players[1];
  r->runPath.emplace();
  for (const Vec3& point : {Vec3{0, 0, 7}, Vec3{6, 0, 7}}) r->runPath->push_back(point);
  r = receiverAt(1, {0, 0, 0});
  EXPECT_EQ(blue->ballReceivers, (std::vector<Player*>{r}));
  EXPECT_EQ(RouteCounters::runPosCount, 1);
  EXPECT_FLOAT_EQ(r->maxSpeed, blue->parameter.o_pass_maxSpeedRunPos);
  EXPECT_EQ(flags.runners, (std::vector<Player*>{r}));
  ASSERT_TRUE(runUntil([&] { return isSideStepping(r); }, 5.0));
  const Vec3 at = r->transform().position();
  EXPECT_GT(at.x, 5.9f);
  EXPECT_NEAR(at.z, 7.0f, 0.6f);
  EXPECT_TRUE(r->hasRunPosInRect);  // past z 5, the near edge of the area
  EXPECT_LE(r->speed, RunPosRole::SLOW_SPEED);

  r->changeRole(RoleType::WAIT);
  EXPECT_TRUE(blue->ballReceivers.empty());
  EXPECT_EQ(flags.hidden, (std::vector<int>{0}));
}

TEST_F(Routes, AMarkerWithinTwoMetresShowsTheReceiverCoveredAndOnlyMarkedReceiversAreCounted) {
  Player* r = receiverAt(1, {0, 0, 10});
  RunPosRole& role = runner(r);
  role.updateCoverFlag();
  EXPECT_TRUE(flags.state.at(role.flagIndex));  // nobody marks him: open, but not counted
  EXPECT_EQ(RouteCounters::greenFlagCount, 0);

  Player* m = markerBeside(r, 1.5f);
  role.updateCoverFlag();
  EXPECT_FALSE(flags.state.at(role.flagIndex));
  EXPECT_EQ(RouteCounters::greenFlagCount, 0);
  place(m, r->transform().position() + Vec3{3, 0, 0});
  role.updateCoverFlag();
  role.updateCoverFlag();
  EXPECT_TRUE(flags.state.at(role.flagIndex));
  EXPECT_EQ(RouteCounters::greenFlagCount, 1);

  // The flag is read by itself every 0.4 to 0.7 s.
  flags.state.clear();
  runFor(0.75);
  EXPECT_FALSE(flags.state.empty());
  // Leaving the route he is no longer counted as open.
  r->changeRole(RoleType::WAIT);
  EXPECT_EQ(RouteCounters::greenFlagCount, 0);
}

TEST_F(Routes, WithEveryReceiverCoveredTheSecondSideStepIsCutShort) {
  for (int open : {1, 0}) {
    SCOPED_TRACE(open);
    Player* r = receiverAt(1, {0, 0, 10});
    Player* m = markerBeside(r, 30.0f);
    RunPosRole& role = runner(r);
    role.stateMachine.changeState(RunPosSlowLeftRightState::getInstance());
    role.isCompleteOnceSlow = true;
    role.timeRegulator.setTimePeriod(10.0f);
    RouteCounters::greenFlagCount = open;
    listener(m).heard.clear();
    harness.step();
    EXPECT_EQ(isSideStepping(r), open == 1);
    EXPECT_EQ(listener(m).count(MessageType::MSG_MID_FOLLOW_RUNPOS), open == 1 ? 0 : 1);
    r->changeRole(RoleType::WAIT);
  }
}

TEST_F(Routes, OnceTheOthersHeadOutOfRangeANewSpotIsNearTheMiddleOfTheArea) {
  Player* r = receiverAt(1, {0, 0, 6});
  receiverAt(2, {-6, 0, 6});
  receiverAt(4, {6, 0, 6});
  EXPECT_EQ(RouteCounters::runPosCount, 3);
  const Vec3 centre{0, 0, 12.5f};
  blue->maxPassDistance = 1000.0f;
  runner(r).maxPassDistance = 1000.0f;
  RouteCounters::runToNotReceivedCount = 2;  // two others already heading beyond reach
  for (int trial = 0; trial < 20; ++trial)
    EXPECT_LE(glm::length(runner(r).getRunPosPoint() - centre), 1.0f + 1e-4f);
  EXPECT_EQ(RouteCounters::runToNotReceivedCount, 2);

  // With only one out, this one may go for the edge; beyond the passer's reach he is counted.
  RouteCounters::runToNotReceivedCount = 1;
  runner(r).maxPassDistance = 0.0f;
  bool edge = false;
  for (int trial = 0; trial < 20 && !edge; ++trial) {
    edge = glm::length(runner(r).getRunPosPoint() - centre) > 1.0f;
    if (edge) {
      EXPECT_EQ(RouteCounters::runToNotReceivedCount, 2);
    }
  }
  EXPECT_TRUE(edge);
}

TEST_F(Routes, ASpotIsNeverChosenTowardsANearSideOrTheHalfTheReceiverIsIn) {
  struct Case {
    Vec3 at;
    RunPosPosType never;
  };
  // 5 m from the left edge of the 24 m wide area; in its upper half; in its lower half.
  for (const Case& c : {Case{{-7, 0, 8}, RunPosPosType::LEFT}, Case{{-7, 0, 8}, RunPosPosType::DOWN},
                        Case{{0, 0, 16}, RunPosPosType::UP}, Case{{7, 0, 16}, RunPosPosType::RIGHT}}) {
    Player* r = receiverAt(1, c.at);
    const RunPosRole::PosTypeFlags flags = runner(r).getCurPosTypeFlags();
    EXPECT_TRUE(flags[static_cast<std::size_t>(c.never)]);
    std::set<RunPosPosType> picked;
    for (int trial = 0; trial < 60; ++trial) picked.insert(runner(r).getWantedPosType(flags));
    EXPECT_EQ(picked.count(c.never), 0u);
    EXPECT_EQ(picked.size(), static_cast<std::size_t>(std::count(flags.begin(), flags.end(), false)));
  }
}

TEST_F(Routes, SpotsLieOnTheEdgeOfTheAreaAndAReceiverFarShortOfItFallsBackToItsMiddle) {
  Player* r = receiverAt(1, {0, 0, 10});
  RunPosRole& role = runner(r);
  int found = 0;
  for (int trial = 0; trial < 40; ++trial) {
    // Up to the top edge or a metre inside it; a long reach that misses the area's sides fails.
    const Vec3 up = role.getTargetPos(RunPosPosType::UP);
    if (role.getTargetPosOk) {
      ++found;
      EXPECT_GE(up.z, 19.0f - 1e-3f);
      EXPECT_LE(up.z, 20.0f + 1e-3f);
      EXPECT_LE(std::abs(up.x), 12.0f + 1e-3f);
    }
    // Towards the left edge: at most 5 m short of it.
    const Vec3 left = role.getTargetPos(RunPosPosType::LEFT);
    ASSERT_TRUE(role.getTargetPosOk);
    EXPECT_GE(left.x, -12.0f - 1e-3f);
    EXPECT_LE(left.x, -7.0f + 1e-3f);
  }
  EXPECT_GT(found, 0);

  // 30 m short of the area's top edge the reach [32, 22.5] is empty: a failed try, no NaN.
  place(r, {0, 0, -10});
  const Vec3 up = role.getTargetPos(RunPosPosType::UP);
  EXPECT_FALSE(role.getTargetPosOk);
  EXPECT_TRUE(std::isfinite(up.x) && std::isfinite(up.z));
  EXPECT_FALSE(std::isfinite(std::acos(32.0f / 22.5f)));  // what the unguarded arc would take
  role.getTargetPos(RunPosPosType::DOWN);
  EXPECT_FALSE(role.getTargetPosOk);
  // So an upward try ends in the middle of the area; a sideways one still finds its edge.
  int middles = 0;
  for (int trial = 0; trial < 30; ++trial) {
    const Vec3 spot = role.getRunPosPoint();
    ASSERT_TRUE(std::isfinite(spot.x) && std::isfinite(spot.z));
    if (glm::length(spot - Vec3{0, 0, 12.5f}) <= 1.0f + 1e-4f)
      ++middles;
    else
      EXPECT_GE(std::abs(spot.x), 7.0f - 1e-3f);
  }
  EXPECT_GT(middles, 0);
}

TEST_F(Routes, FarFromThePasserAReceiverComesBackAcrossUnlessThatLeavesTheField) {
  struct Case {
    Vec3 at;
    eng::Vec2 heading;
  };
  const Case cases[] = {
      {{0, 0, 5}, {0, 1}},     // near the passer: straight on
      {{0, 0, 20}, {1, 0}},    // far: square across (the first of the two)
      {{22, 0, 20}, {-1, 0}},  // far, by the right sideline: across the other way
      {{0, 0, 52}, {1, 0}},    // at the back of the end zone: across, not on
  };
  for (const Case& c : cases) {
    Player* r = receiverAt(1, c.at);
    const eng::Vec2 d = runner(r).calculateDirection();
    EXPECT_NEAR(d.x, c.heading.x, 1e-5f) << c.at.x << ", " << c.at.z;
    EXPECT_NEAR(d.y, c.heading.y, 1e-5f) << c.at.x << ", " << c.at.z;
  }
  // An opponent right ahead blocks the way, even near the passer.
  Player* r = receiverAt(1, {0, 0, 5});
  place(red->players[0], {0, 0, 10});
  const eng::Vec2 d = runner(r).calculateDirection();
  EXPECT_GT(std::abs(d.x), 0.3f);
}

}  // namespace
}  // namespace testing_passgame
