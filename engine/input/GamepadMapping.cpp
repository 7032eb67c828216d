/*
 * Translates pad buttons, stick deflection and trigger pull through three functions that keep no
 * state; the caller remembers whether a trigger was held.
 */
#include "engine/input/GamepadMapping.h"

#include <algorithm>
#include <cmath>

namespace eng {

// Space and Escape each come from two buttons, so the key alone does not tell which one was
// pressed.
Key keyForPadButton(PadButton b) {
  switch (b) {
    case PadButton::South: return Key::Space;          // tap / snap, and dive in play
    case PadButton::East: return Key::Escape;          // back
    case PadButton::West: return Key::W;               // sprint, held
    case PadButton::North: return Key::Space;          // dive
    case PadButton::LeftShoulder: return Key::Q;       // juke left
    case PadButton::RightShoulder: return Key::E;      // juke right
    case PadButton::LeftTrigger: return Key::Z;        // spin left
    case PadButton::RightTrigger: return Key::C;       // spin right
    case PadButton::Back: return Key::Escape;
    case PadButton::Start: return Key::Return;
    case PadButton::DpadUp: return Key::Up;
    case PadButton::DpadDown: return Key::Down;
    case PadButton::DpadLeft: return Key::Left;
    case PadButton::DpadRight: return Key::Right;
    case PadButton::Count: break;
  }
  return Key::Unknown;
}

float stickWithDeadZone(float v) {
  v = std::clamp(v, -1.0f, 1.0f);
  if (std::fabs(v) < kStickDeadZone) return 0.0f;
  // Measured from the edge of the dead zone so the output starts at 0 without a jump: 0.6 gives
  // 0.4 / 0.8 = 0.5.
  const float s = (std::fabs(v) - kStickDeadZone) / (1.0f - kStickDeadZone);
  return v < 0.0f ? -s : s;
}

// A pull of 0.4 keeps a held trigger held but does not press a released one.
bool triggerHeld(bool wasHeld, float pull) { return wasHeld ? pull >= kTriggerRelease : pull > kTriggerPress; }

}  // namespace eng
