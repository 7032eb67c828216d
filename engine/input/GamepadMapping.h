#pragma once
// A gamepad in the common layout (SDL's game controller and the browser's standard mapping
// agree on it) presses the same keys as the keyboard, and its left stick drives the
// "Horizontal" axis.
#include <cstdint>

#include "engine/input/InputTypes.h"

namespace eng {

enum class PadButton : std::uint8_t {
  South, East, West, North,      // A, B, X, Y on most pads
  LeftShoulder, RightShoulder,
  Back, Start,
  DpadUp, DpadDown, DpadLeft, DpadRight,
  Count
};

// The key a pad button presses (Unknown: none).
Key keyForPadButton(PadButton button);

// A stick deflection in -1..1 with a dead zone around the centre, rescaled so that full
// deflection is still reached just past the dead zone.
inline constexpr float kStickDeadZone = 0.2f;
float stickWithDeadZone(float deflection);

}  // namespace eng
