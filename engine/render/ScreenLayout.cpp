/*
 * Converts between fractions of a screen or viewport and pixels, using plain arithmetic with no
 * stored state.
 */
#include "engine/render/ScreenLayout.h"

#include "engine/base/Screen.h"

namespace eng {

Vec2 ScreenLayout::designScale(int width, int height) {
  return {static_cast<float>(width) / kDesignWidth, static_cast<float>(height) / kDesignHeight};
}

Vec2 ScreenLayout::designScale() { return designScale(Screen::width(), Screen::height()); }

// The scale part is centred on the anchor, while the inset is added as it is. In an 800 x 480
// viewport at the origin, x position 0.5, x scale 0.5 and an inset with x -32 and width 64 give x
// = 200 - 32 = 168 and width = 64 + 400 = 464.
Rect ScreenLayout::pictureRect(const Vec2& position, const Vec2& scale, const Rect& inset, const Rect& viewport) {
  Rect r;
  r.x = viewport.x + (position.x - scale.x * 0.5f) * viewport.width + inset.x;
  r.y = viewport.y + (position.y - scale.y * 0.5f) * viewport.height + inset.y;
  r.width = inset.width + scale.x * viewport.width;
  r.height = inset.height + scale.y * viewport.height;
  return r;
}

Rect ScreenLayout::screenViewport() {
  return Rect{0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

Rect ScreenLayout::viewportPixels(const Rect& n, int width, int height) {
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  return Rect{n.x * w, n.y * h, n.width * w, n.height * h};
}

}  // namespace eng
