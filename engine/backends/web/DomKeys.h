#pragma once
// Browser keyboard events name the physical key (KeyboardEvent.code: "KeyA", "ArrowLeft",
// "Space" …), so the keys keep their place on any keyboard layout.
#include <string_view>

#include "engine/input/InputTypes.h"

namespace eng::web {

Key keyFromDomCode(std::string_view code);

}  // namespace eng::web
