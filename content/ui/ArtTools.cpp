/*
 * Paints button plates, icons and words into pixel images and turns finished images into textures.
 * A shape is a function from a point to its signed distance in pixels, negative inside, and the
 * fills turn that distance into coverage. roundedBox, circle, polygon and segment make such
 * functions, and taking the maximum of two keeps only the part they share. Later fills lie over
 * earlier ones, so the drawing order matters. Images asked for through cached are kept as one
 * texture per name.
 */
#include "content/ui/ArtTools.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "content/teams/TextRaster.h"
#include "content/ui/UiPalette.h"

namespace content::ui {

const TextRaster& letters() {
  static const TextRaster raster;
  return raster;
}

std::shared_ptr<eng::Texture> toTexture(PixelImage image, const std::string& name) {
  auto texture = std::make_shared<eng::Texture>();
  texture->setName(name);
  // If the pixels are refused the caller still gets a texture, fully transparent and under the
  // same name.
  if (!texture->setPixels(image.width, image.height, std::move(image.rgba))) return eng::Texture::solid(eng::Vec4(0.0f), name);
  return texture;
}

// The name alone decides a hit: a second call with the same name gets the first picture, and its
// make never runs. Entries are not removed, so a transparent fallback from toTexture is kept like
// any other texture.
std::shared_ptr<eng::Texture> cached(const std::string& name, const std::function<PixelImage()>& make) {
  static std::map<std::string, std::shared_ptr<eng::Texture>> cache;
  auto it = cache.find(name);
  if (it != cache.end()) return it->second;
  auto texture = toTexture(make(), name);
  cache.emplace(name, texture);
  return texture;
}

Rgba lerp(Rgba a, Rgba b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  // The difference is taken as int, so a falling channel works too: 200 to 100 at 0.25 gives 175.
  // The clamp above keeps the result between the two ends, and so within a byte.
  auto mix = [t](std::uint8_t x, std::uint8_t y) { return static_cast<std::uint8_t>(std::lround(x + (y - x) * t)); };
  return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

Rgba withAlpha(Rgba c, std::uint8_t a) { return {c.r, c.g, c.b, a}; }

// Fills a shape with a colour running from `top` to `bottom` down the image.
void fillGradient(PixelImage& image, Rgba top, Rgba bottom, const DistanceFn& shape, float from, float to) {
  if (to < 0.0f) to = static_cast<float>(image.height);
  for (int y = 0; y < image.height; ++y) {
    // Rows are sampled at their middle: from 0 to 100, row 24 gives 0.245. Beyond either end
    // lerp's clamp holds the end colour, and the floor of 1 avoids dividing by zero.
    const Rgba c = lerp(top, bottom, (static_cast<float>(y) + 0.5f - from) / std::max(1.0f, to - from));
    for (int x = 0; x < image.width; ++x) {
      const float d = shape(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      // Coverage is 1 from half a pixel inside the edge, 0.5 on it and 0 from half a pixel
      // outside, which smooths the outline.
      blendPixel(image, x, y, c, std::clamp(0.5f - d, 0.0f, 1.0f));
    }
  }
}

DistanceFn roundedBox(float w, float h, float inset, float corner) {
  // The corner shrinks with the sides, so nested boxes keep an even gap: 520 x 150 with corner 20
  // and inset 6 has half sizes 254 and 69 and corner 14.
  return [=](float x, float y) { return boxDistance(x, y, w * 0.5f, h * 0.5f, w * 0.5f - inset, h * 0.5f - inset, std::max(0.0f, corner - inset)); };
}

DistanceFn circle(float cx, float cy, float r) {
  return [=](float x, float y) { return circleDistance(x, y, cx, cy, r); };
}

// A convex polygon from its corners, in either turning direction.
DistanceFn polygon(std::vector<eng::Vec2> corners) {
  // Sums to twice the signed area, whose sign tells the turning direction. (0,0), (10,0), (10,10)
  // give 100, so outward is 1 and the first edge's normal is (0,-1), away from the body.
  float area = 0.0f;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const eng::Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
    area += a.x * b.y - b.x * a.y;
  }
  const float outward = area > 0.0f ? 1.0f : -1.0f;
  return [corners = std::move(corners), outward](float x, float y) {
    // The largest distance to an edge line wins, so a point is inside only when it lies behind
    // every edge; a dent in the outline would be lost. Neighbouring corners must differ, because
    // an edge of no length has no normal.
    float d = -1e9f;
    for (std::size_t i = 0; i < corners.size(); ++i) {
      const eng::Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
      const eng::Vec2 edge = b - a;
      const eng::Vec2 normal = glm::normalize(eng::Vec2(edge.y, -edge.x)) * outward;
      d = std::max(d, glm::dot(eng::Vec2(x, y) - a, normal));
    }
    return d;
  };
}

DistanceFn segment(eng::Vec2 a, eng::Vec2 b, float radius) {
  return [=](float x, float y) {
    const eng::Vec2 p{x, y}, ab = b - a;
    const float len2 = glm::dot(ab, ab);
    // The nearest place on the line, held between its ends: from (0,0) to (10,0), the point (4,3)
    // gives t = 0.4 and a distance of 3 less the radius. If both ends coincide, t is 0 and the
    // shape is a disc.
    const float t = len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t)) - radius;
  };
}

Shades shadesOf(ButtonStyle style) {
  switch (style) {
    case ButtonStyle::Primary: return {{255, 222, 104, 255}, {214, 146, 18, 255}, kGoldDark};
    case ButtonStyle::Secondary: return {{70, 112, 170, 255}, {20, 42, 76, 255}, {170, 196, 230, 255}};
    case ButtonStyle::Go: return {{92, 206, 118, 255}, {26, 118, 54, 255}, kGreenDark};
    case ButtonStyle::Danger: return {{240, 104, 92, 255}, {150, 32, 30, 255}, kRedDark};
  }
  return {kGold, kGoldDark, kInk};
}

// A plate in any rounded shape: dark outline, coloured rim, gradient body, and a soft
// highlight over the upper half (a pressed plate is darker, lit from below, no highlight).
void drawPlate(PixelImage& image, const Shades& s, bool pressed, const std::function<DistanceFn(float inset)>& shape) {
  const float h = static_cast<float>(image.height);
  // Outline and rim are each one edge wide: the fills use insets of 0, edge and twice edge, and
  // each covers the middle of the one before.
  const float edge = 1.5f * kDetail;
  fillShape(image, withAlpha(kInk, 220), shape(0.0f));
  fillShape(image, s.rim, shape(edge));
  const Rgba top = pressed ? lerp(s.bottom, kInk, 0.45f) : s.top;
  const Rgba bottom = pressed ? lerp(s.top, kInk, 0.35f) : s.bottom;
  fillGradient(image, top, bottom, shape(edge * 2.0f));
  if (!pressed) {
    const DistanceFn body = shape(edge * 2.5f);
    // The maximum with y - h / 2 cuts the body off at mid height. The alpha falls from 90 to 0
    // over the same stretch, so the highlight ends without a visible line.
    fillGradient(image, {255, 255, 255, 90}, {255, 255, 255, 0}, [&](float x, float y) { return std::max(body(x, y), y - h * 0.5f); }, 0.0f, h * 0.5f);
  } else {
    // An inner shadow along the top edge.
    const DistanceFn body = shape(edge * 2.0f);
    fillGradient(image, {0, 0, 0, 110}, {0, 0, 0, 0}, [&](float x, float y) { return std::max(body(x, y), y - h * 0.25f); }, 0.0f, h * 0.25f);
  }
}

// Measures are shares of the image width and c serves both axes, so the image should be square. y
// grows downwards, and the icon is drawn over what the image already holds.
void drawIcon(PixelImage& image, Icon icon, Rgba colour) {
  const float s = static_cast<float>(image.width), c = s * 0.5f;
  switch (icon) {
    case Icon::Back:
      fillShape(image, colour, polygon({{c - s * 0.22f, c}, {c + s * 0.02f, c - s * 0.2f}, {c + s * 0.02f, c + s * 0.2f}}));
      fillShape(image, colour, [=](float x, float y) { return boxDistance(x, y, c + s * 0.1f, c, s * 0.12f, s * 0.07f, s * 0.02f); });
      break;
    case Icon::Pause:
      fillShape(image, colour, [=](float x, float y) { return boxDistance(x, y, c - s * 0.1f, c, s * 0.055f, s * 0.19f, s * 0.02f); });
      fillShape(image, colour, [=](float x, float y) { return boxDistance(x, y, c + s * 0.1f, c, s * 0.055f, s * 0.19f, s * 0.02f); });
      break;
    case Icon::Play:
      fillShape(image, colour, polygon({{c - s * 0.12f, c - s * 0.2f}, {c - s * 0.12f, c + s * 0.2f}, {c + s * 0.2f, c}}));
      break;
    case Icon::Video:
      fillShape(image, colour, [=](float x, float y) { return boxDistance(x, y, c - s * 0.06f, c, s * 0.17f, s * 0.13f, s * 0.03f); });
      fillShape(image, colour, polygon({{c + s * 0.1f, c}, {c + s * 0.25f, c - s * 0.12f}, {c + s * 0.25f, c + s * 0.12f}}));
      break;
    case Icon::Gear: {
      for (int k = 0; k < 8; ++k) {
        const float a = static_cast<float>(k) * 0.785398f;
        const float tx = c + std::cos(a) * s * 0.2f, ty = c + std::sin(a) * s * 0.2f;
        fillShape(image, colour, circle(tx, ty, s * 0.065f));
      }
      // The hole cut after this sets alpha to 0 whatever was there, so it also goes through a
      // plate drawn earlier.
      fillShape(image, colour, circle(c, c, s * 0.19f));
      // The hole: blending cannot make pixels clear, so they are cleared.
      for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
          if (circleDistance(x + 0.5f, y + 0.5f, c, c, s * 0.075f) < 0.0f) image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4 + 3] = 0;
      break;
    }
    case Icon::Next:
      fillShape(image, colour, polygon({{c + s * 0.22f, c}, {c - s * 0.02f, c - s * 0.2f}, {c - s * 0.02f, c + s * 0.2f}}));
      fillShape(image, colour, [=](float x, float y) { return boxDistance(x, y, c - s * 0.1f, c, s * 0.12f, s * 0.07f, s * 0.02f); });
      break;
    case Icon::Up:
      fillShape(image, colour, polygon({{c, c - s * 0.2f}, {c + s * 0.24f, c + s * 0.14f}, {c - s * 0.24f, c + s * 0.14f}}));
      break;
    case Icon::Down:
      fillShape(image, colour, polygon({{c, c + s * 0.2f}, {c + s * 0.24f, c - s * 0.14f}, {c - s * 0.24f, c - s * 0.14f}}));
      break;
    case Icon::Plus:
      fillShape(image, colour, [=](float x, float y) { return boxDistance(x, y, c, c, s * 0.22f, s * 0.06f, s * 0.02f); });
      fillShape(image, colour, [=](float x, float y) { return boxDistance(x, y, c, c, s * 0.06f, s * 0.22f, s * 0.02f); });
      break;
    case Icon::Minus:
      fillShape(image, colour, [=](float x, float y) { return boxDistance(x, y, c, c, s * 0.22f, s * 0.06f, s * 0.02f); });
      break;
    case Icon::Music:
      fillShape(image, colour, circle(c - s * 0.1f, c + s * 0.16f, s * 0.1f));
      fillShape(image, colour, [=](float x, float y) { return boxDistance(x, y, c - s * 0.015f, c - s * 0.04f, s * 0.035f, s * 0.2f); });
      fillShape(image, colour, polygon({{c - s * 0.05f, c - s * 0.24f}, {c + s * 0.2f, c - s * 0.12f}, {c + s * 0.2f, c - s * 0.02f}, {c - s * 0.05f, c - s * 0.14f}}));
      break;
    case Icon::Sound:
      fillShape(image, colour, [=](float x, float y) { return boxDistance(x, y, c - s * 0.17f, c, s * 0.06f, s * 0.08f); });
      fillShape(image, colour, polygon({{c - s * 0.14f, c - s * 0.08f}, {c + s * 0.02f, c - s * 0.22f}, {c + s * 0.02f, c + s * 0.22f}, {c - s * 0.14f, c + s * 0.08f}}));
      for (float r : {0.12f, 0.22f})
        fillShape(image, colour, [=](float x, float y) {
          // Taking 0.03 s off the absolute distance turns the circle into a band 0.06 s thick, and
          // the second term keeps only the part to the right of c + 0.08 s, which leaves an arc.
          return std::max(std::abs(circleDistance(x, y, c + s * 0.02f, c, s * r)) - s * 0.03f, c + s * 0.08f - x);
        });
      break;
    case Icon::Check:
      fillShape(image, colour, segment({c - s * 0.2f, c + s * 0.01f}, {c - s * 0.05f, c + s * 0.16f}, s * 0.065f));
      fillShape(image, colour, segment({c - s * 0.05f, c + s * 0.16f}, {c + s * 0.22f, c - s * 0.16f}, s * 0.065f));
      break;
    case Icon::Trophy:
      // The second term is negative only below the circle's centre, so just the lower half remains
      // as the bowl.
      fillShape(image, colour, [=](float x, float y) { return std::max(circleDistance(x, y, c, c - s * 0.12f, s * 0.2f), (c - s * 0.12f) - y); });
      fillShape(image, colour, [=](float x, float y) { return boxDistance(x, y, c, c - s * 0.18f, s * 0.2f, s * 0.06f); });
      for (float side : {-1.0f, 1.0f})
        fillShape(image, colour, [=](float x, float y) { return std::abs(circleDistance(x, y, c + side * s * 0.2f, c - s * 0.08f, s * 0.08f)) - s * 0.025f; });
      fillShape(image, colour, [=](float x, float y) { return boxDistance(x, y, c, c + s * 0.12f, s * 0.04f, s * 0.08f); });
      fillShape(image, colour, [=](float x, float y) { return boxDistance(x, y, c, c + s * 0.23f, s * 0.15f, s * 0.04f, s * 0.015f); });
      break;
    case Icon::Star: {
      // A pentagon and a triangle on each of its sides: five convex pieces make the star.
      std::vector<eng::Vec2> inner, outer;
      for (int k = 0; k < 5; ++k) {
        // Starts at -90 degrees, straight up, and goes on in steps of 72; b lies 36 degrees
        // further, midway to the next tip.
        const float a = -1.5708f + static_cast<float>(k) * 1.25664f;
        outer.push_back({c + std::cos(a) * s * 0.27f, c + 0.02f * s + std::sin(a) * s * 0.27f});
        const float b = a + 0.628318f;
        inner.push_back({c + std::cos(b) * s * 0.11f, c + 0.02f * s + std::sin(b) * s * 0.11f});
      }
      fillShape(image, colour, polygon(inner));
      // Each triangle joins tip k to the inner corners on both sides of it, k and k - 1; adding 4
      // before % 5 gives tip 0 corner 4.
      for (int k = 0; k < 5; ++k) fillShape(image, colour, polygon({outer[static_cast<std::size_t>(k)], inner[static_cast<std::size_t>(k)], inner[static_cast<std::size_t>((k + 4) % 5)]}));
      break;
    }
    case Icon::Bars:
      for (int k = 0; k < 3; ++k) {
        // Half of the bar's height. Centring at c + 0.22 s - h lines up the feet: at a width of
        // 100 the halves 12, 20 and 28 are centred at 60, 52 and 44, and all end at 72.
        const float h = s * (0.12f + 0.08f * static_cast<float>(k));
        const float x0 = c + (static_cast<float>(k) - 1.0f) * s * 0.15f;
        fillShape(image, colour, [=](float x, float y) { return boxDistance(x, y, x0, c + s * 0.22f - h, s * 0.05f, h, s * 0.015f); });
      }
      break;
    case Icon::Question:
      letters().drawCentred(image, "?", c, c, s * 0.5f, colour, {0, 0, 0, 0}, 0.0f);
      break;
    case Icon::Bag:
      fillShape(image, colour, [=](float x, float y) { return boxDistance(x, y, c, c + s * 0.06f, s * 0.2f, s * 0.16f, s * 0.04f); });
      fillShape(image, colour, [=](float x, float y) { return std::max(std::abs(circleDistance(x, y, c, c - s * 0.1f, s * 0.1f)) - s * 0.03f, y - (c - s * 0.1f)); });
      break;
    case Icon::Shirt:
      fillShape(image, colour, [=](float x, float y) { return boxDistance(x, y, c, c + s * 0.05f, s * 0.14f, s * 0.19f, s * 0.02f); });
      fillShape(image, colour, polygon({{c - s * 0.14f, c - s * 0.14f}, {c - s * 0.28f, c - s * 0.04f}, {c - s * 0.2f, c + s * 0.06f}, {c - s * 0.12f, c}}));
      fillShape(image, colour, polygon({{c + s * 0.14f, c - s * 0.14f}, {c + s * 0.28f, c - s * 0.04f}, {c + s * 0.2f, c + s * 0.06f}, {c + s * 0.12f, c}}));
      break;
    case Icon::Ball: {
      auto ball = [=](float x, float y) {
        const float nx = (x - c) / (s * 0.3f), ny = (y - c) / (s * 0.19f);
        // Multiplying by the shorter half-axis gives pixels again. This is exact at the top and
        // bottom; at the side tips one pixel counts as about 0.63, so the edge there is a little
        // softer.
        return (std::sqrt(nx * nx + ny * ny) - 1.0f) * s * 0.19f;
      };
      fillShape(image, colour, ball);
      fillShape(image, {60, 30, 14, 255}, [=](float x, float y) { return boxDistance(x, y, c, c, s * 0.11f, s * 0.018f); });
      for (int k = -2; k <= 2; ++k)
        fillShape(image, {60, 30, 14, 255}, [=](float x, float y) { return boxDistance(x, y, c + k * s * 0.045f, c, s * 0.012f, s * 0.05f); });
      break;
    }
    case Icon::Grid:
      for (int k = 0; k < 4; ++k) {
        // The column is k % 2 and the row k / 2 in whole numbers. At a width of 100 the centres
        // fall at 39 and 61, which leaves 6 pixels between the squares.
        const float cx = c + ((k % 2) - 0.5f) * s * 0.22f, cy = c + ((k / 2) - 0.5f) * s * 0.22f;
        fillShape(image, colour, [=](float x, float y) { return boxDistance(x, y, cx, cy, s * 0.08f, s * 0.08f, s * 0.02f); });
      }
      break;
  }
}

void drawWord(PixelImage& image, const std::string& word, Rgba fill, Rgba outline, float heightShare, float outlineWidth) {
  const float w = static_cast<float>(image.width), h = static_cast<float>(image.height);
  // The size starts as a share of the height and shrinks only if the word is too wide: a 200 x 200
  // image with share 0.22 allows a size of 44 and a width of 184.
  const float size = letters().fitSize(word, h * heightShare, w * 0.92f);
  letters().drawCentred(image, word, w * 0.5f, h * 0.5f, size, fill, outline, outlineWidth);
}


}  // namespace content::ui
