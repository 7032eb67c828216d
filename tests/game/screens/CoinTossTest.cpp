// The coin toss: where a spinning coin comes to rest, which face that is, and what the
// opponent chooses when the user's call was wrong.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/backends/headless/Harness.h"
#include "engine/base/Random.h"
#include "engine/scene/Object.h"
#include "game/host/GameController.h"
#include "game/match/Stadium.h"
#include "game/screens/match/UIGuessCoin.h"

namespace {

using game::UIGuessCoin;
using Side = UIGuessCoin::TwoSide;
using State = UIGuessCoin::CoinState;

TEST(CoinToss, TheStoppingRunEndsOnAFaceAtLeastAnEighthOfATurnAway) {
  struct Case {
    float angle;
    float run;
  };
  // Any angle, however far below zero, is brought into [0, 360) first.
  const Case cases[] = {{30.0f, 210.0f}, {100.0f, 100.0f}, {0.0f, 180.0f},   {45.0f, 45.0f},    {44.0f, 224.0f},
                        {180.0f, 180.0f}, {359.0f, 179.0f}, {-30.0f, 150.0f}, {-1000.0f, 80.0f}, {-700.0f, 200.0f}, {-100000.5f, 79.5f}};
  for (const Case& c : cases) {
    const float run = UIGuessCoin::stoppingRun(c.angle);
    EXPECT_NEAR(run, c.run, 1e-2f) << "from " << c.angle;
    EXPECT_GE(run, 45.0f);
    // Turning the negative way by the run lands on a face.
    EXPECT_NEAR(std::remainder(c.angle - run, 180.0f), 0.0f, 1e-2f) << "from " << c.angle;
  }
}

TEST(CoinToss, TheBallIsUpStrictlyBetweenAQuarterAndThreeQuartersOfATurn) {
  EXPECT_EQ(UIGuessCoin::faceFor(0.0f), Side::HELMET);
  EXPECT_EQ(UIGuessCoin::faceFor(90.0f), Side::HELMET);
  EXPECT_EQ(UIGuessCoin::faceFor(90.5f), Side::FOOTBALL);
  EXPECT_EQ(UIGuessCoin::faceFor(180.0f), Side::FOOTBALL);
  EXPECT_EQ(UIGuessCoin::faceFor(270.0f), Side::HELMET);
  EXPECT_EQ(UIGuessCoin::faceFor(-180.0f), Side::FOOTBALL);
  EXPECT_EQ(UIGuessCoin::faceFor(-725.0f), Side::HELMET);
}

// A whole spin from the call: up to top speed, a moment there, slowing, then the stopping
// run, all in frame time; it ends exactly on a face and says which.
TEST(CoinToss, ASpinSpeedsUpSlowsDownAndRestsOnTheFaceItReports) {
  for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
    eng::Random::seed(seed);
    UIGuessCoin::reset();
    const float start = UIGuessCoin::coinRotateAngle;
    EXPECT_EQ(start, std::floor(start));
    EXPECT_TRUE(start >= 0.0f && start < 360.0f);
    UIGuessCoin::coinState = State::ROTATING_SPEED_UP;
    UIGuessCoin::highSpeedTime = 1.0f;
    float topSpeed = 0.0f, seconds = 0.0f;
    bool stopped = false;
    EXPECT_FALSE(UIGuessCoin::spin(0.0f)) << "a frame that takes no time changes nothing";
    while (!stopped && seconds < 20.0f) {
      stopped = UIGuessCoin::spin(1.0f / 60.0f);
      seconds += 1.0f / 60.0f;
      topSpeed = std::max(topSpeed, UIGuessCoin::currentSpeed);
      EXPECT_TRUE(UIGuessCoin::coinRotateAngle >= 0.0f && UIGuessCoin::coinRotateAngle < 360.0f);
    }
    ASSERT_TRUE(stopped) << "seed " << seed;
    EXPECT_EQ(UIGuessCoin::coinState, State::STOP);
    EXPECT_FLOAT_EQ(topSpeed, UIGuessCoin::rotateHighSpeed);
    // 0.6 s up, 1 s at the top, 2.1 s down to 240 degrees a second, then at most 2 s more.
    EXPECT_GT(seconds, 3.6f);
    EXPECT_LT(seconds, 6.0f);
    const float a = UIGuessCoin::coinRotateAngle;
    EXPECT_TRUE(a == 0.0f || a == 180.0f) << a;
    EXPECT_EQ(UIGuessCoin::rotateResult, UIGuessCoin::faceFor(a));
    EXPECT_FALSE(UIGuessCoin::spin(1.0f / 60.0f)) << "a coin at rest stays there";
    EXPECT_EQ(UIGuessCoin::coinRotateAngle, a);
  }
}

TEST(CoinToss, AfterALostCallTheOpponentTakesTheBallFourTimesInFive) {
  eng::Harness h;
  h.loadScene(0, [](eng::Scene&) {});
  auto* stadium = h.scene().createObject("Stadium")->addComponent<game::Stadium>();
  auto* coin = h.scene().createObject("UIGuessCoin")->addComponent<UIGuessCoin>();
  h.step();
  UIGuessCoin::selectResult = Side::HELMET;
  UIGuessCoin::rotateResult = Side::FOOTBALL;
  int attacks = 0;
  constexpr int kMatches = 400;
  for (int seed = 1; seed <= kMatches; ++seed) {
    eng::Random::seed(static_cast<std::uint64_t>(seed));
    stadium->guessResult = true;
    coin->showDialog(true);
    // The user kicks off (no first possession) when the opponent attacks.
    if (!stadium->guessResult) ++attacks;
  }
  EXPECT_NEAR(static_cast<double>(attacks) / kMatches, 0.8, 0.05);
  // Shown again, the choice already made stands.
  const bool chosen = stadium->guessResult;
  coin->showDialog(false);
  EXPECT_EQ(stadium->guessResult, chosen);
}

}  // namespace
