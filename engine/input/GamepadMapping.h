#pragma once
// A gamepad in the common layout (SDL's game controller and the browser's standard mapping
// agree on it) presses the same keys as the keyboard, and its left stick drives the
// "Horizontal" axis: A taps (space, which dives in play), B goes back, X sprints (W), Y dives
// (space too), the shoulders juke (Q, E), the triggers spin (Z, C). The right stick flicks
// (StickFlick).
#include <cstdint>

#include "engine/input/InputTypes.h"

namespace eng {

enum class PadButton : std::uint8_t {
  South, East, West, North,      // A, B, X, Y on most pads
  LeftShoulder, RightShoulder,
  Back, Start,
  DpadUp, DpadDown, DpadLeft, DpadRight,
  LeftTrigger, RightTrigger,     // analog on most pads: see triggerHeld
  Count
};

// The key a pad button presses (Unknown: none).
Key keyForPadButton(PadButton button);

// A stick deflection in -1..1 with a dead zone around the centre, rescaled so that full
// deflection is still reached just past the dead zone.
inline constexpr float kStickDeadZone = 0.2f;
float stickWithDeadZone(float deflection);

// An analog trigger (0..1) counts as pressed once pulled past half-way and as let go below
// a third, so a trigger resting near the middle does not chatter.
inline constexpr float kTriggerPress = 0.5f;
inline constexpr float kTriggerRelease = 0.33f;
bool triggerHeld(bool wasHeld, float pull);

}  // namespace eng
