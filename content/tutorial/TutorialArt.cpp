#include "content/tutorial/TutorialArt.h"

#include <algorithm>
#include <cmath>

#include "content/teams/Canvas.h"
#include "content/ui/ArtTools.h"
#include "content/ui/UiPalette.h"

namespace content::ui {

namespace {

constexpr int kGlowSize = 128;
constexpr int kFingerWidth = 72;
constexpr int kFingerHeight = 110;

// Straight alpha blend of `c` over the pixel at (x, y).
void blendPixel(PixelImage& image, int x, int y, Rgba c) {
  std::uint8_t* p = &image.rgba[static_cast<std::size_t>((y * image.width + x) * 4)];
  const float a = c.a / 255.0f, under = p[3] / 255.0f;
  const float out = a + under * (1.0f - a);
  if (out <= 0.0f) return;
  const std::uint8_t from[3] = {c.r, c.g, c.b};
  for (int i = 0; i < 3; ++i) p[i] = static_cast<std::uint8_t>(std::lround((from[i] * a + p[i] * under * (1.0f - a)) / out));
  p[3] = static_cast<std::uint8_t>(std::lround(out * 255.0f));
}

}  // namespace

std::shared_ptr<eng::Texture> lessonButtonTexture(ButtonStyle style, const std::string& word, bool pressed, int diameter) {
  const std::string name = "tutorial_button_" + std::to_string(static_cast<int>(style)) + "_" + word + (pressed ? "_down_" : "_up_") +
                           std::to_string(diameter);
  return cached(name, [=] {
    PixelImage image = blankImage(diameter * kDetail, diameter * kDetail);
    const float s = static_cast<float>(image.width);
    drawPlate(image, shadesOf(style), pressed, [=](float inset) { return circle(s * 0.5f, s * 0.5f, s * 0.5f - 0.5f - inset); });
    drawWord(image, word, kWhite, kInk, 0.22f, 2.0f);
    return image;
  });
}

// Gold light fading out from a bright ring round the button's edge.
std::shared_ptr<eng::Texture> lessonGlowTexture() {
  return cached("tutorial_glow", [] {
    PixelImage image = blankImage(kGlowSize, kGlowSize);
    const float c = kGlowSize * 0.5f;
    for (int y = 0; y < kGlowSize; ++y)
      for (int x = 0; x < kGlowSize; ++x) {
        const float r = std::hypot(x + 0.5f - c, y + 0.5f - c) / c;
        const float ring = std::clamp(1.0f - std::fabs(r - 0.7f) / 0.3f, 0.0f, 1.0f);
        blendPixel(image, x, y, withAlpha(kGold, static_cast<std::uint8_t>(std::lround(240.0f * ring))));
      }
    return image;
  });
}

// A hand pointing up: the finger, the fist below it, a dark outline.
std::shared_ptr<eng::Texture> lessonFingerTexture() {
  return cached("tutorial_finger", [] {
    PixelImage image = blankImage(kFingerWidth * kDetail, kFingerHeight * kDetail);
    const float w = static_cast<float>(image.width), h = static_cast<float>(image.height);
    const Rgba skin{250, 214, 180, 255}, shade{222, 170, 132, 255};
    const auto finger = [=](float grow) { return segment({w * 0.42f, h * 0.14f}, {w * 0.42f, h * 0.6f}, w * 0.13f + grow); };
    const auto fist = [=](float grow) { return roundedBox(w * 0.74f + 2.0f * grow, h * 0.42f + 2.0f * grow, 0.0f, w * 0.2f); };
    const auto fistAt = [=](float grow) {
      const DistanceFn box = fist(grow);
      return DistanceFn([=](float x, float y) { return box(x - w * 0.13f + grow, y - h * 0.52f + grow); });
    };
    fillGradient(image, kInk, kInk, finger(3.0f));
    fillGradient(image, kInk, kInk, fistAt(3.0f));
    fillGradient(image, skin, shade, finger(0.0f));
    fillGradient(image, skin, shade, fistAt(0.0f));
    // The nail.
    fillGradient(image, {255, 238, 228, 255}, {240, 206, 190, 255}, segment({w * 0.42f, h * 0.14f}, {w * 0.42f, h * 0.2f}, w * 0.07f));
    return image;
  });
}

}  // namespace content::ui
