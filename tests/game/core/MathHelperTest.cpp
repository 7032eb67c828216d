/*
 * Checks the game's shared helpers: random choices, meeting points, plane geometry, ball flight,
 * units, timers, layers and screen scale. The probability and weight tests replay a seed to know
 * each draw beforehand, while most others compare with values worked out by hand. Positions are
 * treated as lying on the ground plane of x and z, with y as height. The meeting point search also
 * leaves its verdict in the static canHit, shared by all callers, so it has to be read before the
 * next search.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/backends/headless/Harness.h"
#include "engine/base/Random.h"
#include "engine/scene/Scene.h"
#include "game/core/FloatQueue.h"
#include "game/core/GlobalDefine.h"
#include "game/core/LayerGetter.h"
#include "game/core/MathHelper.h"
#include "game/core/Regulator.h"
#include "engine/scene/Layers.h"
#include "engine/base/Screen.h"

namespace game {
namespace {

// Draws the random whole numbers the helper will see, by replaying the same seed.
std::vector<int> upcomingDraws(std::uint64_t seed, int n) {
  // Seeding again after the draws rewinds the generator, so the helper meets the same numbers.
  // This holds while the helper takes exactly one draw from the same range per call; a second draw
  // would shift every later comparison.
  eng::Random::seed(seed);
  std::vector<int> r;
  for (int i = 0; i < n; ++i) r.push_back(eng::Random::range(0, 100));
  eng::Random::seed(seed);
  return r;
}

TEST(MathHelperRandom, ProbabilityIsPTimesHundredAboveTheDraw) {
  for (float p : {0.0f, 0.01f, 0.3f, 0.5f, 0.97f, 1.0f}) {
    const auto draws = upcomingDraws(17, 500);
    // Rounding matters because a product such as 0.97f * 100 may land just under the whole number
    // and be cut to one less. With p 0.3 the draws 0 to 29 succeed and 30 fails.
    const int threshold = static_cast<int>(std::lround(p * 100));
    for (int r : draws) ASSERT_EQ(MathHelper::isProbabilityTrue(p), r < threshold) << "p " << p << " r " << r;
  }
}

TEST(MathHelperRandom, WeightedIndexWalksTheRoundedWeightsAndTheLastTakesTheRest) {
  struct Case {
    std::vector<float> weights;
    std::vector<int> bounds;  // upper draw bound of each index but the last
  };
  // With bounds 30 and 60 a draw of 29 gives index 0, 30 gives 1 and 60 gives 2. Weights of 0.2
  // and 0.2 need not add up to 1: every draw from 20 up goes to the last. A zero weight is never
  // chosen here.
  for (const Case& c : {Case{{0.3f, 0.3f, 0.4f}, {30, 60}}, Case{{0.2f, 0.2f}, {20}}, Case{{0.0f, 1.0f}, {0}}}) {
    const auto draws = upcomingDraws(23, 400);
    for (int r : draws) {
      // Starts at the last index, which stays the answer when no bound lies above the draw.
      int want = static_cast<int>(c.bounds.size());
      for (std::size_t i = 0; i < c.bounds.size(); ++i)
        if (r < c.bounds[i]) {
          want = static_cast<int>(i);
          break;
        }
      ASSERT_EQ(MathHelper::getRandomByProbalility(c.weights), want) << "r " << r;
    }
  }
  EXPECT_EQ(MathHelper::getRandomByProbalility({}), -1);
}

TEST(MathHelperRandom, PermutationsAndTrueIndices) {
  eng::Random::seed(3);
  EXPECT_TRUE(MathHelper::getRandomNoRepeatNums(0).empty());
  EXPECT_TRUE(MathHelper::getRandomNoRepeatNums(-2).empty());
  EXPECT_EQ(MathHelper::getRandomNoRepeatNums(1), std::vector<int>{0});
  auto perm = MathHelper::getRandomNoRepeatNums(9);
  // The order is random, so sorting shows that each number from 0 to 8 appears exactly once.
  std::sort(perm.begin(), perm.end());
  EXPECT_EQ(perm, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(MathHelper::getRandomIndexByTrue({false, false}), -1);
  for (int i = 0; i < 50; ++i) {
    const int k = MathHelper::getRandomIndexByTrue({false, true, false, true});
    ASSERT_TRUE(k == 1 || k == 3);
  }
}

TEST(MathHelperHitPos, MeetingPointCases) {
  eng::Harness h;
  eng::Object* me = h.scene().createObject("me");
  eng::Object* target = h.scene().createObject("target");
  struct Case {
    const char* what;
    eng::Vec3 me, target, dir;
    float mySpeed, targetSpeed;
    bool canHit;
    eng::Vec3 expect;
  };
  // Head-on at 8 and 4 m/s the 10 m gap closes at 12 m/s, so the pursuer covers 10 * 8 / 12, or
  // about 6.67 m. From behind it closes at 4 m/s: after 2.5 s the target has run 10 m further, to
  // z 20. Where canHit is false the target's own position comes back.
  const Case cases[] = {
      // A faster pursuer with the target coming at it (theta 0, k < 0): the non-negative root.
      {"faster head-on", {0, 0, 0}, {0, 0, 10}, {0, 0, -1}, 8.0f, 4.0f, true, {0, 0, 10 - 10.0f / 3.0f}},
      // A slower pursuer behind a target running away has no positive root: one metre ahead.
      {"slower behind", {0, 0, 0}, {0, 0, 10}, {0, 0, 1}, 4.0f, 6.0f, true, {0, 0, 11}},
      {"faster behind", {0, 0, 0}, {0, 0, 10}, {0, 0, 1}, 8.0f, 4.0f, true, {0, 0, 20}},
      {"at the target", {3, 0, 3}, {3, 0, 3}, {1, 0, 0}, 5.0f, 4.0f, true, {3, 0, 3}},
      {"standing target", {0, 0, 0}, {5, 0, 0}, {1, 0, 0}, 5.0f, 0.0f, true, {5, 0, 0}},
      {"standing pursuer", {0, 0, 0}, {5, 0, 0}, {1, 0, 0}, 0.05f, 3.0f, false, {5, 0, 0}},
      // Equal speeds, the target running towards the pursuer: they meet half way.
      {"equal head-on", {0, 0, 0}, {0, 0, 10}, {0, 0, -1}, 5.0f, 5.0f, true, {0, 0, 5}},
      // Equal speeds and a target running square or away: no meeting point.
      {"equal square", {0, 0, 0}, {0, 0, 10}, {1, 0, 0}, 5.0f, 5.0f, false, {0, 0, 10}},
      {"equal away", {0, 0, 0}, {0, 0, 10}, {0, 0, 1}, 5.0f, 5.0f, false, {0, 0, 10}},
  };
  for (const Case& c : cases) {
    me->transform().setPosition(c.me);
    target->transform().setPosition(c.target);
    const eng::Vec3 p = MathHelper::getHitPos(me->transform(), target->transform(), c.mySpeed, c.targetSpeed, c.dir);
    EXPECT_EQ(MathHelper::canHit, c.canHit) << c.what;
    EXPECT_NEAR(glm::distance(p, c.expect), 0.0f, 1e-3f) << c.what << ": " << p.x << "," << p.z;
  }
  // A faster pursuer across the field: both reach the point at the same moment.
  me->transform().setPosition({10, 0, 0});
  target->transform().setPosition({0, 0, 0});
  const eng::Vec3 p = MathHelper::getHitPos(me->transform(), target->transform(), 7.0f, 5.0f, {0, 0, 1});
  ASSERT_TRUE(MathHelper::canHit);
  // Each distance divided by its speed gives the same time, about 2.04 s, with the meeting point
  // near z 10.2.
  EXPECT_NEAR(glm::length(p - eng::Vec3(10, 0, 0)) / 7.0f, glm::length(p) / 5.0f, 1e-3f);
  // The velocity form leaves canHit alone.
  MathHelper::canHit = false;
  // The velocity {0, 0, 5} carries both the direction and the speed of 5 given separately above,
  // so the same point is expected.
  const eng::Vec3 q = MathHelper::getHitPos(eng::Vec3{10, 0, 0}, eng::Vec3{0, 0, 0}, 7.0f, eng::Vec3{0, 0, 5});
  EXPECT_NEAR(glm::distance(p, q), 0.0f, 1e-3f);
  EXPECT_FALSE(MathHelper::canHit);
}

TEST(MathHelperGeometry, DirectionsRectanglesAndRays) {
  // A positive angle turns from +y towards +x, which is to the right on the field.
  const eng::Vec2 r = MathHelper::rotateDirection(eng::Vec2{0, 1}, 90.0f);
  EXPECT_NEAR(r.x, 1.0f, 1e-6f);
  EXPECT_NEAR(r.y, 0.0f, 1e-6f);
  // The height of 5 is dropped and not carried along, so the result is flat.
  const eng::Vec3 r3 = MathHelper::rotateDirection(eng::Vec3{0, 5, 1}, -90.0f);
  EXPECT_NEAR(r3.x, -1.0f, 1e-6f);
  EXPECT_EQ(r3.y, 0.0f);
  EXPECT_EQ(MathHelper::geDirectionRightNormal(eng::Vec3{0, 0, 2}), eng::Vec3(1, 0, 0));
  // A vertical vector has no direction on the ground; zero comes back where normalizing would
  // divide by zero.
  EXPECT_EQ(MathHelper::geDirectionRightNormal(eng::Vec3{0, 3, 0}), eng::Vec3(0.0f));
  EXPECT_TRUE(MathHelper::isDirectionAtDirecitonRight(eng::Vec3{0, 0, 1}, eng::Vec3{1, 0, 0}));
  EXPECT_FALSE(MathHelper::isDirectionAtDirecitonRight(eng::Vec2{0, 1}, eng::Vec2{-1, 0}));

  const eng::Rect rect{-18.3f, -45.7f, 36.6f, 91.4f};
  // The rectangle's second axis is tested against z, its edges count as inside, and the height of
  // 5 plays no part.
  EXPECT_TRUE(MathHelper::isInRect(rect, eng::Vec3{18.3f, 5, 45.7f}));
  EXPECT_FALSE(MathHelper::isInRect(rect, eng::Vec3{18.31f, 0, 0}));
  EXPECT_TRUE(MathHelper::isInRegion(Region(0, 0, 1, 1), eng::Vec3{1, 9, 0}));

  // Counter-clockwise as the edge test sees it: inside gives positive values.
  const std::vector<eng::Vec3> square{{0, 0, 0}, {0, 0, 2}, {2, 0, 2}, {2, 0, 0}};
  EXPECT_TRUE(MathHelper::isPosInRectangle({1, 0, 1}, square));
  EXPECT_FALSE(MathHelper::isPosInRectangle({0, 0, 1}, square));  // on an edge: strictly inside only
  EXPECT_FALSE(MathHelper::isPosInRectangle({3, 0, 1}, square));
  // An empty list of corners accepts a point that the square rejects, so callers without an area
  // are not restricted.
  EXPECT_TRUE(MathHelper::isPosInRectangle({3, 0, 1}, {}));

  EXPECT_NEAR(MathHelper::pointToRayDistance({0, 0, 0}, {0, 0, 1}, {3, 0, 5}), 3.0f, 1e-5f);
  // The point lies 5 m behind the start and still gives 0, so the distance is taken to the whole
  // line and not cut off at the origin.
  EXPECT_NEAR(MathHelper::pointToRayDistance({0, 0, 0}, {0, 0, 1}, {0, 0, -5}), 0.0f, 1e-3f);
  EXPECT_EQ(MathHelper::pointToRayDistance({0, 0, 0}, {0, 0, 0}, {1, 0, 0}), 0.0f);
}

TEST(MathHelperBallistics, FlightTimeIsTheLaterRootAndZeroWhenTheHeightIsNeverReached) {
  const float g = 9.81f;
  struct Case {
    float v0y, h0, h1;
  };
  for (const Case c : {Case{10, 1, 0}, Case{5, 2, 2}, Case{0, 3, 0}, Case{8, 0, 3}}) {
    // The larger root is the moment on the way down. A ball at 8 m/s from the ground passes 3 m
    // twice, and the second pass counts; dropped from 3 m it lands after about 0.78 s.
    const float want = (c.v0y + std::sqrt(c.v0y * c.v0y + 2 * g * (c.h0 - c.h1))) / g;
    EXPECT_NEAR(MathHelper::getBallFlyTime(c.v0y, c.h0, c.h1), want, 1e-5f);
  }
  // At 1 m/s the ball rises about 5 cm, so a height of 10 m would put a negative number under the
  // root.
  EXPECT_EQ(MathHelper::getBallFlyTime(1, 0, 10), 0.0f);
}

TEST(MathHelperUnits, YardsAndMetresDoNotRoundTripExactly) {
  // The factors are rounded: 10 yards become 9.144 m, and 9.144 * 1.0936 is 9.9998784. Converting
  // back and forth repeatedly would make a value shrink.
  EXPECT_NEAR(MathHelper::meter2yard(MathHelper::yard2meter(10.0f)), 9.9998784f, 1e-6f);
  EXPECT_FLOAT_EQ(MathHelper::yard2meter(50.0f), 45.72f);
}

TEST(Timers, RegulatorAndMovingAverage) {
  Regulator reg(2.0f);
  std::vector<int> readyAt;
  for (int i = 1; i <= 8; ++i)
    if (reg.isReady(0.5f)) readyAt.push_back(i);
  // Four steps of 0.5 s fill the 2 s period, and the wait then starts over, giving steps 4 and 8.
  EXPECT_EQ(readyAt, (std::vector<int>{4, 8}));
  reg.forceReady();
  EXPECT_TRUE(reg.isReady(0.0f));

  FloatQueue q(4);
  for (int i = 0; i < 3; ++i) q.updateQueue(1.0f);
  // The queue starts filled with zeros and divides by its full length, so three ones give 3 / 4.
  EXPECT_FLOAT_EQ(q.avarageValue, 0.75f);
  q.updateQueue(1.0f);
  q.updateQueue(5.0f);  // replaces the oldest 1
  EXPECT_FLOAT_EQ(q.avarageValue, 2.0f);
  // The stored values must be replaced too, not just the average. With the old 1, 1 and 5 still in
  // the queue, the next 3 would give 2.5.
  q.forceAvarageValue(3.0f);
  q.updateQueue(3.0f);
  EXPECT_FLOAT_EQ(q.avarageValue, 3.0f);

  Vector3Queue v(2);
  v.updateQueue({2, 0, 4});
  EXPECT_EQ(v.avarageValue, eng::Vec3(1, 0, 2));
}

TEST(Layers, TheFifteenGameLayersAreRegisteredByName) {
  // The numbers are handed out by this call, so it has to precede the lookups.
  LayerGetter::init();
  for (int i = 0; i < LayerGetter::LAYER_COUNT; ++i) {
    const int n = LayerGetter::getLayer(i);
    EXPECT_EQ(eng::Layers::nameToLayer(LayerGetter::layerNames[static_cast<std::size_t>(i)]), n);
    EXPECT_NE(n, eng::Layers::kDefault);
  }
  EXPECT_EQ(eng::Layers::layerToName(LayerGetter::getLayer(MyLayer::PLAYER_OUT_SIDE)), "Player_OutSide");
  EXPECT_NE(LayerGetter::getLayer(MyLayer::PLAYER), LayerGetter::getLayer(MyLayer::PLAYER_OUT_SIDE));
}

TEST(Screen, DesignScaleFollowsTheScreen) {
  eng::Screen::setSize(1600, 960);
  // The scale is worked out when this runs, so the screen size must be set first.
  GlobalDefine::init();
  EXPECT_EQ(GlobalDefine::screenScale, eng::Vec2(2.0f, 2.0f));
}

}  // namespace
}  // namespace game
