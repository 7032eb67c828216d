// The flick pass: from the flick's speed and direction to the receiver's window, the throw
// distance and the launch, and the release after the wind-up.
#include <cmath>
#include <limits>

#include "engine/input/StickFlick.h"
#include "game/control/UserPassStates.h"
#include "game/core/MathHelper.h"
#include "tests/game/control/UserFixture.h"

namespace testing_user {
namespace {

// The throw's depth correction as the player model carries it: 6 reaches the receiver.
eng::FloatCurve modelCurve() {
  // Between the keys the correction is a straight line, so a fitted speed of 3.5 gives -0.5 and
  // one of 9 gives +0.5.
  eng::FloatCurve c;
  c.interpolation = eng::Interpolation::Linear;
  c.add(1.0f, -1.0f).add(6.0f, 0.0f).add(12.0f, 1.0f);
  return c;
}

const eng::Rect kField{-24.384f, -54.864f, 48.768f, 109.728f};

FlickPassAim straightAhead(float receiverZ, float flickSpeed, const eng::FloatCurve& curve) {
  FlickPassAim aim;
  aim.receiver = eng::Vec3{0.0f, 0.0f, receiverZ};
  aim.flickSpeed = flickSpeed;
  // The aim keeps a pointer to the curve, so the caller's curve has to outlive it.
  aim.flickCurve = &curve;
  aim.field = kField;
  return aim;
}

TEST(FlickPass, TheFlickSpeedIsFittedAroundTheExpectedSpeed) {
  struct Case {
    float speed, mid, fixed;
  };
  // Two straight lines meet at the expected speed, which maps to 6: 1 to mid becomes 1 to 6, and
  // mid to 12 becomes 6 to 12. With mid 6.5, a speed of 3.75 is halfway up the lower line and
  // gives 3.5. Speeds outside 1 to 12 are clamped, infinity included.
  const Case cases[] = {
      {0.5f, 6.5f, 1.0f},  {20.0f, 6.5f, 12.0f}, {6.5f, 6.5f, 6.0f}, {3.75f, 6.5f, 3.5f},
      {9.25f, 6.5f, 9.0f}, {3.0f, 3.0f, 6.0f},   {10.0f, 10.0f, 6.0f},
      {std::numeric_limits<float>::infinity(), 6.5f, 12.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    EXPECT_NEAR(UserPassState::getFixedFlickSpeed(c.speed, c.mid), c.fixed, 1e-5f);
  }
}

TEST(FlickPass, ARayLeavesTheFieldAtTheSideOrTheEnd) {
  const eng::Rect field{-18.3f, -45.7f, 36.6f, 91.4f};
  struct Case {
    const char* what;
    eng::Vec3 start, direction, exit;
  };
  const float d = std::sqrt(0.5f);
  // The nearer boundary decides on a diagonal. From the centre the side is 18.3 m away and the end
  // 45.7 m, so the side is hit first; from z = 40 the end is just 5.7 m off and is hit at x =
  // -5.7.
  const Case cases[] = {
      {"straight up the field", {3, 0, 0}, {0, 0, 1}, {3, 0, 45.7f}},
      {"straight back", {3, 0, 0}, {0, 0, -1}, {3, 0, -45.7f}},
      {"across, from the start's own x", {3, 0, 0}, {1, 0, 0}, {21.3f, 0, 0}},
      {"diagonal, through the side", {0, 0, 0}, {d, 0, d}, {18.3f, 0, 18.3f}},
      {"diagonal near the end", {0, 0, 40}, {-d, 0, d}, {-5.7f, 0, 45.7f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const eng::Vec3 exit = UserPassState::getHitBoundryPos(c.start, c.direction, field);
    EXPECT_NEAR(exit.x, c.exit.x, 1e-3f);
    EXPECT_NEAR(exit.z, c.exit.z, 1e-3f);
  }
}

// At 6.5 the fitted speed is 6, where the curve is 0 and the throw matches the receiver's 15 m.
// The fitted extremes 12 and 1 read +1 and -1 from the curve, which shift the distance by half the
// window's 10 m depth.
TEST(FlickPass, TheReceiverInTheMiddleOfHisWindowAndAFlickAtTheExpectedSpeedReachHisDepth) {
  const eng::FloatCurve curve = modelCurve();
  FlickPassAim aim = straightAhead(15.0f, 6.5f, curve);
  aim.receiverRunPosRect = eng::Rect{-12.0f, 10.0f, 24.0f, 10.0f};  // 10 to 20 m ahead: r = 0.5
  EXPECT_NEAR(UserPassState::passDistanceFor(aim), 15.0f, 1e-4f);
  aim.flickSpeed = 12.0f;  // as fast as it gets: the far end of the window
  EXPECT_NEAR(UserPassState::passDistanceFor(aim), 20.0f, 1e-4f);
  aim.flickSpeed = 1.0f;  // as slow as it gets: the near end
  EXPECT_NEAR(UserPassState::passDistanceFor(aim), 10.0f, 1e-4f);
}

TEST(FlickPass, AtLevel0AReceiver25mAheadStretchesTheLongestPassTo26_83m) {
  const eng::FloatCurve curve = modelCurve();
  FlickPassAim aim = straightAhead(25.0f, 20.0f, curve);
  // The limit is shorter than the receiver's 25 m, so it gives way to his distance plus two yards
  // of 0.9144 m each. The flick of 20 is clamped to 12 and so asks for a long throw.
  aim.maxPassDistance = 15.0f;
  EXPECT_NEAR(UserPassState::passDistanceFor(aim), 25.0f + 2.0f * 0.9144f, 1e-3f);
}

TEST(FlickPass, AThrowAwayFromTheAttackOrWithNoReceiverFlies5m) {
  const eng::FloatCurve curve = modelCurve();
  FlickPassAim aim = straightAhead(20.0f, 6.0f, curve);
  // The cut-off angle lies between the two tested here: 88.5 degrees off the attack falls back to
  // 5 m, while 87 degrees still counts as a forward throw.
  aim.throwDirection = MathHelper::rotateDirection(eng::Vec3{0, 0, 1}, 88.5f);
  EXPECT_FLOAT_EQ(UserPassState::passDistanceFor(aim), 5.0f);
  aim.throwDirection = eng::Vec3{0, 0, -1};
  EXPECT_FLOAT_EQ(UserPassState::passDistanceFor(aim), 5.0f);
  aim.throwDirection = MathHelper::rotateDirection(eng::Vec3{0, 0, 1}, 87.0f);
  EXPECT_GT(UserPassState::passDistanceFor(aim), 5.0f);
  // Straight ahead again, so that the missing receiver alone accounts for the 5 m.
  aim.throwDirection = eng::Vec3{0, 0, 1};
  aim.receiver.reset();
  EXPECT_FLOAT_EQ(UserPassState::passDistanceFor(aim), 5.0f);
}

TEST(FlickPass, TheDistanceStaysBetween7mAndTheFieldEdge) {
  const eng::FloatCurve curve = modelCurve();
  // The sweep includes receivers beyond the end line, such as 60 m ahead of a passer at z = 0, and
  // an infinitely fast flick, which still has to give a finite distance.
  for (const float passerZ : {-40.0f, 0.0f, 30.0f})
    for (const float ahead : {1.0f, 6.0f, 15.0f, 30.0f, 60.0f})
      for (const float angle : {0.0f, 40.0f, 80.0f})
        for (const float flick : {0.0f, 3.0f, 6.5f, 12.0f, std::numeric_limits<float>::infinity()}) {
          FlickPassAim aim = straightAhead(passerZ + ahead, flick, curve);
          aim.passer = eng::Vec3{0.0f, 0.0f, passerZ};
          aim.throwDirection = MathHelper::rotateDirection(eng::Vec3{0, 0, 1}, angle);
          const float toEdge =
              glm::length(aim.passer - UserPassState::getHitBoundryPos(aim.passer, aim.throwDirection, aim.field));
          // With the edge 7 m away or nearer, the lower and upper bounds could not both hold.
          if (toEdge <= 7.0f) continue;
          const float distance = UserPassState::passDistanceFor(aim);
          EXPECT_GE(distance, 7.0f - 1e-4f) << passerZ << " " << ahead << " " << angle << " " << flick;
          EXPECT_LE(distance, toEdge + 1e-3f) << passerZ << " " << ahead << " " << angle << " " << flick;
        }
}

TEST(FlickPass, TheLaunchSpeedBringsTheBallDown1_8mLowerAtTheDistance) {
  for (const float distance : {5.0f, 7.0f, 18.0f, 30.0f}) {
    const float v = UserPassState::launchSpeed(distance, 9.81f);
    // Here v is the speed over the ground and 0.7071 v the speed upwards. For 18 m, v is about
    // 10.46 m/s and the flight lasts about 1.72 s: the ball climbs 12.73 m and falls 14.53 m,
    // ending 1.8 m below its start.
    const float t = distance / v;
    const float drop = v * 0.70710677f * t - 0.5f * 9.81f * t * t;
    EXPECT_NEAR(drop, -1.8f, 1e-4f) << distance;
  }
}

using FlickPassPlay = UserFixture;

TEST_F(FlickPassPlay, AnUpwardFlickThrowsAfterTheWindUpAndOnlyUpwardFlicksCount) {
  // The play is set up before control is taken, because the prepare state is expected at once,
  // with no frame in between.
  stadium->offensiveType = OffensiveType::PASS;
  blue->canPass = true;
  takeControl({0, 0, 0});
  ASSERT_TRUE(in<UserPassPrepareState>());
  harness.input().swipe(nextFrame(), {400, 200}, {400, 100}, 4);  // down the screen
  frames(8);
  EXPECT_TRUE(in<UserPassPrepareState>());

  harness.input().swipe(nextFrame(), {400, 100}, {420, 300}, 4);
  // Stepping one frame at a time stops at the start of the wind-up, so the count below measures
  // the wind-up alone.
  for (int i = 0; i < 8 && !in<UserPassState>(); ++i) frames(1);
  ASSERT_TRUE(in<UserPassState>());
  EXPECT_EQ(career.passes, 1);
  int framesToRelease = 0;
  // The release shows as the player leaving the USER role; the cap of 60 frames keeps a throw that
  // never happens from looping forever.
  while (user->isRole(RoleType::USER) && framesToRelease < 60) {
    frames(1);
    ++framesToRelease;
  }
  EXPECT_TRUE(user->isRole(RoleType::WAIT));
  // 0.2333 s is 14 frames at 60 per second, and the tolerance accepts 13 to 15.
  EXPECT_NEAR(framesToRelease / 60.0f, 0.2333f, 1.5f / 60.0f);
  // The swipe moved 20 px right and 200 px up, a unit direction of about (0.0995, 0.995), which
  // clears the 0.99 limit with little to spare.
  const eng::Vec3 thrown = UserPassState::getInstance()->throwDirection;
  EXPECT_GT(thrown.z, 0.99f);  // mostly up the screen: along his facing
  EXPECT_GT(thrown.x, 0.0f);   // and a little to his right
}

TEST_F(FlickPassPlay, AQuickPushOfTheRightStickIsAFastFlick) {
  stadium->offensiveType = OffensiveType::PASS;
  blue->canPass = true;
  takeControl({0, 0, 0});
  eng::StickFlick stick;
  std::uint64_t frame = nextFrame();
  // Two frames at full push, then one almost back at the centre, which ends the flick. The events
  // of each step go to a frame of their own, so the game sees them in sequence.
  for (const eng::Vec2 push : {eng::Vec2{0.0f, 1.0f}, eng::Vec2{0.0f, 1.0f}, eng::Vec2{0.0f, 0.1f}}) {
    std::vector<eng::InputEvent> events;
    stick.step(push, {800.0f, 480.0f}, false, events);
    for (const eng::InputEvent& e : events) harness.input().at(frame, e);
    ++frame;
  }
  frames(3);
  ASSERT_TRUE(in<UserPassState>());
  // Pushed all the way in one frame: faster than the fastest flick the pass tells apart.
  EXPECT_GT(role().gesture.getFlickSpeed() / 480.0f, UserPassState::curveMaxValue);
}

}  // namespace
}  // namespace testing_user
