// The user's run: pace and steering from the tilt, sprint, the automatic tackle, and the
// end of a run over a line.
#include <algorithm>
#include <cmath>

#include "game/control/UserRunStates.h"
#include "game/control/UserTackleStates.h"
#include "tests/game/control/UserFixture.h"

namespace testing_user {
namespace {

using UserRun = UserFixture;

float headingDegrees(const Player* p) { return std::atan2(p->direction.x, p->direction.y) * eng::kRad2Deg; }

TEST_F(UserRun, PaceStartsAtItsSlowestAndFollowsTheForwardTilt) {
  struct Case {
    float ay;
    float speed;
  };
  const Case cases[] = {{-1.0f, 3.6f}, {-0.85f, 4.05f}, {-0.7f, 4.5f}, {-0.4f, 4.5f}, {0.0f, 4.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ay);
    tilt(0.0f, c.ay);
    takeControl({0, 0, -20});
    frames(1);
    ASSERT_TRUE(in<UserRunState>());
    EXPECT_FLOAT_EQ(user->speed, 3.6f);  // the queue was full of upright readings
    frames(UserRole::TILT_SAMPLES);
    EXPECT_NEAR(user->speed, c.speed, 1e-4f);
    user->changeRole(RoleType::WAIT);
  }
}

TEST_F(UserRun, WithoutATiltSensorTheRunIsAtFullPaceAndTheAxisSteers) {
  harness.engine().input().setAccelerometerSupported(false);
  takeControl({0, 0, -20});
  frames(2);
  EXPECT_FLOAT_EQ(user->speed, 4.5f);
  harness.input().axis(nextFrame(), 1.0f);  // D, right arrow or the stick to the right
  frames(UserRole::TILT_SAMPLES + 30);
  EXPECT_FLOAT_EQ(role().gravityY, 1.0f);
  EXPECT_GT(headingDegrees(user), 30.0f);  // turning right, towards +x
}

TEST_F(UserRun, FullTiltTurns90DegreesASecondAndASprintAt8WhileSteeringFadesOut) {
  tilt(0.5f, -0.7f);  // right edge down by more than 0.3 g: full right turn
  takeControl({0, 0, -20});
  frames(30);  // steering fades in as the user takes over
  ASSERT_FLOAT_EQ(role().gravityY, 1.0f);
  float before = headingDegrees(user);
  frames(6);
  EXPECT_NEAR(headingDegrees(user) - before, 90.0f * 0.1f, 0.05f);

  key(eng::Key::W, 120);
  before = headingDegrees(user);
  frames(1);
  EXPECT_FLOAT_EQ(user->speed, 6.4f);
  EXPECT_TRUE(camera.shake);
  EXPECT_NEAR(headingDegrees(user) - before, 8.0f / 60.0f, 1e-3f);
  frames(11);  // 0.2 s of sprint
  EXPECT_LT(role().factorGravityY, 0.4f);
  frames(48);
  EXPECT_LT(std::abs(role().gravityY), 0.05f);
  frames(120);
  EXPECT_FALSE(camera.shake);
  EXPECT_NEAR(user->speed, 4.5f, 1e-4f);
}

TEST_F(UserRun, TheAutomaticTackleReachesFartherInFrontOfTheCarrierThanBehindHim) {
  struct Case {
    const char* what;
    float offset;  // along the carrier's facing (-z)
    bool dives;
  };
  const Case cases[] = {
      {"1.4 m in front", 1.4f, true},
      {"1.6 m in front", 1.6f, false},
      {"0.9 m behind", -0.9f, true},
      {"1.1 m behind", -1.1f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sides(false);
    carrierAt({0, 0, 0});
    const float z = -c.offset;
    takeControl({0, 0, z}, {0, 0, z < 0 ? 1.0f : -1.0f});  // facing the carrier
    frames(1);
    EXPECT_EQ(in<UserDashState>(), c.dives);
    if (c.dives) {
      EXPECT_TRUE(role().isAutoDash);
    }
    user->changeRole(RoleType::WAIT);
    frames(1);
  }
}

TEST_F(UserRun, ADefenderBeatenByTheCarrierSendsTheTeammatesInFrontOfHimToTackle) {
  sides(false);
  Player* carrier = carrierAt({0, 0, 5});
  Player* ahead = blue->players[1];  // between the carrier and the user's goal
  Player* behind = blue->players[2];
  place(ahead, {4, 0, -10});
  place(behind, {-4, 0, 20});
  takeControl({3, 0, 0});
  frames(2);
  EXPECT_FALSE(role().hasEnterBackOfBallHolder);
  place(carrier, {0, 0, -1});  // past him
  frames(2);
  EXPECT_TRUE(role().hasEnterBackOfBallHolder);
  EXPECT_TRUE(ahead->isLastOneTackle);
  EXPECT_FALSE(behind->isLastOneTackle);
  EXPECT_TRUE(tips.isHintPlaying(OperationHintType::TACKLE));
}

TEST_F(UserRun, RunningOverALineIsReportedOnceAndEndsTheRun) {
  struct Case {
    const char* what;
    eng::Vec3 at;
    MessageType report;
    RoleType after;
  };
  const Case cases[] = {
      {"over the side line", {26, 0, 0}, MessageType::MSG_BALL_HOLDER_OUT_BOUNDRY, RoleType::SAD},
      {"into the end zone", {0, 0, 47}, MessageType::MSG_TOUCH_DOWN, RoleType::TOUCH_DOWN_HAPPY},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Listener::heard.clear();
    sides(true);
    takeControl(c.at);
    frames(30);
    EXPECT_EQ(Listener::count(c.report), 1);
    EXPECT_TRUE(user->isRole(c.after));
  }
  const int outShot = static_cast<int>(EndCameraType::BALL_HOLDER_OUT_BOUNDRY);
  EXPECT_EQ(std::count(camera.endShots.begin(), camera.endShots.end(), outShot), 1);
}

TEST_F(UserRun, ADefenderIsHeldAtTheEdgeOfHisArea) {
  sides(false);
  carrierAt({0, 0, 40});
  takeControl({25.45f, 0, 0}, {1, 0, 0});  // heading out over the side
  frames(1);
  EXPECT_EQ(user->speed, 0.0f);
  user->changeRole(RoleType::WAIT);
  takeControl({25.45f, 0, 0}, {-1, 0, 0});  // heading back in
  frames(1);
  EXPECT_GT(user->speed, 0.0f);
}

TEST_F(UserRun, InALessonTheCarrierIsHeldAtTheEdgeToo) {
  // A lesson reports no run over a line: without the hold he ran on through the wall.
  struct Lesson : TutorialListener {
    bool isTutorialRunning() const override { return true; }
    void handleMessage(const Telegram&) override {}
  } lesson;
  stadium->tutorial = &lesson;
  sides(true);
  takeControl({25.0f, 0, 0}, {1, 0, 0});
  frames(600);
  EXPECT_LT(user->transform().position().x, 26.0f);
  EXPECT_EQ(user->speed, 0.0f);
  stadium->tutorial = nullptr;
}

}  // namespace
}  // namespace testing_user
