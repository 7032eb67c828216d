/*
 * Drives StickFlick, which turns pushes of a stick into a pointer drag starting at the middle of
 * the screen. Each step() takes the current stick position and appends at most one event in these
 * tests, so the growing list shows which frame caused what.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/StickFlick.h"

namespace {

using eng::InputEvent;
using eng::StickFlick;
using eng::Vec2;

const Vec2 kScreen{800.0f, 480.0f};

TEST(StickFlick, APushAndLetGoPressesTheMiddleFollowsTheStickOutAndLetsGoThere) {
  StickFlick flick;
  std::vector<InputEvent> out;
  flick.step({0.0f, 0.3f}, kScreen, false, out);  // resting in the play around the middle
  EXPECT_TRUE(out.empty());
  flick.step({0.0f, 1.0f}, kScreen, false, out);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].type, InputEvent::Type::MouseDown);
  EXPECT_EQ(out[0].position, Vec2(400.0f, 240.0f));
  flick.step({0.0f, 1.0f}, kScreen, false, out);  // the pointer goes out the next frame
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[1].type, InputEvent::Type::MouseMove);
  // The full push reaches a fraction of the screen height, kReach times 480, from the middle.
  EXPECT_NEAR(out[1].position.y, 240.0f + StickFlick::kReach * 480.0f, 1e-3f);
  flick.step({0.0f, 1.0f}, kScreen, false, out);  // held: nothing new
  EXPECT_EQ(out.size(), 2u);
  // 0.5 is more than the 0.4 that starts a press in the next test, yet it ends this one after a
  // full push.
  flick.step({0.0f, 0.5f}, kScreen, false, out);  // easing back lets go where it got to
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[2].type, InputEvent::Type::MouseUp);
  EXPECT_EQ(out[2].position, out[1].position);
  EXPECT_FALSE(flick.isPressed());
}

TEST(StickFlick, ASlowPushMovesThePointerOutFrameByFrameAndATouchScreenGetsATouch) {
  StickFlick flick;
  std::vector<InputEvent> out;
  // One event per push: 0.4 begins the touch, the three stronger pushes move it further left and
  // 0.2 ends it.
  for (float push : {0.4f, 0.6f, 0.8f, 1.0f, 0.2f}) flick.step({-push, 0.0f}, kScreen, true, out);
  ASSERT_EQ(out.size(), 5u);
  EXPECT_EQ(out[0].type, InputEvent::Type::TouchBegan);
  for (int i = 1; i < 4; ++i) {
    EXPECT_EQ(out[static_cast<std::size_t>(i)].type, InputEvent::Type::TouchMoved);
    EXPECT_LT(out[static_cast<std::size_t>(i)].position.x, out[static_cast<std::size_t>(i) - 1].position.x);
  }
  EXPECT_EQ(out[4].type, InputEvent::Type::TouchEnded);
  for (const InputEvent& e : out) EXPECT_EQ(e.fingerId, StickFlick::kFinger);
}

}  // namespace
