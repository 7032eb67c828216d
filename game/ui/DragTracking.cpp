/*
 * Converts pixel positions and movements into the window sizes, screen fractions and per-second
 * speeds that drag handling needs.
 */
#include "game/ui/DragTracking.h"

#include "engine/base/Screen.h"
#include "engine/render/Camera.h"

namespace game {

eng::Vec2 windowSize(const eng::Ref<eng::Camera>& camera) {
  if (const eng::Camera* c = camera.get()) {
    const eng::Rect r = c->pixelRect();
    return {r.width, r.height};
  }
  return {static_cast<float>(eng::Screen::width()), static_cast<float>(eng::Screen::height())};
}

// On a screen 800 pixels wide, x = 200 becomes 0.25; points off the screen are not clamped.
eng::Vec2 toScreenFraction(const eng::Vec2& p) {
  return {p.x / static_cast<float>(eng::Screen::width()), p.y / static_cast<float>(eng::Screen::height())};
}

void pushSpeed(FloatQueue& speeds, float movement, float deltaTime) {
  if (deltaTime > 0.0f) speeds.updateQueue(movement / deltaTime);
}

}  // namespace game
