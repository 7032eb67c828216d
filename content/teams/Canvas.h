#pragma once
// Drawing on a PixelImage: shapes given as signed distances (negative inside, in pixels),
// so every edge is anti-aliased, and "over" blending.
#include <cstdint>
#include <functional>

#include "content/teams/PixelImage.h"
#include "content/teams/TeamData.h"

namespace content {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

inline Rgba rgba(Rgb8 c, std::uint8_t alpha = 255) { return {c.r, c.g, c.b, alpha}; }

// A new image of the given size, every pixel `fill`.
PixelImage blankImage(int width, int height, Rgba fill = {0, 0, 0, 0});

// Lays `colour` over pixel (x, y) with the given coverage 0..1; outside the image it does
// nothing.
void blendPixel(PixelImage& image, int x, int y, Rgba colour, float coverage);

// Signed distance in pixels from a pixel centre to a shape's edge.
using DistanceFn = std::function<float(float x, float y)>;
// Fills the shape, optionally clipped by a second one (drawn only where both are inside).
void fillShape(PixelImage& image, Rgba colour, const DistanceFn& shape, const DistanceFn& clip = nullptr);

// Perceived lightness 0..1 (for picking a dark or light outline).
float lightness(Rgb8 c);

// Distances to a few shapes, centred at (cx, cy).
float circleDistance(float x, float y, float cx, float cy, float radius);
float boxDistance(float x, float y, float cx, float cy, float halfWidth, float halfHeight, float corner = 0.0f);
float hexagonDistance(float x, float y, float cx, float cy, float radius);
// A heater shield: flat top, straight sides, a point at the bottom.
float shieldDistance(float x, float y, float cx, float cy, float halfWidth, float halfHeight);

}  // namespace content
