#pragma once
// Where screen pictures and texts land. Screen pixels have their origin at the bottom
// left. The layout is designed for 800 x 480 and scaled by (width / 800, height / 480).
#include "engine/base/Math.h"
#include "engine/base/Rect.h"

namespace eng {

class ScreenLayout {
 public:
  static constexpr float kDesignWidth = 800.0f;
  static constexpr float kDesignHeight = 480.0f;

  // (width / 800, height / 480) for a surface of that size; the current screen by default.
  static Vec2 designScale(int width, int height);
  static Vec2 designScale();

  // A picture's drawn rectangle in pixels inside `viewport` (pixels): its anchor is
  // `position` in fractions of the viewport, its size the pixel rectangle plus `scale`
  // times the viewport size, centred on the anchor for the scale part. A negative width or
  // height mirrors the picture.
  static Rect pictureRect(const Vec2& position, const Vec2& scale, const Rect& pixelInset, const Rect& viewport);
  // The whole screen as a viewport.
  static Rect screenViewport();
  // A camera's normalised viewport rectangle in pixels on a surface of the given size.
  static Rect viewportPixels(const Rect& normalizedViewport, int width, int height);
};

}  // namespace eng
