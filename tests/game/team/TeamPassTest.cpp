/*
 * Throws a ball with a known arc and checks who goes for it. throwFrom() sets the ball's position
 * and velocity and has the passer work out the landing points; players are then placed around the
 * nearer of these, and onPass() hands out the roles. That order matters, since the placing reads
 * what the throw has calculated. The last two tests need no flight: they check the choice of a
 * receiver by the line of a flick and the choice of the next player for the user to control.
 */
#include "engine/physics/Rigidbody.h"
#include "game/core/MathHelper.h"
#include "game/players/PassingShowType.h"
#include "tests/game/match/MatchFixture.h"

namespace testing_match {
namespace {

using eng::Vec3;

class TeamPass : public MatchFixture {
 protected:
  void SetUp() override {
    MatchFixture::SetUp();
    eng::Object* o = harness.scene().createObject("Ball");
    ball = o->addComponent<eng::Rigidbody>();
    stadium->ball = ball;
    // Fixes the receivers' speed for both teams, so the outcomes do not hang on the parameter
    // sets.
    for (Team* t : {blue, red}) t->receiveMaxSpeed = 6.0f;
  }
  // A pass of `passer` in flight: from (0, 2, z0) forwards at 12 m/s, 8 m/s up.
  void throwFrom(Team* passer) {
    // Is 1 or -1, so red's throw is blue's turned round: it starts at z = 10 and flies towards
    // negative z.
    const float d = passer->attackSign();
    ball->transform().setPosition({0, 2, -10 * d});
    ball->setVelocity({0, 8, 12 * d});
    passer->calculateBallDestination();
  }
  // `p` at `offset` from where the ball comes down to 1.5 m, facing it.
  void standNearLanding(Player* p, const Team* passer, float offsetX) {
    const Vec3 at = passer->ballDestinationNear + Vec3{offsetX, 0, 0};
    p->transform().setPose(at, eng::lookRotation(Vec3{offsetX > 0 ? -1.0f : 1.0f, 0, 0}));
  }
  eng::Rigidbody* ball = nullptr;
};

TEST_F(TeamPass, TheBallComesDownAtEachCatchHeightWhereItsArcSaysSo) {
  throwFrom(blue);
  for (int i = 0; i < ReceiveAnimTable::RECEIVE_COUNT; ++i) {
    const float h = ReceiveAnimTable::receiveAnimOffsetList[static_cast<std::size_t>(i)].y;
    const float t = MathHelper::getBallFlyTime(8, 2, h);
    EXPECT_FLOAT_EQ(blue->ballFlyTimeList[static_cast<std::size_t>(i)], t);
    // The horizontal speed is constant, so the point lies 12 m further for each second of flight,
    // put down on the ground at y = 0.
    EXPECT_NEAR(glm::length(blue->ballDesinationList[static_cast<std::size_t>(i)] - Vec3(0, 0, -10 + 12 * t)), 0.0f, 1e-4f);
  }
  EXPECT_FLOAT_EQ(blue->ballFlyTimeNear, MathHelper::getBallFlyTime(8, 2, 1.5f));
  EXPECT_FLOAT_EQ(blue->ballFlyTimeFar, MathHelper::getBallFlyTime(8, 2, 1.0f));
  // Falling to 1.0 m takes longer than falling to 1.5 m, so the far point lies further along the
  // throw.
  EXPECT_GT(blue->ballDestinationFar.z, blue->ballDestinationNear.z);
  EXPECT_EQ(blue->ballDestinationNear.y, 0.0f);
}

TEST_F(TeamPass, AUsersPassGoesToHisReceiverUnlessADefenderIsClearlyNearer) {
  struct Case {
    float extra;        // how much farther the user's receiver is from the ball than the defender
    float probability;  // of winning a contested ball, by the pass skill
    bool intercepted;
  };
  // The defender stands 1 m from the ball in all four cases. At 1.9 m extra the receiver gets it
  // even with no skill, at 3.5 m the defender does despite full skill, and at 2.5 m the
  // probability decides; 0 and 1 take the chance out of the draw.
  for (const Case& c : {Case{1.9f, 0.0f, false}, Case{2.5f, 1.0f, false}, Case{2.5f, 0.0f, true},
                        Case{3.5f, 1.0f, true}}) {
    startPlay(GameStep::NORMAL, OffensiveType::PASS, true, -10, 1);
    career.catchProbability = c.probability;
    Player* own = blue->players[1];
    Player* zone = red->players[3];
    // Puts everyone on WAIT, so a RECEIVE role found afterwards can only have come from the pass.
    for (Team* t : {red, blue})
      for (Player* p : t->players) p->changeRole(RoleType::WAIT);
    blue->ballReceivers = {own};
    red->zoneDefender = zone;
    throwFrom(blue);
    standNearLanding(zone, blue, -1.0f);
    standNearLanding(own, blue, 1.0f + c.extra);
    blue->onPass();
    Player* chosen = c.intercepted ? zone : own;
    EXPECT_TRUE(chosen->isRole(RoleType::RECEIVE)) << c.extra << " " << c.probability;
    EXPECT_EQ(blue->passReceiver, c.intercepted ? nullptr : own);
    EXPECT_EQ(red->passReceiver, c.intercepted ? zone : nullptr);
  }
}

TEST_F(TeamPass, TheComputersReceiverNeedsAFiveMetreLeadAndItsMarkersDoNotContest) {
  // The receiver is 0.5 m from the ball and the defender 4.5 m or 5.6 m. The receiver is nearer
  // both times, but a lead of 4 m is not enough and the zone defender takes the ball.
  for (float lead : {4.0f, 5.1f}) {
    startPlay(GameStep::NORMAL, OffensiveType::PASS, false, 10, 1);
    Player* own = red->players[1];
    Player* zone = blue->players[3];
    Player* marker = blue->players[2];
    for (Team* t : {red, blue})
      for (Player* p : t->players) p->changeRole(RoleType::WAIT);
    red->ballReceivers = {own};
    blue->zoneDefender = zone;
    blue->manMarks = {marker};
    throwFrom(red);
    standNearLanding(own, red, 0.5f);
    standNearLanding(zone, red, -(0.5f + lead));
    standNearLanding(marker, red, -0.2f);  // nearest of all, but only the user's passes are contested by markers
    red->onPass();
    EXPECT_TRUE((lead > 5.0f ? own : zone)->isRole(RoleType::RECEIVE)) << lead;
    EXPECT_TRUE(marker->isRole(RoleType::WAIT));
  }
}

TEST_F(TeamPass, AgainstTheUserTheNearestMarkerContestsAndTheOthersWatch) {
  startPlay(GameStep::NORMAL, OffensiveType::PASS, true, -10, 1);
  Player* own = blue->players[1];
  Player* other = blue->players[4];
  Player* marker = red->players[1];
  Player* otherMarker = red->players[4];
  for (Team* t : {red, blue})
    for (Player* p : t->players) p->changeRole(RoleType::WAIT);
  own->changeRole(RoleType::RUN_POSITION);
  other->changeRole(RoleType::RUN_POSITION);
  marker->changeRole(RoleType::MAN_MARK);
  otherMarker->changeRole(RoleType::MAN_MARK);
  // Links each runner to his marker, which is how the pairs are told apart when one marker leaves
  // for the ball.
  own->target = marker;
  other->target = otherMarker;
  blue->ballReceivers = {own, other};
  red->manMarks = {marker, otherMarker};
  throwFrom(blue);
  standNearLanding(own, blue, 6.0f);
  standNearLanding(marker, blue, -0.5f);
  other->transform().setPosition({15, 0, -30});  // far from the ball
  otherMarker->transform().setPosition({16, 0, -30});
  blue->onPass();
  EXPECT_TRUE(marker->isRole(RoleType::RECEIVE));
  EXPECT_EQ(red->passReceiver, marker);
  // The route runner whose marker went for the ball keeps running; the other pair watches.
  harness.runFor(0.55);
  EXPECT_TRUE(own->isRole(RoleType::RUN_POSITION));
  EXPECT_TRUE(other->isRole(RoleType::PASSING_SHOW));
  EXPECT_TRUE(otherMarker->isRole(RoleType::PASSING_SHOW));
  // A pair watches in the same way, so the two must agree on the type; which of the types 0 and 1
  // it is stays open.
  EXPECT_EQ(other->passingShowType, otherMarker->passingShowType);
  EXPECT_LE(other->passingShowType, 1);
}

TEST_F(TeamPass, WithNobodyInReachEveryoneWatchesTheBallComeDown) {
  startPlay(GameStep::NORMAL, OffensiveType::PASS, true, -10, 1);
  Player* runner = blue->players[1];
  Player* marker = red->players[1];
  for (Team* t : {red, blue})
    for (Player* p : t->players) p->changeRole(RoleType::WAIT);
  runner->changeRole(RoleType::RUN_POSITION);
  runner->target = marker;
  blue->ballReceivers = {runner};
  // Left over on purpose: the null checks below prove that onPass() clears both teams' receivers
  // and does not merely leave them unset.
  blue->passReceiver = red->passReceiver = runner;
  throwFrom(blue);
  runner->transform().setPosition({20, 0, -40});
  blue->onPass();
  // With nobody to catch it the ball flies on to height 0, and both teams are given the same time
  // and place.
  const float t = MathHelper::getBallFlyTime(8, 2, 0);
  EXPECT_FLOAT_EQ(blue->ballFlyTime, t);
  EXPECT_FLOAT_EQ(red->ballFlyTime, t);
  EXPECT_NEAR(glm::length(red->ballDestination - Vec3(0, 0, -10 + 12 * t)), 0.0f, 1e-4f);
  EXPECT_EQ(blue->passReceiver, nullptr);
  EXPECT_EQ(red->passReceiver, nullptr);
  harness.runFor(0.55);
  for (Player* p : {runner, marker}) {
    EXPECT_TRUE(p->isRole(RoleType::PASSING_SHOW));
    EXPECT_EQ(p->passingShowType, static_cast<int>(PassingShowType::SLOW_RUN_TO_BALL));
  }
}

TEST_F(TeamPass, AFlickAimsAtTheReceiverWhosePointAheadIsNearestTheLine) {
  Player* a = blue->players[1];
  Player* b = blue->players[4];
  a->transform().setPose({5, 0, 10}, eng::lookRotation({0, 0, 1}));  // aims at (5, 12): 5 m off
  b->transform().setPose({-1, 0, 20}, eng::lookRotation({1, 0, 0}));  // aims at (1, 20): 1 m off
  // Before any receivers are listed there is nobody to aim at, and the result is null.
  EXPECT_EQ(blue->wantedPassTo({0, 0, 0}, {0, 0, 1}), nullptr);
  blue->ballReceivers = {a, b};
  EXPECT_EQ(blue->wantedPassTo({0, 0, 0}, {0, 0, 1}), b);
  // Moving the line to x = 4.9 turns the choice round: a's point is now 0.1 m off and b's 3.9 m.
  EXPECT_EQ(blue->wantedPassTo({4.9f, 0, 0}, {0, 0, 1}), a);
  // Nobody within 100 m of the line: the first receiver.
  a->transform().setPosition({150, 0, 0});
  b->transform().setPosition({-150, 0, 0});
  // b's point, at x = -148, is a little nearer than a's at 150, so this result shows the fallback
  // to the first in the list and not a nearest match.
  EXPECT_EQ(blue->wantedPassTo({0, 0, 0}, {0, 0, 1}), a);
}

TEST_F(TeamPass, TheUserTakesOverTheTacklerNearestTheCarrier) {
  red->ballHolder = red->players[3];
  place(red->players[3], 0);
  // Asked before the test lists any tacklers, so there is nobody to change to.
  EXPECT_EQ(blue->getUserChangeTo(), nullptr);
  blue->tackles = {blue->players[3], blue->players[0], blue->players[5]};
  blue->userCtrl = blue->players[3];
  place(blue->players[3], 0.5f);  // the user himself does not count
  place(blue->players[0], 4);
  place(blue->players[5], -2);
  // Distance counts in both directions: 2 behind the carrier beats 4 ahead of him.
  EXPECT_EQ(blue->getUserChangeTo(), blue->players[5]);
}

}  // namespace
}  // namespace testing_match
