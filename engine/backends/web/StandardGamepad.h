#pragma once
// The browser's Gamepad API in its "standard" mapping: button and axis numbers of the common
// pad layout.
#include <optional>

#include "engine/input/GamepadMapping.h"

namespace eng::web {

inline constexpr int kStandardLeftStickX = 0;

// The pad button at `index` of the standard mapping; nothing for triggers, stick presses,
// the home button and numbers past them.
std::optional<PadButton> padButtonFromStandardIndex(int index);

}  // namespace eng::web
