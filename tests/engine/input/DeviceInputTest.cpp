#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/input/DeviceTilt.h"
#include "engine/input/GamepadMapping.h"
#include "engine/input/TouchSlots.h"

namespace {

using eng::DeviceTilt;
using eng::Vec3;

void expectNear(const Vec3& got, const Vec3& want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
  EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
  EXPECT_NEAR(got.z, want.z, 1e-4f) << what;
}

TEST(DeviceTilt, ReadingsOfEitherKindGiveGravityInTheDevicesAxes) {
  constexpr float g = 9.80665f;
  // Poses: flat with the screen up, upright in portrait, right edge down, front edge up 30°.
  struct Pose {
    const char* name;
    Vec3 motion;       // accelerationIncludingGravity, m/s²
    float beta, gamma;  // the same pose as orientation angles
    Vec3 gravity;
  };
  const float s30 = std::sin(30.0f * eng::kDeg2Rad), c30 = std::cos(30.0f * eng::kDeg2Rad);
  const Pose poses[] = {
      {"flat", {0, 0, g}, 0, 0, {0, 0, -1}},
      {"upright", {0, g, 0}, 90, 0, {0, -1, 0}},
      {"right edge down", {-g, 0, 0}, 0, 90, {1, 0, 0}},
      {"front up 30", {0, g * s30, g * c30}, 30, 0, {0, -s30, -c30}},
  };
  for (const Pose& p : poses) {
    expectNear(eng::gravityFromMotion(p.motion), p.gravity, p.name);
    expectNear(eng::gravityFromOrientation(p.beta, p.gamma), p.gravity, p.name);
  }
}

TEST(DeviceTilt, TheScreensAngleTurnsDeviceAxesIntoScreenAxes) {
  // A phone held upright in landscape: gravity runs to the screen's bottom edge whichever way
  // it was turned. Turned anticlockwise (angle 90) the device's left edge is at the bottom.
  const struct {
    int angle;
    Vec3 device;
  } held[] = {{0, {0, -1, 0}}, {90, {-1, 0, 0}}, {180, {0, 1, 0}}, {270, {1, 0, 0}}, {-90, {1, 0, 0}}};
  for (const auto& h : held) expectNear(eng::toScreenAxes(h.device, h.angle), {0, -1, 0}, std::to_string(h.angle).c_str());
  // The right edge of the landscape screen dipped reads +x; the normal is untouched.
  expectNear(eng::toScreenAxes({0, -1, 0.5f}, 90), {1, 0, 0.5f}, "right edge down at 90");
  expectNear(eng::toScreenAxes({0, 1, 0.5f}, 270), {1, 0, 0.5f}, "right edge down at 270");
}

TEST(DeviceTilt, ASensorIsFoundByARealReadingAndMissedAfterASecondOfNone) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  DeviceTilt t;
  t.startWaiting(10.0);
  // What desktops send: empty events, all zeros or no numbers at all.
  t.motion({0, 0, 0}, 10.1);
  t.motion({static_cast<float>(nan), 0, 0}, 10.2);
  t.orientation(0, 0, 0, 10.3);
  t.update(10.9);
  EXPECT_EQ(t.sensor(), DeviceTilt::Sensor::Waiting);
  EXPECT_FALSE(t.takeReading());
  t.update(11.0);
  EXPECT_EQ(t.sensor(), DeviceTilt::Sensor::Missing);

  // Permission granted later (iOS asks in the first tap): the wait starts again and ends
  // with the first real reading, which is taken once.
  t.startWaiting(20.0);
  EXPECT_EQ(t.sensor(), DeviceTilt::Sensor::Waiting);
  t.setScreenAngle(90);
  t.motion({0, 9.80665f, 0}, 20.2);  // held upright in the device's portrait sense
  EXPECT_EQ(t.sensor(), DeviceTilt::Sensor::Present);
  const auto reading = t.takeReading();
  ASSERT_TRUE(reading);
  expectNear(*reading, {1, 0, 0}, "portrait-upright seen from a landscape screen");
  EXPECT_FALSE(t.takeReading());
  t.update(30.0);
  EXPECT_EQ(t.sensor(), DeviceTilt::Sensor::Present) << "a found sensor stays found";
  t.denied();
  EXPECT_EQ(t.sensor(), DeviceTilt::Sensor::Present);

  DeviceTilt refused;
  refused.startWaiting(0.0);
  refused.denied();
  EXPECT_EQ(refused.sensor(), DeviceTilt::Sensor::Missing);
}

TEST(DeviceTilt, OrientationAnglesStandInOnlyWhileMotionIsSilent) {
  DeviceTilt t;
  t.startWaiting(0.0);
  t.motion({0, 0, 9.80665f}, 1.0);
  t.orientation(10, 90, 0, 1.2);  // ignored: motion is fresh
  expectNear(*t.takeReading(), {0, 0, -1}, "motion");
  t.orientation(10, 90, 0, 1.6);  // motion silent for 0.6 s
  expectNear(*t.takeReading(), {0, -1, 0}, "orientation");

  DeviceTilt onlyAngles;
  onlyAngles.startWaiting(0.0);
  onlyAngles.orientation(0, 0, 90, 0.5);
  EXPECT_EQ(onlyAngles.sensor(), DeviceTilt::Sensor::Present);
  expectNear(*onlyAngles.takeReading(), {1, 0, 0}, "right edge down");
}

TEST(GamepadMapping, PadButtonsPressTheKeyboardsKeysAndTheStickHasADeadZone) {
  using eng::Key;
  using eng::PadButton;
  const std::pair<PadButton, Key> keys[] = {
      {PadButton::South, Key::Space}, {PadButton::East, Key::Escape}, {PadButton::West, Key::W},
      {PadButton::North, Key::Space}, {PadButton::LeftShoulder, Key::Q}, {PadButton::RightShoulder, Key::E},
      {PadButton::LeftTrigger, Key::Z}, {PadButton::RightTrigger, Key::C},
      {PadButton::Back, Key::Escape}, {PadButton::Start, Key::Return},  {PadButton::DpadLeft, Key::Left},
      {PadButton::DpadRight, Key::Right}, {PadButton::DpadUp, Key::Up}, {PadButton::DpadDown, Key::Down},
      {PadButton::Count, Key::Unknown}};
  for (const auto& [b, k] : keys) EXPECT_EQ(eng::keyForPadButton(b), k) << static_cast<int>(b);

  EXPECT_EQ(eng::stickWithDeadZone(0.19f), 0.0f);
  EXPECT_EQ(eng::stickWithDeadZone(-0.19f), 0.0f);
  EXPECT_FLOAT_EQ(eng::stickWithDeadZone(1.0f), 1.0f);
  EXPECT_FLOAT_EQ(eng::stickWithDeadZone(-1.5f), -1.0f) << "out-of-range deflection is clamped";
  EXPECT_NEAR(eng::stickWithDeadZone(0.6f), 0.5f, 1e-6f);
}

TEST(TouchSlots, TouchesTakeTheLowestFreeFingerNumberAndGiveItBack) {
  eng::TouchSlots slots;
  EXPECT_EQ(slots.acquire(90210), 0);
  EXPECT_EQ(slots.acquire(-5), 1);
  EXPECT_EQ(slots.acquire(90210), 0) << "a touch already down keeps its number";
  EXPECT_EQ(slots.find(-5), 1);
  EXPECT_EQ(slots.release(90210), 0);
  EXPECT_EQ(slots.find(90210), -1);
  EXPECT_EQ(slots.release(90210), -1);
  EXPECT_EQ(slots.acquire(7), 0) << "the freed number is reused first";
  for (int id = 100; id < 100 + eng::TouchSlots::kMaxTouches - 2; ++id) EXPECT_GE(slots.acquire(id), 2);
  EXPECT_EQ(slots.acquire(999), -1) << "every number is taken";
  slots.clear();
  EXPECT_EQ(slots.acquire(999), 0);
}

}  // namespace
