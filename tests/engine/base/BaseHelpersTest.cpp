/*
 * Pins down the edge cases of the small base helpers: rounding, number text, random draws and
 * angle arithmetic. Most checks compare a table of inputs with exact or near results. The random
 * helpers draw from one shared generator, so the sequence a test sees depends on the last seed and
 * on the draws made since.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/base/Math.h"
#include "engine/base/NumberText.h"
#include "engine/base/Random.h"
#include "engine/base/Rounding.h"

namespace {

TEST(Rounding, HalvesGoToEven) {
  struct Case {
    double in;
    int out;
  };
  for (const Case c : {Case{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2}, {2.4999, 2},
                       {2.5001, 3}, {44.3, 44}, {-7.6, -8}}) {
    EXPECT_EQ(eng::roundToInt(c.in), c.out) << c.in;
  }
  // Input with no int equivalent still gives a defined result: NaN becomes 0 and a value too large
  // becomes the greatest int.
  EXPECT_EQ(eng::roundToInt(std::nan("")), 0);
  EXPECT_EQ(eng::roundToInt(1e30), std::numeric_limits<int>::max());
}

TEST(NumberText, RoundTripsWithADecimalPointAndRejectsJunk) {
  // Equality is exact here: the text must carry enough digits to give back the same float.
  for (float v : {0.1f, -2.5f, 3.0f, 1e-7f, 123456.78f, 9.9998784f}) {
    const std::string t = eng::formatFloat(v);
    EXPECT_EQ(t.find(','), std::string::npos) << t;
    ASSERT_TRUE(eng::parseFloat(t).has_value()) << t;
    EXPECT_EQ(*eng::parseFloat(t), v) << t;
  }
  EXPECT_EQ(eng::formatFloat(3.0f), "3");
  EXPECT_EQ(eng::formatFixed(3.14159, 2), "3.14");
  EXPECT_EQ(eng::parseInt("+12"), 12);
  for (const char* bad : {"", " 1", "1 ", "1,5", "abc", "1e", "--1", "nan", "inf"}) {
    EXPECT_FALSE(eng::parseFloat(bad).has_value()) << bad;
  }
  // One more than the greatest 32-bit int is refused, not wrapped or clamped.
  EXPECT_FALSE(eng::parseInt("2147483648").has_value());
  EXPECT_FALSE(eng::parseInt("1.5").has_value());
}

TEST(Random, SameSeedSameDrawsAndRangesHoldTheirBounds) {
  eng::Random::seed(42);
  std::vector<int> first;
  for (int i = 0; i < 50; ++i) first.push_back(eng::Random::range(0, 1000));
  eng::Random::seed(42);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(eng::Random::range(0, 1000), first[static_cast<std::size_t>(i)]);

  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int v = eng::Random::range(3, 7);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 7);
    seen.insert(v);
  }
  // The upper bound of the int range is left out, so the values are 3, 4, 5 and 6. An empty or
  // reversed range returns its first argument.
  EXPECT_EQ(seen.size(), 4u);
  EXPECT_EQ(eng::Random::range(5, 5), 5);
  EXPECT_EQ(eng::Random::range(5, 2), 5);

  for (int i = 0; i < 2000; ++i) {
    const float f = eng::Random::range(-2.0f, 3.0f);
    ASSERT_GE(f, -2.0f);
    ASSERT_LE(f, 3.0f);
    const eng::Vec2 d = eng::Random::insideUnitCircle();
    ASSERT_LE(glm::dot(d, d), 1.0f);
    const eng::Vec3 s = eng::Random::onUnitSphere();
    ASSERT_NEAR(glm::length(s), 1.0f, 1e-5f);
  }
}

TEST(Math, EulerAnglesFollowYawPitchRollAndRoundTrip) {
  // A yaw of 90 degrees turns forward (+z) to the right (+x); a pitch of 90 looks down.
  EXPECT_NEAR(glm::distance(eng::fromEuler(0, 90, 0) * eng::kForward, eng::Vec3(1, 0, 0)), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::distance(eng::fromEuler(90, 0, 0) * eng::kForward, eng::Vec3(0, -1, 0)), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::distance(eng::fromEuler(0, 0, 90) * eng::kRight, eng::Vec3(0, 1, 0)), 0.0f, 1e-5f);
  for (const eng::Vec3 e : {eng::Vec3{10, 20, 30}, eng::Vec3{350, 45, 5}, eng::Vec3{30, 300, 200}}) {
    // Different angles can describe one rotation, so the round trip is compared as quaternions. q
    // and -q turn things the same way, hence the absolute value of the dot product.
    const eng::Vec3 back = eng::toEuler(eng::fromEuler(e));
    const eng::Quat a = eng::fromEuler(e), b = eng::fromEuler(back);
    EXPECT_NEAR(std::fabs(glm::dot(a, b)), 1.0f, 1e-5f) << e.x << " " << e.y << " " << e.z;
  }
  const eng::Quat look = eng::lookRotation({1, 0, 1});
  EXPECT_NEAR(glm::distance(look * eng::kForward, glm::normalize(eng::Vec3(1, 0, 1))), 0.0f, 1e-5f);
  EXPECT_NEAR((look * eng::kUp).y, 1.0f, 1e-5f);
}

TEST(Math, AnglesTurnTheShortWayRound) {
  struct Case {
    float from, to, turn;
  };
  // Half turns come out as +180 in both directions.
  for (const Case c : {Case{10, 30, 20}, Case{350, 10, 20}, Case{10, 350, -20}, Case{0, 180, 180}, Case{180, 0, 180},
                       Case{-170, 170, -20}, Case{720, 5, 5}, Case{15, 15, 0}}) {
    EXPECT_NEAR(eng::deltaAngle(c.from, c.to), c.turn, 1e-4f) << c.from << " to " << c.to;
    // The result is not wrapped into 0 to 360: halfway from 350 to 10 is 360, and halfway from 720
    // to 5 is 722.5.
    EXPECT_NEAR(eng::lerpAngle(c.from, c.to, 0.5f), c.from + 0.5f * c.turn, 1e-4f);
  }
}

}  // namespace
