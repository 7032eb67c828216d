/*
 * Scripts key, stick and touch events for given frames through the headless harness, then steps to
 * those frames and reads the static Input queries. The frame numbers matter, as an edge such as
 * getKeyDown() holds for a single frame.
 */
#include <gtest/gtest.h>

#include "engine/backends/headless/Harness.h"
#include "engine/input/Input.h"

namespace {

TEST(InputState, KeyEdgesLastOneFrameAndTheAxisFollowsKeysAndStick) {
  eng::Harness h;
  // D goes down on frame 2 and is held for three frames, 2 to 4, so its release shows on frame 5.
  h.input().keyPress(2, eng::Key::D, 3).axis(6, -0.5f);
  h.step();
  EXPECT_FALSE(eng::Input::getKey(eng::Key::D));
  h.step();  // frame 2
  EXPECT_TRUE(eng::Input::getKeyDown(eng::Key::D));
  EXPECT_TRUE(eng::Input::getKey(eng::Key::D));
  EXPECT_FLOAT_EQ(eng::Input::getAxis("Horizontal"), 1.0f);
  h.step();  // frame 3
  EXPECT_FALSE(eng::Input::getKeyDown(eng::Key::D));
  EXPECT_TRUE(eng::Input::getKey(eng::Key::D));
  h.step(2);  // frame 5: released
  EXPECT_TRUE(eng::Input::getKeyUp(eng::Key::D));
  EXPECT_FALSE(eng::Input::getKey(eng::Key::D));
  h.step();  // frame 6: stick only
  EXPECT_FLOAT_EQ(eng::Input::getAxis("Horizontal"), -0.5f);
  EXPECT_FLOAT_EQ(eng::Input::getAxis("Vertical"), 0.0f);
}

TEST(InputState, TouchesGoThroughTheirPhasesAndLeaveAfterEnding) {
  eng::Harness h;
  // The 60 pixels are covered in two moves of 30 on frames 2 and 3. The touch ends on frame 4 and
  // is gone on frame 5.
  h.input().swipe(1, {100, 100}, {160, 100}, 2);
  h.step();
  ASSERT_EQ(eng::Input::touchCount(), 1);
  EXPECT_EQ(eng::Input::getTouch(0).phase, eng::TouchPhase::Began);
  EXPECT_TRUE(eng::Input::getMouseButtonDown(0));
  h.step();
  EXPECT_EQ(eng::Input::getTouch(0).phase, eng::TouchPhase::Moved);
  EXPECT_FLOAT_EQ(eng::Input::getTouch(0).deltaPosition.x, 30.0f);
  h.step(2);
  ASSERT_EQ(eng::Input::touchCount(), 1);
  EXPECT_EQ(eng::Input::getTouch(0).phase, eng::TouchPhase::Ended);
  EXPECT_TRUE(eng::Input::getMouseButtonUp(0));
  h.step();
  EXPECT_EQ(eng::Input::touchCount(), 0);
}

}  // namespace
