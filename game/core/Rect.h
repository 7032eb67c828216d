#pragma once
// Field rectangles: x minimum, z minimum (called y), width along x and height along z;
// both ends count as inside. The same type the engine uses for screen rectangles.
#include "engine/base/Rect.h"

namespace game {

using Rect = eng::Rect;

}  // namespace game
