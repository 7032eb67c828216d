// The ball on the match field: the events that end a play without a player (on the ground,
// out of the field, through the posts), at most one a play, and the ray that keeps a fast
// ball from passing through the posts.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Object.h"
#include "game/match/MessageDispatcher.h"
#include "game/match/MatchField.h"
#include "game/match/ball/BallState.h"
#include "tests/content/match/MatchSceneFixture.h"

namespace testing_match_scene {
namespace {

using eng::Vec3;
using MT = MessageType;

// Every play-ending event the ball sends.
class BallEvents : public MessageObserver {
 public:
  void onSend(const Player* sender, const Player*, MessageSendTarget, MessageType type) override {
    const bool ballEvent = type == MT::MSG_BALL_OFF_GROUND || type == MT::MSG_BALL_OUT_BOUNDRY ||
                           type == MT::MSG_GOAL || type == MT::MSG_NO_GOAL;
    if (!sender && ballEvent) sent.push_back(type);
  }
  void onStadiumMessage(const Telegram&) override {}
  std::vector<MessageType> sent;
};

class BallFlight : public MatchSceneFixture {
 protected:
  void SetUp() override {
    MatchSceneFixture::SetUp();
    harness.step(5);
    ball = BallState::get();
    ASSERT_NE(ball, nullptr);
    MessageDispatcher::setObserver(&events);
  }
  void TearDown() override {
    MessageDispatcher::setObserver(nullptr);
    MatchSceneFixture::TearDown();
  }

  void play(GameStep step, OffensiveType type) {
    stadium->gameStep = step;
    stadium->offensiveType = type;
  }

  void launch(const Vec3& at, const Vec3& velocity) {
    ball->reset();
    ball->object().setActive(true);
    ball->revertFromNoCollision();
    ball->body()->setPosition(at);
    ball->body()->setVelocity(velocity);
  }

  BallState* ball = nullptr;
  BallEvents events;
};

TEST_F(BallFlight, AFieldGoalLandingShortIsNoGoodAndNothingElse) {
  play(GameStep::NORMAL, OffensiveType::FIELD_GOAL);
  launch({0, 0.2f, 30}, {0, 5, 10});
  harness.runFor(4.0);
  EXPECT_EQ(events.sent, std::vector<MessageType>{MT::MSG_NO_GOAL});
  EXPECT_TRUE(ball->hasOffGround);
}

TEST_F(BallFlight, AKickBetweenThePostsIsGoodOnceWhetherTheRayOrTheTriggerSeesIt) {
  // Fast enough to cross the goal between two steps, and slow enough to stop inside it.
  for (const float speed : {30.0f, 8.0f}) {
    play(GameStep::NORMAL, OffensiveType::FIELD_GOAL);
    events.sent.clear();
    const float z0 = MatchField::GOALPOST_Z - 15.0f;
    const float t = 15.0f / speed;
    // Through the middle of the goal, 6 m up.
    const float vy = (6.0f - 1.0f + 0.5f * 9.81f * t * t) / t;
    launch({0, 1, z0}, {0, vy, speed});
    harness.runFor(t + 3.0);
    EXPECT_EQ(events.sent, std::vector<MessageType>{MT::MSG_GOAL}) << speed;
  }
}

TEST_F(BallFlight, AKickOffLandsOnTheGroundButNeverByTheFallback) {
  play(GameStep::KICK_OFF, OffensiveType::RUN);
  launch({0, 0.2f, -20}, {0, 10, 12});
  harness.runFor(3.0);
  EXPECT_EQ(events.sent, std::vector<MessageType>{MT::MSG_BALL_OFF_GROUND});

  // Below the field, touching nothing: only the 2-s fallback could end the play.
  const auto sink = [&] {
    events.sent.clear();
    launch({0, -0.3f, 0}, {0, 0, 0});
    ball->setToNoCollisionBall();
  };
  sink();
  harness.runFor(3.0);
  EXPECT_TRUE(events.sent.empty());
  play(GameStep::NORMAL, OffensiveType::PASS);
  sink();
  harness.runFor(1.9);
  EXPECT_TRUE(events.sent.empty());
  harness.runFor(0.25);
  EXPECT_EQ(events.sent, std::vector<MessageType>{MT::MSG_BALL_OFF_GROUND});
}

TEST_F(BallFlight, AGuidedPassNobodyCatchesLandsOnTheTurfInsteadOfSinkingIntoIt) {
  play(GameStep::NORMAL, OffensiveType::PASS);
  launch({0, 2, 0}, {0, 2, 8});
  ball->notFallGround();  // its catcher is then knocked down: nobody takes it
  float lowest = 10.0f;
  for (int frame = 0; frame < 180; ++frame) {
    harness.step(1);
    lowest = std::min(lowest, ball->body()->position().y);
  }
  EXPECT_GT(lowest, -0.05f);
  EXPECT_EQ(events.sent, std::vector<MessageType>{MT::MSG_BALL_OFF_GROUND});
}

TEST_F(BallFlight, APassLeavingTheFieldIsOutAndFallsOn) {
  play(GameStep::NORMAL, OffensiveType::PASS);
  launch({20, 2, 0}, {12, 3, 0});
  harness.runFor(0.5);
  EXPECT_EQ(events.sent, std::vector<MessageType>{MT::MSG_BALL_OUT_BOUNDRY});
  const float y = ball->body()->position().y;
  harness.runFor(0.3);
  EXPECT_LT(ball->body()->position().y, y);
  EXPECT_TRUE(ball->body()->useGravity);
  harness.runFor(3.0);
  EXPECT_EQ(events.sent.size(), 1u);  // landing afterwards reports nothing more
}

TEST_F(BallFlight, AFastBallDoesNotPassThroughAnUpright) {
  play(GameStep::KICK_OFF, OffensiveType::RUN);  // no goal event on a kick-off
  const float upright = MatchField::GOALPOST_SPREAD * 0.5f;
  // 0.8 m a step against a post 0.15 m thick.
  launch({upright, 5, MatchField::GOALPOST_Z - 6}, {0, 0, 40});
  ball->body()->useGravity = false;
  harness.runFor(0.3);
  EXPECT_LT(ball->body()->position().z, MatchField::GOALPOST_Z);
  EXPECT_LT(ball->body()->velocity().z, 0.0f);
}

TEST_F(BallFlight, ResetHidesTheBallAtItsSpotWithEveryFlagCleared) {
  play(GameStep::NORMAL, OffensiveType::PASS);
  launch({0, 0.3f, 0}, {0, -2, 3});
  harness.runFor(1.0);
  ASSERT_TRUE(ball->hasSendMessage);
  ball->reset();
  EXPECT_FALSE(ball->object().activeSelf());
  EXPECT_FALSE(ball->hasOffGround || ball->hasOutBoundry || ball->hasSendMessage);
  EXPECT_EQ(ball->body()->position(), ball->originPos);
  ball->setTail(true);
  EXPECT_FLOAT_EQ(ball->tail1->time, BallState::TAIL_TIME_OPPOENT_PASS);
  EXPECT_FLOAT_EQ(ball->tail2->startWidth, BallState::TAIL_WIDTH_OPPONENT_PASS);
  ball->setTail(false);
  EXPECT_FLOAT_EQ(ball->tail1->time, BallState::TAIL_TIME_USER_PASS);
}

TEST_F(BallFlight, ABallDrivenIntoTheFootOfAWallStaysAboveTheGroundAndInsideTheWalls) {
  play(GameStep::NORMAL, OffensiveType::PASS);
  // Falling steeply and fast, so that it meets the wall a hand's breadth above the ground.
  struct Shot {
    Vec3 at, velocity;
  };
  const Shot shots[] = {
      {{-1.0f, 1.64f, 58.54f}, {-0.15f, -12.4f, 17.5f}},   // the forward end wall
      {{1.0f, 1.64f, -58.54f}, {0.15f, -12.4f, -17.5f}},   // the back end wall
      {{28.54f, 1.64f, 3.0f}, {17.5f, -12.4f, 0.15f}},     // a side wall
      {{-28.54f, 1.64f, -3.0f}, {-17.5f, -12.4f, 0.15f}},  // the other
  };
  for (const Shot& shot : shots) {
    launch(shot.at, shot.velocity);
    float lowest = shot.at.y, farthest = 0.0f;
    for (int frame = 0; frame < 90; ++frame) {
      harness.step();
      const Vec3 p = ball->body()->position();
      lowest = std::min(lowest, p.y);
      farthest = std::max({farthest, std::abs(p.x) - 30.5f, std::abs(p.z) - 60.5f});
    }
    EXPECT_GT(lowest, -0.05f) << shot.at.x << ", " << shot.at.z;
    EXPECT_LT(farthest, 0.1f) << shot.at.x << ", " << shot.at.z;
  }
}

}  // namespace
}  // namespace testing_match_scene
