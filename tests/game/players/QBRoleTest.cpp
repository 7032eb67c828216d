#include <cmath>

#include "engine/base/Gravity.h"
#include "game/core/MathHelper.h"
#include "tests/game/players/RunGameFixture.h"

namespace testing_players {
namespace {

using eng::Vec3;

float headingAngle(const eng::Vec2& d, const Vec3& straight) {
  // Signed, positive towards the turn the run directions call positive.
  const Vec3 a{d.x, 0, d.y};
  const float angle = eng::angleBetween(a, straight);
  // The straight heading turned by +90 degrees points to the plus side, so the sign of the dot
  // product tells the side. Straight ahead gives a product of zero and an angle of 0.
  const Vec3 plus = MathHelper::rotateDirection(straight, 90.0f);
  return glm::dot(a, plus) >= 0.0f ? angle : -angle;
}

// The landing distance of a throw at that speed on flat ground (45 degrees up).
float rangeOf(float throwSpeed) { return std::sqrt(2.0f) * throwSpeed * throwSpeed / std::fabs(eng::Gravity::value().y); }

class QBRoleTest : public RunGameFixture {
 protected:
  // Stands a blue player on the spot and enters him among the tacklers that the choice of heading
  // looks at. Entries stay until blue->tackles is cleared, so tests that try several positions
  // clear the list in between.
  Player* defender(int slot, const Vec3& at) {
    Player* p = blue->players[static_cast<std::size_t>(slot)];
    place(p, at, {0, 0, 1});
    blue->addTackle(p);
    return p;
  }
};

TEST_F(QBRoleTest, TheNineHeadingsFanOutFromStraightAheadTurningEachWayInTurn) {
  const float expected[] = {0, 22.5f, -22.5f, 45, -45, 67.5f, -67.5f, 90, -90};
  // Both sets are measured from their own first entry, so the same angles must come out whichever
  // way the team attacks.
  for (const auto* set : {&QBRole::runDirectionsForward(), &QBRole::runDirectionsBack()}) {
    const Vec3 straight = (*set)[0];
    for (std::size_t i = 0; i < 9; ++i) {
      EXPECT_NEAR(glm::length((*set)[i]), 1.0f, 1e-6f);
      EXPECT_NEAR(headingAngle({(*set)[i].x, (*set)[i].z}, straight), expected[i], 1e-3f) << i;
    }
  }
  // Fixes which side is plus: for an attack towards +z it is +x. For the back set, which faces -z,
  // it is therefore -x.
  EXPECT_EQ(QBRole::runDirectionsForward()[1], (Vec3{std::sin(22.5f * eng::kDeg2Rad), 0, std::cos(22.5f * eng::kDeg2Rad)}));
}

TEST_F(QBRoleTest, TheFreeRunTakesTheFirstHeadingClearOfTacklersInItsOrder) {
  struct Case {
    const char* what;
    // A heading is blocked while a tackler is within 33.75 degrees of it. With him at +15,
    // straight ahead is 15 off and +22.5 only 7.5 off, while -22.5 is 37.5 off and is taken; at
    // -15 the same sum clears +22.5, which comes earlier in the order.
    float tacklerAngle;  // off straight ahead, in the run directions' sense
    float distance;
    float expected;
  } cases[] = {
      {"open field", 0, 0, 0},
      {"dead ahead: 22.5 either way is still within 33.75", 0, 10, 45},
      {"a little to the minus side: +22.5 is clear", -15, 10, 22.5f},
      {"a little to the plus side: +22.5 is not, -22.5 is", 15, 10, -22.5f},
      {"beyond 20 m he does not count", 0, 25, 0},
  };
  QBRole& role = carrierAt({0, 0, 0});
  const Vec3 straight = QBRole::runDirectionsBack()[0];
  for (const Case& c : cases) {
    blue->tackles.clear();
    // A distance of 0 stands for no tackler at all.
    if (c.distance > 0) defender(1, MathHelper::rotateDirection(straight, c.tacklerAngle) * c.distance);
    // Off the route, so that the free choice of heading is what gets tested.
    role.isPathRun = false;
    EXPECT_NEAR(headingAngle(role.calculateRunDirection(), straight), c.expected, 1e-3f) << c.what;
  }
  // A tackler on the carrier's spot blocks every heading: straight on.
  blue->tackles.clear();
  defender(1, {0, 0, 0});
  EXPECT_NEAR(headingAngle(role.calculateRunDirection(), straight), 0.0f, 1e-3f);
}

TEST_F(QBRoleTest, AtTheSidelineHeadingsThatLeaveTheFieldLoseToAnyThatStayOn) {
  // 0.18 m from the line: -22.5 and everything further towards +x leaves the field.
  QBRole& role = carrierAt({24.2f, 0, 0});
  role.isPathRun = false;
  const auto& d = QBRole::runDirectionsBack();
  // True means that the heading stays on the field, whatever the name suggests. The even entries
  // from 2 on are the minus turns, which lead towards +x here.
  EXPECT_TRUE(role.checkBeyondBoundry(d[0]));
  for (std::size_t i : {2u, 4u, 6u, 8u}) EXPECT_FALSE(role.checkBeyondBoundry(d[i])) << i;
  // Clear of tacklers, the outward headings would score 2; the first inward clear one wins.
  defender(1, MathHelper::rotateDirection(d[0], 30.0f) * 10.0f + Vec3{24.2f, 0, 0});
  EXPECT_NEAR(headingAngle(role.calculateRunDirection(), d[0]), 67.5f, 1e-3f);
  // No heading clear at all: staying on beats running off.
  blue->tackles.clear();
  defender(1, {24.2f, 0, 0});
  EXPECT_NEAR(headingAngle(role.calculateRunDirection(), d[0]), 0.0f, 1e-3f);
}

// The camera follows whoever carries only when no user plays: otherwise the user's role
// alone chooses what it follows.
TEST_F(QBRoleTest, WithNobodyAtTheControlsTheCameraFollowsTheCarrier) {
  struct RecordingCamera : CameraHook {
    void changeTarget(Player& p) override { target = &p; }
    void setState(CameraState s) override { state = s; }
    Player* target = nullptr;
    CameraState state = CameraState::NULL_TYPE;
  };
  for (const bool aiVsAi : {false, true}) {
    SCOPED_TRACE(aiVsAi);
    RecordingCamera camera;
    // Declared after the camera, so it is destroyed before the camera it refers to at the end of
    // each pass.
    HookRegistration<CameraHook> cameraHook{camera};
    GameController::isAiVsAi = aiVsAi;
    carrierAt({0, 0, 0});
    EXPECT_EQ(camera.target, aiVsAi ? red->players[2] : nullptr);
    EXPECT_EQ(camera.state, aiVsAi ? CameraState::FOLLOW_PLAYER : CameraState::NULL_TYPE);
    // Takes the carrier out of his role, so that the second pass enters it anew under the other
    // setting.
    red->players[2]->changeRole(RoleType::WAIT);
  }
}

TEST_F(QBRoleTest, TheCarrierRunsItsRouteFirstThenFreeStraightOnAtItsTopSpeed) {
  Player* p = red->players[2];
  // The route has to be in place before carrierAt starts the role that runs it.
  p->runPath.emplace();
  for (const Vec3& point : {Vec3{0, 0, -2}, Vec3{4, 0, -6}}) p->runPath->push_back(point);
  QBRole& role = carrierAt({0, 0, 0});
  EXPECT_EQ(p->maxSpeed, red->parameter.o_run_QBMaxSpeed);
  EXPECT_EQ(red->ballHolder, p);
  ASSERT_TRUE(harness.runUntil([&] { return role.route.pathIndex == 1; }, 120));
  EXPECT_LE(p->getPosZ(), -2.0f + 0.2f);  // the point's depth reached
  EXPECT_TRUE(role.isPathRun);
  runFor(0.3);
  // The second point lies at x 4, so the heading must have begun to swing towards +x.
  EXPECT_GT(p->direction.x, 0.1f);
  ASSERT_TRUE(harness.runUntil([&] { return !role.isPathRun; }, 600));
  // Time for the heading to come back to straight down the field and for the speed to build up to
  // its top.
  runFor(4.0);
  EXPECT_NEAR(p->direction.x, 0.0f, 0.03f);
  EXPECT_NEAR(p->direction.y, -1.0f, 0.03f);
  EXPECT_NEAR(p->speed, p->maxSpeed, 0.05f);
}

TEST_F(QBRoleTest, AJukedTacklerCannotTripTheCarrierUntilHisDiveIsOver) {
  probeRoles({RoleType::ATTACK});
  // A probability of 1 takes the chance out: each dive by a computer tackler is answered with a
  // juke.
  red->parameter.o_run_QBProbabilityJuke = 1.0f;
  QBRole& role = carrierAt({0, 0, 0});
  Player* t = blue->players[1];
  place(t, {0, 0, -2}, {0, 0, 1});
  t->changeRole(RoleType::ATTACK);
  probe(t).state = PlayerState::ATTACKING;
  // The message announces the dive. The carrier picks a juke, tells the tackler and remembers him
  // in playerWillJuke; while he is remembered, his touch does not trip.
  MessageDispatcher::sendMessage(t, red->players[2], MessageType::MSG_TACKLE_YOU);
  EXPECT_EQ(role.playerWillJuke, t);
  EXPECT_TRUE(role.isInState(QBJukeLeftState::getInstance()) || role.isInState(QBJukeRightState::getInstance()));
  EXPECT_EQ(probe(t).count(MessageType::MSG_QB_WILL_JUKE), 1);
  role.onCollisionEnter(touchBy(t));
  EXPECT_FALSE(role.isTripping());
  harness.step();
  EXPECT_EQ(role.playerWillJuke, t);  // still diving
  // Leaving ATTACKING marks the end of the dive, and the carrier's next step forgets him. The same
  // touch then brings the carrier down.
  probe(t).state = PlayerState::STAND_UP;
  harness.step();
  EXPECT_EQ(role.playerWillJuke, nullptr);
  probe(t).state = PlayerState::ATTACKING;
  role.onCollisionEnter(touchBy(t));
  EXPECT_TRUE(role.isTripping());
  EXPECT_EQ(red->players[2]->target, t);
  // The computer's tackle is no perfect tackle of the user's.
  EXPECT_TRUE(tips.shown.empty());
  EXPECT_EQ(career.tackles, 0);
}

TEST_F(QBRoleTest, TheJukeSideIsAwayFromTheDiverAndOnlyTheOtherSidesDiversTrip) {
  probeRoles({RoleType::ATTACK});
  red->parameter.o_run_QBProbabilityJuke = 1.0f;
  // The tackler faces +z. The carrier, facing him, on his right (+x) jukes to its own left,
  // further to +x; on his left, to its right.
  for (float side : {-1.0f, 1.0f}) {
    QBRole& role = carrierAt({0, 0, 0});
    Player* t = blue->players[1];
    // For side 1 the tackler stands at x -1, which puts the carrier on his right, so the juke goes
    // to the carrier's left, towards +x. Side -1 is the mirror image.
    place(t, {-side, 0, -2}, {0, 0, 1});
    t->changeRole(RoleType::ATTACK);
    MessageDispatcher::sendMessage(t, red->players[2], MessageType::MSG_TACKLE_YOU);
    const State<QBRole>* away = side > 0 ? static_cast<State<QBRole>*>(QBJukeLeftState::getInstance())
                                         : QBJukeRightState::getInstance();
    EXPECT_TRUE(role.isInState(away)) << side;
  }
  QBRole& role = carrierAt({0, 0, 0});
  Player* t = blue->players[1];
  t->changeRole(RoleType::ATTACK);
  probe(t).state = PlayerState::ATTACKING;
  // Three touches follow, each failing one condition for a trip: the layer is the boundary, the
  // defender is not diving, the diver is a team mate. One check at the end covers them all.
  eng::Collision wall = touchBy(t);
  wall.layer = LayerGetter::getLayer(MyLayer::BOUNDRY);
  role.onCollisionEnter(wall);
  probe(t).state = PlayerState::MOVING;
  role.onCollisionEnter(touchBy(t));
  Player* mate = red->players[4];
  mate->changeRole(RoleType::ATTACK);
  probe(mate).state = PlayerState::ATTACKING;
  role.onCollisionEnter(touchBy(mate));
  EXPECT_FALSE(role.isTripping());
}

TEST_F(QBRoleTest, TheUsersHoldingDiveFreezesTheHeadingForASecondAndEarnsNoPerfectTackle) {
  probeRoles({RoleType::USER});
  red->parameter.o_run_QBProbabilityJuke_User = 1.0f;  // a plain dive would be juked
  QBRole& role = carrierAt({0, 0, 0});
  // Gets the carrier moving first, so that there is a running heading to hold.
  runFor(0.1);
  Player* user = blue->players[3];
  blue->userCtrl = user;
  place(user, {-10, 0, 0}, {1, 0, 0});  // beside, out of the way of the run
  user->changeRole(RoleType::USER);
  // The dash type must be set before the message, since the carrier chooses his answer on
  // receiving it.
  user->ensureAnimationCtrl().dashType = DashType::HOLD;
  MessageDispatcher::sendMessage(user, red->players[2], MessageType::MSG_TACKLE_YOU);
  EXPECT_TRUE(role.isInState(QBRunState::getInstance()));
  EXPECT_TRUE(role.isFrezzDirection);
  const eng::Vec2 held = red->players[2]->direction;
  // Asks for a turn towards +x, which would show in the direction if the heading were not held.
  // The checks at 0.95 and 1.05 s bracket the one second.
  role.wantedDirection = {1, 0};
  runFor(0.95);
  EXPECT_EQ(red->players[2]->direction, held);
  runFor(0.1);
  EXPECT_FALSE(role.isFrezzDirection);

  // The holding dive still trips the carrier; it just brings no tip and no count.
  probe(user).state = PlayerState::ATTACKING;
  role.onCollisionEnter(touchBy(user));
  EXPECT_TRUE(role.isTripping());
  EXPECT_TRUE(tips.shown.empty());
  EXPECT_EQ(blue->perfectCount, 0);
  EXPECT_EQ(career.tackles, 0);
}

TEST_F(QBRoleTest, TheUsersPlainDiveIsAPerfectTackleUnlessTheCarrierJukesIt) {
  probeRoles({RoleType::USER});
  // With no chance of a juke the dive is sure to go through.
  red->parameter.o_run_QBProbabilityJuke_User = 0.0f;
  QBRole& role = carrierAt({0, 0, 0});
  Player* user = blue->players[3];
  blue->userCtrl = user;
  place(user, {0, 0, -2}, {0, 0, 1});
  user->changeRole(RoleType::USER);
  MessageDispatcher::sendMessage(user, red->players[2], MessageType::MSG_TACKLE_YOU);
  EXPECT_TRUE(role.isFrezzDirection);  // no juke: the heading holds instead
  probe(user).state = PlayerState::ATTACKING;
  role.onCollisionEnter(touchBy(user));
  // Compared as a whole list, so the order counts and no further tip may appear.
  EXPECT_EQ(tips.shown, (std::vector<TipType>{TipType::IMG_PERFECT_TACKLE, TipType::TOP_EXTRA_BONUS}));
  EXPECT_EQ(blue->perfectCount, 1);
  EXPECT_EQ(career.tackles, 1);
}

TEST_F(QBRoleTest, TheUsersDefenderClosingInFromTheFrontIsJukedAfterASecondOfRunning) {
  QBRole& role = carrierAt({0, 0, 0});
  Player* user = blue->players[3];
  blue->userCtrl = user;
  // No dive is announced in this test: being close and in front is enough to set off the juke, but
  // not within the first second of the run.
  place(user, {-1.0f, 0, -3.0f});  // ahead, on the carrier's right (it faces -z)
  runFor(0.9);
  EXPECT_TRUE(role.isInState(QBRunState::getInstance()));
  // The carrier has run on by now, so the defender is put back at the same offset from him.
  place(user, red->players[2]->transform().position() + Vec3{-1.0f, 0, -3.0f});
  ASSERT_TRUE(harness.runUntil([&] { return !role.isInState(QBRunState::getInstance()); }, 30));
  EXPECT_TRUE(role.isInState(QBJukeLeftState::getInstance()));
}

TEST_F(QBRoleTest, FallingInTheEndZoneIsATouchdownAndTheScorerCelebrates) {
  probeRoles({RoleType::ATTACK, RoleType::RESIST});
  Player* listener = blue->players[0];
  listener->changeRole(RoleType::RESIST);
  for (bool inTheEndZone : {true, false}) {
    // The two depths lie either side of the goal line: a fall at -46 scores, one at -40 is a plain
    // tackle.
    QBRole& role = carrierAt({0, 0, inTheEndZone ? -46.0f : -40.0f});
    Player* t = blue->players[1];
    t->changeRole(RoleType::ATTACK);
    probe(t).state = PlayerState::ATTACKING;
    // Both passes use the same listener, so what he heard in the first must not count in the
    // second.
    probe(listener).heard.clear();
    role.onCollisionEnter(touchBy(t));
    EXPECT_EQ(red->players[2]->getPlayerState(), PlayerState::TRIP);
    // The result is announced about a second after the fall: nothing at 0.9 s, exactly one message
    // by 1.05 s.
    runFor(0.9);
    EXPECT_TRUE(probe(listener).heard.empty());
    runFor(0.15);
    const MessageType ending = inTheEndZone ? MessageType::MSG_TOUCH_DOWN : MessageType::MSG_TACKLED;
    EXPECT_EQ(probe(listener).count(ending), 1) << inTheEndZone;
    EXPECT_EQ(role.isTouchDown, inTheEndZone);
    harness.step();  // no get-up clip here: up at once
    if (inTheEndZone)
      EXPECT_TRUE(red->players[2]->isRole(RoleType::TOUCH_DOWN_HAPPY));
    else
      EXPECT_TRUE(red->players[2]->isRole(RoleType::SAD) || red->players[2]->isRole(RoleType::WALK_AROUND));
  }
}

TEST_F(QBRoleTest, RunningOutOfBoundsOrIntoTheEndZoneIsReportedOnce) {
  probeRoles({RoleType::RESIST});
  Player* listener = blue->players[0];
  listener->changeRole(RoleType::RESIST);
  // Less than a metre inside the line and heading straight for it.
  QBRole& role = carrierAt({23.5f, 0, 0}, {1, 0, 0});
  // Kept running at the line: no decision for a while.
  role.regulator.setTimePeriod(100.0f);
  role.regulator.reset();
  role.wantedSpeed = 6.0f;
  runFor(0.5);
  EXPECT_EQ(probe(listener).count(MessageType::MSG_BALL_HOLDER_OUT_BOUNDRY), 1);
  EXPECT_FALSE(red->players[2]->isRole(RoleType::QB));

  carrierAt({0, 0, -45.0f});
  probe(listener).heard.clear();
  ASSERT_TRUE(harness.runUntil([&] { return !probe(listener).heard.empty(); }, 120));
  // The whole list is compared, so a second report or one of another kind would fail as well.
  EXPECT_EQ(probe(listener).heard, std::vector<MessageType>{MessageType::MSG_TOUCH_DOWN});
  EXPECT_TRUE(red->players[2]->isRole(RoleType::TOUCH_DOWN_HAPPY));
}

TEST_F(QBRoleTest, AJukeLeadsTacklersByTheClipsVelocityTurnedToTheCarriersHeading) {
  QBRole& role = carrierAt({0, 0, 0}, {1, 0, 0});
  red->players[2]->speed = 6.0f;
  // While he simply runs, the velocity is speed times heading.
  EXPECT_NEAR(glm::length(role.getMoveAnimationVelocity() - Vec3{6, 0, 0}), 0.0f, 1e-3f);
  role.stateMachine.changeState(QBJukeLeftState::getInstance());
  EXPECT_TRUE(red->players[2]->isInMoveAnimation);
  // During a juke the clip moves the body and speed is 0, so tacklers who led by speed alone would
  // aim at where he stands.
  EXPECT_EQ(red->players[2]->speed, 0.0f);
  // The clip velocities are given for a carrier facing +z; lookRotation turns them to his real
  // heading, here +x.
  const Vec3 expected = eng::lookRotation({1, 0, 0}) * QBRole::JUKE_LEFT_VELOCITY;
  EXPECT_NEAR(glm::length(role.getMoveAnimationVelocity() - expected), 0.0f, 1e-4f);
  role.stateMachine.changeState(QBJukeRightState::getInstance());
  EXPECT_NEAR(glm::length(role.getMoveAnimationVelocity() - eng::lookRotation({1, 0, 0}) * QBRole::JUKE_RIGHT_VELOCITY),
              0.0f, 1e-4f);
}

class QBPassing : public RunGameFixture {
 protected:
  // Prepares a passing play before any carrier starts, because the role picks the pocket or the
  // run as it begins. The zero offsets take the scatter out of direction and distance, so that the
  // throw can be checked against exact numbers.
  void SetUp() override {
    RunGameFixture::SetUp();
    stadium->offensiveType = OffensiveType::PASS;
    red->canPass = true;
    TeamParameter& p = red->parameter;
    p.o_pass_QBPassDirectionOffset = 0.0f;
    p.o_pass_QBPassDistanceOffset = {0.0f, 0.0f};
    p.o_pass_QBMaxPassDistance = 30.0f;
  }
  // The carrier waits in the pocket until a dive makes it throw.
  QBRole& throwTo(const Vec3& from, Player* receiver, const Vec3& at) {
    // Without a receiver the list stays empty, which is how a test asks for a carrier with nobody
    // to throw to.
    red->ballReceivers.clear();
    if (receiver) {
      place(receiver, at);
      red->ballReceivers.push_back(receiver);
    }
    QBRole& role = carrierAt(from);
    EXPECT_TRUE(role.isInState(QBPassPrepareState::getInstance()));
    // The dive ends the wait in the pocket at once, so the caller finds the carrier already
    // throwing, or running if there is no receiver.
    MessageDispatcher::sendMessage(blue->players[1], red->players[2], MessageType::MSG_TACKLE_YOU);
    return role;
  }
};

TEST_F(QBPassing, APassFliesTheReceiversDistanceAtLeastFiveMetresAndAtMostTheLongestPass) {
  struct Case {
    float distance;
    // The limits on either side of the plain case: 3 m is raised to 5, 12 stays, and 40 is cut to
    // the 30 set in SetUp.
    float expected;
  } cases[] = {{3, 5}, {12, 12}, {40, 30}};
  for (const Case& c : cases) {
    QBRole& role = throwTo({0, 0, 0}, red->players[4], {0, 0, -c.distance});
    ASSERT_TRUE(role.isInState(QBPassState::getInstance()));
    EXPECT_EQ(role.wantedPassTo, red->players[4]);
    EXPECT_NEAR(rangeOf(role.throwSpeed), c.expected, 1e-3f) << c.distance;
    // The direction keeps the full length to the receiver and is not normalised; only the speed
    // carries the limited distance.
    EXPECT_NEAR(glm::length(role.throwDirection - Vec3{0, 0, -c.distance}), 0.0f, 1e-4f);
  }
  // Towards the sideline the field ends first.
  red->parameter.o_pass_QBPassDistanceOffset = {5.0f, 5.0f};
  QBRole& role = throwTo({20, 0, 0}, red->players[4], {24, 0, -20});
  // The receiver is 4 m across and 20 m down the field, about 20.4 m away. Along that line the
  // side of the field is reached after about 22.3 m, so the 5 m offset would carry the ball out
  // and the throw is cut to the line.
  const float reach = (stadium->boundry.x + stadium->boundry.width - 20.0f) / (4.0f / std::sqrt(416.0f));
  EXPECT_NEAR(rangeOf(role.throwSpeed), reach, 0.01f);
}

TEST_F(QBPassing, TheBallLeavesAQuarterOfASecondIntoTheThrowOrAfterFourAndAHalfSecondsInThePocket) {
  throwTo({0, 0, 0}, red->players[4], {0, 0, -10});
  // Still holding the ball at 0.2 s and rid of it at 0.3 s, when he has gone back to waiting.
  runFor(0.2);
  EXPECT_TRUE(red->players[2]->isRole(RoleType::QB));
  runFor(0.1);
  EXPECT_TRUE(red->players[2]->isRole(RoleType::WAIT));

  // No dive this time, so the pocket's own time limit has to bring the throw: 4.5 s of waiting
  // plus 0.25 s of throwing is 4.75 s, just inside the 4.8 s that have run at the last check.
  red->ballReceivers = {red->players[4]};
  carrierAt({0, 0, 0});
  runFor(4.4);
  EXPECT_TRUE(qb(red->players[2]).isInState(QBPassPrepareState::getInstance()));
  runFor(0.4);
  EXPECT_TRUE(red->players[2]->isRole(RoleType::WAIT));
}

TEST_F(QBPassing, WithNobodyToThrowToTheCarrierRunsWithTheBall) {
  QBRole& role = throwTo({0, 0, 0}, nullptr, {});
  EXPECT_TRUE(role.isInState(QBRunState::getInstance()));
  // Giving up the pass clears the team's canPass, and he is still running as carrier a second
  // later.
  EXPECT_FALSE(red->canPass);
  EXPECT_EQ(role.wantedPassTo, nullptr);
  runFor(1.0);
  EXPECT_TRUE(red->players[2]->isRole(RoleType::QB));
  EXPECT_GT(red->players[2]->speed, 3.0f);
  EXPECT_LT(red->players[2]->getPosZ(), -2.0f);
}

TEST_F(QBRoleTest, TheTutorialsCarrierRunsStraightAtFiveMetresASecondAndReportsNothing) {
  struct Lesson : TutorialListener {
    bool isTutorialRunning() const override { return true; }
    void handleMessage(const Telegram&) override {}
  } lesson;
  // Set before carrierAt, since the role looks for a running tutorial when it starts and then
  // takes the robot state.
  stadium->tutorial = &lesson;
  probeRoles({RoleType::RESIST});
  Player* listener = blue->players[0];
  listener->changeRole(RoleType::RESIST);
  QBRole& role = carrierAt({0, 0, -43.0f});
  EXPECT_TRUE(role.isInState(QBRobotState::getInstance()));
  runFor(2.0);
  // From -43, two seconds at 5 m/s end at -53. That is well inside the end zone, yet no touchdown
  // is reported.
  EXPECT_NEAR(red->players[2]->getPosZ(), -53.0f, 0.1f);
  EXPECT_TRUE(probe(listener).heard.empty());
  // The lesson is a local of this test and the stadium outlives it, so the pointer must not be
  // left behind for the teardown.
  stadium->tutorial = nullptr;
}

}  // namespace
}  // namespace testing_players
