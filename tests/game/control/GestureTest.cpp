/*
 * Feeds scripted touches and mouse drags to a gesture and checks the flick it makes of them. The
 * harness delivers the events frame by frame, a small component polls the gesture in each update,
 * and the tests then read its type, speed, direction and samples. A flick is classified when the
 * pointer is lifted and stays stored until it is consumed or the next touch begins, so the tests
 * step past the lift before they look.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/backends/headless/Harness.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/control/Gesture.h"

namespace {

using eng::InputEvent;
using eng::Vec2;
using game::Gesture;
using game::GestureType;

// An owner that polls its gesture every frame, as the user's role does.
struct GestureReader : eng::Component {
  Gesture gesture;
  void onUpdate(float) override { gesture.updateInput(); }
};

// Each case runs on a touch device (the first touch) and on the desktop (the mouse); the
// scripted swipes and taps send both.
struct GestureFixture : ::testing::TestWithParam<bool> {
  eng::Harness h;  // 1/60 s frames
  GestureReader* reader = nullptr;

  void SetUp() override {
    h.engine().input().setTouchSupported(GetParam());
    reader = h.scene().createObject("reader")->addComponent<GestureReader>();
  }
  Gesture& gesture() { return reader->gesture; }
  // A finger drawn from `from` to `to` over `moveFrames` frames, then lifted.
  void swipe(Vec2 from, Vec2 to, std::uint64_t moveFrames) {
    // The script starts on the next frame to run. One frame for the touch-down, moveFrames of
    // movement and one for the lift make the moveFrames + 2 steps.
    const std::uint64_t start = h.engine().framesRun() + 1;
    h.input().swipe(start, from, to, moveFrames);
    h.step(moveFrames + 2);
  }
};

struct FlickCase {
  const char* what;
  Vec2 move;
  std::uint64_t frames;
  GestureType expected;
};

TEST_P(GestureFixture, FlicksAreClassifiedByTheFourDiagonalSectors) {
  // The sectors are cut along the diagonals, so the larger component decides: (40, -30) is RIGHT.
  // On the two upper diagonals neither neighbour wins and DOWN is expected. The limits are tested
  // close by: 10.5 px counts and 9.9 px does not, and 126 frames are 2.1 s.
  const FlickCase cases[] = {
      {"10.5 px up", {0.0f, 10.5f}, 6, GestureType::UP},
      {"down", {3.0f, -40.0f}, 6, GestureType::DOWN},
      {"left", {-40.0f, 12.0f}, 6, GestureType::LEFT},
      {"right", {40.0f, -30.0f}, 6, GestureType::RIGHT},
      {"exactly up-right", {30.0f, 30.0f}, 6, GestureType::DOWN},
      {"exactly up-left", {-30.0f, 30.0f}, 6, GestureType::DOWN},
      {"shorter than 10 px", {0.0f, 9.9f}, 6, GestureType::Null},
      {"more than 2 s of moving", {0.0f, 200.0f}, 126, GestureType::Null},
  };
  for (const FlickCase& c : cases) {
    SCOPED_TRACE(c.what);
    swipe({400.0f, 200.0f}, Vec2(400.0f, 200.0f) + c.move, c.frames);
    EXPECT_EQ(gesture().type, c.expected) << game::gestureTypeName(gesture().type);
    EXPECT_FALSE(gesture().hasStartUpdate);
    // Cleared by hand, so that a Null expected by the next case cannot depend on what this one
    // left behind.
    gesture().type = GestureType::Null;
  }
}

TEST_P(GestureFixture, AFlickUpGivesItsDirectionSpeedAndNormalisedSamples) {
  swipe({400.0f, 200.0f}, {400.0f, 210.5f}, 6);  // 0.1 s of move frames
  ASSERT_EQ(gesture().type, GestureType::UP);
  EXPECT_NEAR(gesture().getFlickDirection().x, 0.0f, 1e-6f);
  EXPECT_NEAR(gesture().getFlickDirection().y, 1.0f, 1e-6f);
  // 10.5 px in 0.1 s. The touch-down and lift frames add no time, so six move frames are counted
  // out of the eight that ran.
  EXPECT_NEAR(gesture().getFlickSpeed(), 105.0f, 0.01f);
  EXPECT_NEAR(gesture().timeCounter, 0.1f, 1e-5f);
  ASSERT_EQ(gesture().points.size(), 7u);  // the touch-down and six moves
  // Samples are stored as fractions of the 800 by 480 screen, while speed and startPos stay in
  // pixels.
  EXPECT_NEAR(gesture().points.front().x, 0.5f, 1e-6f);
  EXPECT_NEAR(gesture().points.front().y, 200.0f / 480.0f, 1e-6f);
  EXPECT_NEAR(gesture().points.back().y, 210.5f / 480.0f, 1e-6f);
  EXPECT_EQ(gesture().directionCount[0], 6);
}

TEST_P(GestureFixture, ATapIsNoFlick) {
  h.input().tap(2, {300.0f, 300.0f}, 5);
  h.step(8);
  EXPECT_EQ(gesture().type, GestureType::Null);
  EXPECT_FALSE(gesture().hasStartUpdate);
  // The touch-down is the one sample; frames in which the pointer is held still add none.
  EXPECT_EQ(gesture().points.size(), 1u);
}

TEST_P(GestureFixture, AFlickIsConsumedOnlyByItsOwnType) {
  swipe({400.0f, 100.0f}, {400.0f, 300.0f}, 6);
  // Asking for the wrong type leaves the flick in place, so several readers can ask in turn. The
  // matching question takes it, and a second one gets false.
  EXPECT_FALSE(gesture().isType(GestureType::DOWN));
  EXPECT_EQ(gesture().type, GestureType::UP);
  EXPECT_TRUE(gesture().isType(GestureType::UP));
  EXPECT_FALSE(gesture().isType(GestureType::UP));
}

TEST_P(GestureFixture, TheNextTouchClearsAnUnreadFlick) {
  swipe({400.0f, 100.0f}, {400.0f, 300.0f}, 6);
  ASSERT_EQ(gesture().type, GestureType::UP);
  h.input().tap(h.engine().framesRun() + 1, {100.0f, 100.0f}, 3);
  // A single step runs just the touch-down frame: the old flick is gone while the new touch is
  // still held.
  h.step(1);
  EXPECT_EQ(gesture().type, GestureType::Null);
  EXPECT_TRUE(gesture().hasStartUpdate);
}

TEST_P(GestureFixture, AFlickWithNoMoveFrameIsInfinitelyFast) {
  const Vec2 from{200.0f, 200.0f}, to{260.0f, 210.0f};
  // Down and up come on consecutive frames with no move between them, so no time is counted and
  // the 60.8 px are divided by zero. The direction still comes from the two end points: 60 / 60.8
  // is about 0.986. Touch and mouse events are both sent to serve either parameter.
  h.input()
      .at(2, InputEvent::touch(InputEvent::Type::TouchBegan, 0, from))
      .at(2, InputEvent::mouseDown(0, from))
      .at(3, InputEvent::touch(InputEvent::Type::TouchEnded, 0, to))
      .at(3, InputEvent::mouseUp(0, to));
  h.step(4);
  EXPECT_EQ(gesture().type, GestureType::RIGHT);
  EXPECT_EQ(gesture().timeCounter, 0.0f);
  EXPECT_EQ(gesture().getFlickSpeed(), std::numeric_limits<float>::infinity());
  EXPECT_GT(gesture().getFlickDirection().x, 0.98f);
}

TEST_P(GestureFixture, PollingStartedMidTouchStartsTheFlickThere) {
  // The touch begins while the reader is off, so the gesture never sees the touch-down. Its first
  // poll comes on frame 12 at y = 200 and becomes the start; frames 13 to 22 supply the ten moves,
  // and the lift is on frame 23.
  reader->setEnabled(false);
  h.input().swipe(2, {400.0f, 100.0f}, {400.0f, 300.0f}, 20);  // 10 px a frame
  h.step(11);  // the pointer is at y = 190 after frame 11
  reader->setEnabled(true);
  h.step(12);
  ASSERT_EQ(gesture().type, GestureType::UP);
  EXPECT_NEAR(gesture().startPos.y, 200.0f, 1e-3f);
  // 100 px over the ten move frames polled after the first (which restarts the flick).
  EXPECT_NEAR(gesture().getFlickSpeed(), 100.0f / (10.0f / 60.0f), 0.5f);
  EXPECT_EQ(gesture().directionCount[0], 10);
}

// The parameter goes to setTouchSupported in SetUp, so true runs a test by touch and false by
// mouse.
INSTANTIATE_TEST_SUITE_P(Pointer, GestureFixture, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Touch" : "Mouse"; });

TEST(GestureDevice, ATouchDeviceFollowsTheFingerAndNotTheMouse) {
  eng::Harness h;
  h.engine().input().setTouchSupported(true);
  auto* reader = h.scene().createObject("reader")->addComponent<GestureReader>();
  h.input().mouseClick(2, {100.0f, 100.0f}, 8);
  // The held mouse climbs from y = 160 to 280, far enough for an upward flick if it were followed.
  // No sample at all shows that the gesture never started.
  for (std::uint64_t f = 3; f < 10; ++f) h.input().at(f, InputEvent::mouseMove({100.0f, 100.0f + 20.0f * static_cast<float>(f)}));
  h.step(12);
  EXPECT_EQ(reader->gesture.type, GestureType::Null);
  EXPECT_FALSE(reader->gesture.hasStartUpdate);
  EXPECT_EQ(reader->gesture.points.size(), 0u);
}

}  // namespace
