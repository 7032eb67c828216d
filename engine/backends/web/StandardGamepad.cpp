/*
 * Translates the browser's standard button numbers into engine pad buttons without keeping state;
 * a number with no counterpart gives an empty result, which emitButton skips.
 */
#include "engine/backends/web/StandardGamepad.h"

namespace eng::web {

std::optional<PadButton> padButtonFromStandardIndex(int index) {
  switch (index) {
    case 0: return PadButton::South;
    case 1: return PadButton::East;
    case 2: return PadButton::West;
    case 3: return PadButton::North;
    case 4: return PadButton::LeftShoulder;
    case 5: return PadButton::RightShoulder;
    // The triggers arrive as ordinary buttons, so they need no threshold on this path.
    case 6: return PadButton::LeftTrigger;
    case 7: return PadButton::RightTrigger;
    case 8: return PadButton::Back;
    case 9: return PadButton::Start;
    case 12: return PadButton::DpadUp;
    case 13: return PadButton::DpadDown;
    case 14: return PadButton::DpadLeft;
    case 15: return PadButton::DpadRight;
    default: return std::nullopt;  // 10, 11 stick presses; 16 home
  }
}

}  // namespace eng::web
