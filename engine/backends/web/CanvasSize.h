#pragma once
// The canvas fills the page; its drawing buffer follows the page's size in CSS pixels times
// the device pixel ratio, capped, because phones have ratios of 3 and more and a frame at
// full density costs far more than it shows.
#include "engine/base/Math.h"

namespace eng::web {

struct BufferSize {
  int width = 0;
  int height = 0;
  bool operator==(const BufferSize&) const = default;
};

inline constexpr double kMaxPixelRatio = 2.0;
// No more pixels than a 1920 x 1080 screen, whatever the ratio.
inline constexpr double kMaxBufferPixels = 1920.0 * 1080.0;

// The drawing buffer for a canvas of `cssWidth` x `cssHeight` CSS pixels at `pixelRatio`;
// never smaller than 1 x 1.
BufferSize drawingBufferFor(double cssWidth, double cssHeight, double pixelRatio);

// A point in CSS pixels from the canvas's top left as engine pixels (origin bottom left).
Vec2 canvasToPixels(double cssX, double cssY, double cssWidth, double cssHeight, BufferSize buffer);

}  // namespace eng::web
