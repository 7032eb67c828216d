#pragma once
// The press that screens and the match states react to: the first touch going down on a
// touch device, mouse button 0 going down elsewhere, or the space bar (a tap in the middle of
// the screen). (The back key is game/ui/BackKey.)
#include <optional>

#include "engine/base/Math.h"

namespace game {

// Where the pointer went down this frame, in pixels (origin bottom left); nothing otherwise.
std::optional<eng::Vec2> pointerPressed();

}  // namespace game
