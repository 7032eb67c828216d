#include <cmath>
#include <set>

#include "game/host/GameController.h"
#include "game/players/PassingShowType.h"
#include "game/players/roles/FakeReceiveRole.h"
#include "game/players/roles/ReceiveRole.h"
#include "tests/game/players/PassGameFixture.h"

namespace testing_passgame {
namespace {

using eng::Vec3;

class Receive : public PassGameFixture {
 protected:
  // A pass of the side in control coming down to catching height at `landing` after `time`.
  void passTo(const Vec3& landing, float time, float height = 1.5f) {
    const float d = stadium->currentCtrlTeam->attackSign();
    ballTowards(landing - Vec3{0.0f, 0.0f, 20.0f * d} + Vec3{0.0f, 2.0f, 0.0f}, landing, height, time);
  }
  void defendWith(Team* offence) {
    stadium->currentCtrlTeam = offence;
    offence->isOffensive = true;
    offence->opponent->isOffensive = false;
  }
  // Until the catch is over (the player left the receive role).
  bool catchIsOver(Player* p) {
    return runUntil([p] { return !p->isRole(RoleType::RECEIVE); }, 6.0);
  }
};

TEST_F(Receive, ACatcherCloseToTheBallNeverTakesADivingCatch) {
  Player* p = blue->players[1];
  place(p, {0, 0, 0});
  // Straight down half a metre ahead of him: every catch height lands on the same spot.
  ball->setPosition({0, 8, 0.5f});
  ball->setVelocity({0, 0, 0});
  ReceiveRole r;
  r.start(*p);
  std::set<int> chosen;
  for (int trial = 0; trial < 40; ++trial) {
    std::fill(p->canReceiveList.begin(), p->canReceiveList.end(), true);
    chosen.insert(r.getReceiveType());
  }
  // Only the catches whose reach is under half a metre fit: 0 (0.33 m) and 2 (0.16 m).
  EXPECT_EQ(chosen, (std::set<int>{0, 2}));
  std::fill(p->canReceiveList.begin(), p->canReceiveList.end(), false);
  p->canReceiveList[7] = true;
  EXPECT_EQ(r.getReceiveType(), -1);
  EXPECT_FALSE(p->canReceiveList[7]);
}

TEST_F(Receive, WithNoCatchInReachTheChosenPlayerOnlyWatches) {
  Player* p = blue->players[1];
  place(p, {0, 0, 0});
  passTo({0, 0, 40}, 1.0f);
  std::fill(p->canReceiveList.begin(), p->canReceiveList.end(), false);
  p->changeRole(RoleType::RECEIVE);
  EXPECT_TRUE(p->isRole(RoleType::PASSING_SHOW));
  EXPECT_EQ(p->passingShowType, static_cast<int>(PassingShowType::LOOK_BALL));
  EXPECT_FALSE(p->isHoldBall());
}

TEST_F(Receive, TheRunIsTimedToTheCatchWithAJoggingFloorAndNeverBackwards) {
  struct Case {
    float distance, timeLeft, catchTime;
    int distanceType;
    float speed;
  };
  const Case cases[] = {
      {9.0f, 2.0f, 0.5f, 0, 6.0f},       // on time
      {2.0f, 2.0f, 0.5f, 0, 3.0f},       // the jogging floor, not 1.33 m/s
      {2.0f, 2.0f, 0.5f, 1, 2.0f / 1.5f},  // no floor for the other distance type
      {9.0f, 0.5f, 0.5f, 0, 6.0f},       // no time left: flat out, no division by zero
      {9.0f, 0.3f, 0.5f, 0, 6.0f},       // time overrun after a turn: flat out, not backwards
      {9.0f, 0.5001f, 0.5f, 0, 6.0f},    // a sliver of time: flat out, not 90 km/s
      {0.0f, 1.0f, 0.5f, 1, 0.0f},       // standing on the spot
  };
  Player* p = blue->players[1];
  place(p, {0, 0, 0});
  ReceiveRole r;
  r.start(*p);
  r.player = p;
  for (const Case& c : cases) {
    p->receiveDistanceType = c.distanceType;
    r.destination = {c.distance, 0, 0};
    r.timeLeftBallFly = c.timeLeft;
    r.receiveAnimTime = c.catchTime;
    EXPECT_FLOAT_EQ(ReceiveRunToBallState::runSpeed(r), c.speed) << c.distance << " m, " << c.timeLeft << " s";
  }
}

TEST_F(Receive, AReceiverOutOfTimeAfterTurningStillCatchesWithoutRunningAway) {
  // The ball 3 m behind him comes down a moment before (0.45 s) or just after (0.49 s) the
  // catch clip would have to start: the turn has eaten the time to run.
  for (float flight : {0.45f, 0.49f}) {
    SCOPED_TRACE(flight);
    park();
    tips.shown.clear();
    Player* p = blue->players[1];
    place(p, {0, 0, 0}, {0, 0, -1});
    passTo({0, 0, 3}, flight, ReceiveRole::receiveAnimOffsetList[1].y);
    std::fill(p->canReceiveList.begin(), p->canReceiveList.end(), false);
    p->canReceiveList[1] = true;
    p->changeRole(RoleType::RECEIVE);
    ASSERT_TRUE(p->isRole(RoleType::RECEIVE));
    EXPECT_TRUE(role<ReceiveRole>(p).hasTurn);
    bool sane = true;
    ASSERT_TRUE(runUntil(
        [&] {
          const Vec3 at = p->transform().position();
          sane = sane && p->speed >= 0.0f && p->speed <= p->maxSpeed && std::isfinite(at.x) && std::isfinite(at.z);
          return !p->isRole(RoleType::RECEIVE);
        },
        3.0));
    EXPECT_TRUE(sane);
    EXPECT_TRUE(p->isRole(RoleType::USER));
    EXPECT_EQ(tips.shown, (std::vector<TipType>{TipType::IMG_GREAT_PASS}));
  }
  EXPECT_EQ(blue->perfectCount, 0);
}

TEST_F(Receive, ACatchOnTheRunGivesTheBallToTheCatcher) {
  listenAs({RoleType::WAIT});
  Player* p = blue->players[1];
  place(p, {0, 0, 10});
  passTo({3, 0, 18}, 2.0f);
  ASSERT_TRUE(judgeCatch(p));
  p->changeRole(RoleType::RECEIVE);
  ASSERT_TRUE(p->isRole(RoleType::RECEIVE));
  EXPECT_TRUE(p->isHoldBall());  // his side holds the ball from the throw on
  const Vec3 spot = role<ReceiveRole>(p).destination;
  ASSERT_TRUE(catchIsOver(p));
  EXPECT_TRUE(p->isRole(RoleType::USER));
  EXPECT_EQ(blue->ballHolder, p);
  EXPECT_EQ(red->ballHolder, nullptr);
  EXPECT_LT(glm::length(p->transform().position() - spot), 0.2f);
  EXPECT_EQ(tips.shown, (std::vector<TipType>{TipType::IMG_PERFECT_PASS}));
  EXPECT_EQ(blue->perfectCount, 1);
  EXPECT_FALSE(ball->object().activeSelf());
  // The other side hears it once, and so does his own.
  EXPECT_EQ(listener(red->players[0]).count(MessageType::MSG_RECEIVED_BALL), 1);
  EXPECT_EQ(listener(blue->players[0]).count(MessageType::MSG_RECEIVED_BALL), 0);
}

TEST_F(Receive, AnInterceptionMakesTheDefenderTheCarrierAndOnlyTheOffenceScoresOnTheCatch) {
  struct Case {
    bool intercept;
    RoleType after;
    int touchDowns;
  };
  for (const Case& c : {Case{true, RoleType::USER, 0}, Case{false, RoleType::TOUCH_DOWN_HAPPY, 1}}) {
    SCOPED_TRACE(c.intercept ? "interception" : "catch by the offence");
    listenAs({RoleType::WAIT});
    park();
    tips.shown.clear();
    blue->perfectCount = 0;
    // Blue, the user's side, catches in the end zone it attacks either way.
    defendWith(c.intercept ? red : blue);
    Player* p = blue->players[2];
    place(p, {0, 0, 46});
    const Vec3 landing{0, 0, 50};
    ballTowards({0, 3, c.intercept ? 60.0f : 30.0f}, landing, 1.5f, 1.5f);
    ASSERT_TRUE(judgeCatch(p));
    p->changeRole(RoleType::RECEIVE);
    ASSERT_TRUE(catchIsOver(p));
    EXPECT_TRUE(p->isRole(c.after));
    EXPECT_EQ(blue->ballHolder, p);
    EXPECT_EQ(red->ballHolder, nullptr);
    EXPECT_EQ(listener(red->players[0]).count(MessageType::MSG_TOUCH_DOWN), c.touchDowns);
    EXPECT_EQ(tips.shown, (std::vector<TipType>{TipType::IMG_PERFECT_PASS}));
    EXPECT_EQ(blue->perfectCount, 1);
  }
}

// Only players on screen may dive, and the user's own role takes the camera along when he
// catches; with the computer on both sides the catch itself takes it.
TEST_F(Receive, TheCameraGoesWithTheCatcherOnlyWhenTheComputerPlaysBothSides) {
  for (const bool aiVsAi : {false, true}) {
    SCOPED_TRACE(aiVsAi ? "computer against computer" : "the user playing");
    GameController::isAiVsAi = aiVsAi;
    listenAs({RoleType::WAIT, RoleType::USER, RoleType::QB});
    park();
    camera.targets.clear();
    camera.states.clear();
    Player* p = blue->players[1];
    place(p, {0, 0, 10});
    passTo({3, 0, 18}, 2.0f);
    ASSERT_TRUE(judgeCatch(p));
    p->changeRole(RoleType::RECEIVE);
    ASSERT_TRUE(catchIsOver(p));
    EXPECT_TRUE(p->isRole(aiVsAi ? RoleType::QB : RoleType::USER));
    EXPECT_EQ(camera.targets, aiVsAi ? std::vector<Player*>{p} : std::vector<Player*>{});
    EXPECT_EQ(camera.states, aiVsAi ? std::vector<CameraState>{CameraState::FOLLOW_PLAYER} : std::vector<CameraState>{});
  }
  GameController::isAiVsAi = false;
}

TEST_F(Receive, TheMarkerContestsOnlyFromCloseAndThenKeepsStepWithHisReceiver) {
  Player* receiver = blue->players[1];
  Player* marker = red->players[1];
  for (float gap : {4.0f, 8.0f}) {
    std::set<RoleType> reactions;
    for (int trial = 0; trial < 24; ++trial) {
      place(receiver, {0, 0, 10});
      place(marker, {gap, 0, 10}, {0, 0, 1});
      receiver->target = marker;
      marker->target = receiver;
      marker->changeRole(RoleType::WAIT);
      std::fill(marker->canReceiveList.begin(), marker->canReceiveList.end(), true);
      passTo({0, 0, 18}, 2.0f);
      ASSERT_TRUE(judgeCatch(receiver));
      receiver->changeRole(RoleType::RECEIVE);
      reactions.insert(marker->currentType);
    }
    const std::set<RoleType> expected =
        gap < ReceiveRole::CONTEST_DISTANCE ? std::set<RoleType>{RoleType::FAKE_RECEIVE, RoleType::PASSING_SHOW}
                                            : std::set<RoleType>{RoleType::PASSING_SHOW};
    EXPECT_EQ(reactions, expected) << gap << " m";
  }

  // Going for the ball he runs at the receiver's pace, whatever his own timing says.
  listenAs({RoleType::WAIT});
  place(receiver, {0, 0, 10});
  place(marker, {2, 0, 10});
  marker->target = receiver;
  receiver->speed = 4.2f;
  passTo({0, 0, 18}, 2.0f);
  std::fill(marker->canReceiveList.begin(), marker->canReceiveList.end(), true);
  marker->changeRole(RoleType::FAKE_RECEIVE);
  ASSERT_TRUE(marker->isRole(RoleType::FAKE_RECEIVE));
  EXPECT_GE(marker->speed, 0.0f);
  harness.step();
  EXPECT_FLOAT_EQ(marker->speed, 4.2f);
  EXPECT_TRUE(role<FakeReceiveRole>(marker).isReceiving);
}

TEST_F(Receive, AKnockDownNeedsADiveOrARisingTacklerHittingHigh) {
  struct Case {
    const char* what;
    PlayerState hitter;
    float height;
    bool onOffence;
    int layer;
    bool knockedDown;
  };
  const int players = LayerGetter::getLayer(MyLayer::PLAYER);
  const int ground = LayerGetter::getLayer(MyLayer::GROUND);
  const Case cases[] = {
      {"a dive", PlayerState::ATTACKING, 0.3f, true, players, true},
      {"a tackler rising high", PlayerState::STAND_UP, 0.7f, true, players, true},
      {"a tackler rising low", PlayerState::STAND_UP, 0.5f, true, players, false},
      {"a runner", PlayerState::MOVING, 1.2f, true, players, false},
      {"a dive at an interceptor", PlayerState::ATTACKING, 0.3f, false, players, false},
      {"not a player's body", PlayerState::ATTACKING, 0.3f, true, ground, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    listenAs({RoleType::WAIT});
    park();
    defendWith(c.onOffence ? blue : red);
    Player* p = blue->players[1];
    Player* hitter = red->players[1];
    place(p, {0, 0, 10});
    place(hitter, {0.5f, 0, 10});
    listener(hitter).state = c.hitter;
    passTo({0, 0, 16}, 1.5f);
    ASSERT_TRUE(judgeCatch(p));
    p->changeRole(RoleType::RECEIVE);
    eng::Collision contact = touchBy(hitter, c.height);
    contact.layer = c.layer;
    p->onCollisionEnter(contact);
    EXPECT_EQ(p->isRole(RoleType::TRIP), c.knockedDown);
    if (c.knockedDown) {
      EXPECT_EQ(p->target, hitter);
    }
  }
}

TEST_F(Receive, AKickOffReturnerTakesTheChestCatchFacingTheKickerWithTheBallInHisHands) {
  stadium->gameStep = GameStep::KICK_OFF;
  Player* p = blue->players[3];
  place(p, {2, 0, -36});
  const Vec3 landing{0, 0, -30};
  const float height = ReceiveRole::receiveAnimOffsetList[ReceiveRole::KICK_OFF_RECEIVE_TYPE].y;
  ballTowards({0, 0.5f, 27}, landing, height, 3.0f);
  std::fill(p->canReceiveList.begin(), p->canReceiveList.end(), false);
  p->changeRole(RoleType::RECEIVE);
  ASSERT_TRUE(p->isRole(RoleType::RECEIVE));
  const ReceiveRole& r = role<ReceiveRole>(p);
  EXPECT_EQ(r.currentReceiveType, ReceiveRole::KICK_OFF_RECEIVE_TYPE);
  EXPECT_FLOAT_EQ(p->speed, p->maxSpeed);
  // Facing his attack direction, towards the kicker, the hands of the catch are on the ball.
  const Vec3 row = ReceiveRole::receiveAnimOffsetList[ReceiveRole::KICK_OFF_RECEIVE_TYPE];
  const Vec3 hands = r.destination + Vec3{row.x, 0, row.z};
  EXPECT_NEAR(hands.x, landing.x, 1e-3f);
  EXPECT_NEAR(hands.z, landing.z, 1e-3f);
  ASSERT_TRUE(catchIsOver(p));
  EXPECT_TRUE(p->isRole(RoleType::USER));
  EXPECT_NEAR(eng::angleBetween(p->transform().forward(), {0, 0, 1}), 0.0f, 5.0f);
  EXPECT_TRUE(tips.shown.empty());
  EXPECT_EQ(blue->perfectCount, 0);
}

}  // namespace
}  // namespace testing_passgame
