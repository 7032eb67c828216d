#include "content/teams/Canvas.h"

#include <algorithm>
#include <cmath>

namespace content {

PixelImage blankImage(int width, int height, Rgba fill) {
  PixelImage image;
  image.width = std::max(0, width);
  image.height = std::max(0, height);
  image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
  for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
    image.rgba[i] = fill.r;
    image.rgba[i + 1] = fill.g;
    image.rgba[i + 2] = fill.b;
    image.rgba[i + 3] = fill.a;
  }
  return image;
}

void blendPixel(PixelImage& image, int x, int y, Rgba colour, float coverage) {
  if (x < 0 || y < 0 || x >= image.width || y >= image.height) return;
  const float srcA = std::clamp(coverage, 0.0f, 1.0f) * colour.a / 255.0f;
  if (srcA <= 0.0f) return;
  std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
  const float dstA = p[3] / 255.0f;
  const float outA = srcA + dstA * (1.0f - srcA);
  // Too faint to leave a mark: keep the pixel as it was (also its colour under alpha 0).
  if (std::lround(outA * 255.0f) == std::lround(dstA * 255.0f) && p[3] == 0) return;
  auto mix = [&](std::uint8_t src, std::uint8_t dst) {
    const float v = (src * srcA + dst * dstA * (1.0f - srcA)) / outA;
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f)));
  };
  p[0] = mix(colour.r, p[0]);
  p[1] = mix(colour.g, p[1]);
  p[2] = mix(colour.b, p[2]);
  p[3] = static_cast<std::uint8_t>(std::lround(outA * 255.0f));
}

void fillShape(PixelImage& image, Rgba colour, const DistanceFn& shape, const DistanceFn& clip) {
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const float px = x + 0.5f, py = y + 0.5f;
      float d = shape(px, py);
      if (clip) d = std::max(d, clip(px, py));
      // One pixel of soft edge.
      blendPixel(image, x, y, colour, std::clamp(0.5f - d, 0.0f, 1.0f));
    }
  }
}

float lightness(Rgb8 c) { return (0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b) / 255.0f; }

float circleDistance(float x, float y, float cx, float cy, float radius) { return std::hypot(x - cx, y - cy) - radius; }

float boxDistance(float x, float y, float cx, float cy, float halfWidth, float halfHeight, float corner) {
  const float qx = std::abs(x - cx) - halfWidth + corner, qy = std::abs(y - cy) - halfHeight + corner;
  return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - corner;
}

float hexagonDistance(float x, float y, float cx, float cy, float radius) {
  // Pointy top; the distance to the nearest of its three pairs of sides.
  const float px = std::abs(x - cx), py = std::abs(y - cy);
  const float apothem = radius * 0.8660254f;
  return std::max(px - apothem, (px * 0.5f + py * 0.8660254f) - apothem);
}

float shieldDistance(float x, float y, float cx, float cy, float halfWidth, float halfHeight) {
  // A convex pentagon, so the farthest of its edge lines gives the distance (exact on the
  // edges, which is all the anti-aliasing and insets need).
  const float top = cy - halfHeight, shoulder = cy + halfHeight * 0.2f, tip = cy + halfHeight;
  const float px = std::abs(x - cx);
  const float slope = halfWidth / (tip - shoulder);
  const float lower = (px + (y - shoulder) * slope - halfWidth) / std::sqrt(1.0f + slope * slope);
  return std::max({top - y, px - halfWidth, lower});
}

}  // namespace content
