#pragma once
// What the carousel, the swipers and the vertical list share about following a finger:
// the size of the window they move in, and speeds taken as movement over frame time.
#include "engine/base/Math.h"
#include "engine/scene/Ref.h"
#include "game/core/FloatQueue.h"

namespace eng {
class Camera;
}

namespace game {

// The camera's window in pixels, or the whole screen without a camera.
eng::Vec2 windowSize(const eng::Ref<eng::Camera>& camera);
// A point in pixels as fractions of the screen.
eng::Vec2 toScreenFraction(const eng::Vec2& pixels);
// Adds movement / frame time to the speeds; a frame that took no time adds nothing, so no
// infinity ever reaches a position.
void pushSpeed(FloatQueue& speeds, float movement, float deltaTime);

}  // namespace game
