#pragma once
// The drawing tools the screens' pictures are made with: a cache that makes each picture
// once, colour mixing, gradient fills, rounded and polygonal shapes, the house plate with
// its rim and highlight, the icons, and words drawn to fit.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/teams/Canvas.h"
#include "content/ui/UiArt.h"
#include "engine/base/Math.h"
#include "engine/render/Texture.h"

namespace content {
class TextRaster;
}

namespace content::ui {

// Pictures are drawn at twice their layout size.
inline constexpr int kDetail = 2;

// The one font the pictures' words are drawn with.
const TextRaster& letters();
std::shared_ptr<eng::Texture> toTexture(PixelImage image, const std::string& name);
// The picture of this name, made by `make` the first time and kept for the process.
std::shared_ptr<eng::Texture> cached(const std::string& name, const std::function<PixelImage()>& make);

Rgba lerp(Rgba a, Rgba b, float t);
Rgba withAlpha(Rgba c, std::uint8_t a);
// Fills a shape with a colour running from `top` to `bottom` between rows `from` and `to`
// (the whole image when `to` is negative).
void fillGradient(PixelImage& image, Rgba top, Rgba bottom, const DistanceFn& shape, float from = 0.0f, float to = -1.0f);

DistanceFn roundedBox(float w, float h, float inset, float corner);
DistanceFn circle(float cx, float cy, float r);
// A convex polygon from its corners, in either turning direction.
DistanceFn polygon(std::vector<eng::Vec2> corners);
// A stroke from a to b with round ends, `radius` thick on each side.
DistanceFn segment(eng::Vec2 a, eng::Vec2 b, float radius);

struct Shades {
  Rgba top, bottom, rim;
};
Shades shadesOf(ButtonStyle style);
// A plate in any rounded shape: dark outline, coloured rim, gradient body, and a soft
// highlight over the upper half (a pressed plate is darker, lit from below, no highlight).
void drawPlate(PixelImage& image, const Shades& s, bool pressed, const std::function<DistanceFn(float inset)>& shape);
void drawIcon(PixelImage& image, Icon icon, Rgba colour);
// A word centred on the image, as large as `heightShare` of its height allows.
void drawWord(PixelImage& image, const std::string& word, Rgba fill, Rgba outline, float heightShare, float outlineWidth);

}  // namespace content::ui
