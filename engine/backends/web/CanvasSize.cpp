/*
 * Sizes the drawing buffer from the page and maps page points into it with y flipped; neither
 * function keeps state.
 */
#include "engine/backends/web/CanvasSize.h"

#include <algorithm>
#include <cmath>

namespace eng::web {

BufferSize drawingBufferFor(double cssWidth, double cssHeight, double pixelRatio) {
  const double w = std::isfinite(cssWidth) ? std::max(cssWidth, 1.0) : 1.0;
  const double h = std::isfinite(cssHeight) ? std::max(cssHeight, 1.0) : 1.0;
  double ratio = std::isfinite(pixelRatio) && pixelRatio > 0.0 ? std::min(pixelRatio, kMaxPixelRatio) : 1.0;
  // The square root scales both sides alike, keeping the shape: 1920 x 1080 at ratio 2 has four
  // times the allowed pixels, so the ratio drops to 1.
  if (w * h * ratio * ratio > kMaxBufferPixels) ratio = std::sqrt(kMaxBufferPixels / (w * h));
  return {std::max(1, static_cast<int>(std::lround(w * ratio))), std::max(1, static_cast<int>(std::lround(h * ratio)))};
}

Vec2 canvasToPixels(double cssX, double cssY, double cssWidth, double cssHeight, BufferSize buffer) {
  const double sx = cssWidth > 0.0 ? buffer.width / cssWidth : 1.0;
  const double sy = cssHeight > 0.0 ? buffer.height / cssHeight : 1.0;
  return {static_cast<float>(cssX * sx), static_cast<float>(buffer.height - cssY * sy)};
}

}  // namespace eng::web
