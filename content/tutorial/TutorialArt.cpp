/*
 * Paints the lesson's pictures pixel by pixel and hands them out as shared textures. Both
 * functions go through cached, which paints a picture when its name is first asked for and returns
 * the same texture afterwards. The button is put together from the art tools' plate and word,
 * while the glow is worked out here from each pixel's distance to the centre.
 */
#include "content/tutorial/TutorialArt.h"

#include <algorithm>
#include <cmath>

#include "content/teams/Canvas.h"
#include "content/ui/ArtTools.h"
#include "content/ui/UiPalette.h"

namespace content::ui {

namespace {

constexpr int kGlowSize = 128;

// Straight alpha blend of `c` over the pixel at (x, y).
void blendPixel(PixelImage& image, int x, int y, Rgba c) {
  std::uint8_t* p = &image.rgba[static_cast<std::size_t>((y * image.width + x) * 4)];
  const float a = c.a / 255.0f, under = p[3] / 255.0f;
  const float out = a + under * (1.0f - a);
  // When out is 0 neither layer shows, and the division below would be by zero.
  if (out <= 0.0f) return;
  const std::uint8_t from[3] = {c.r, c.g, c.b};
  for (int i = 0; i < 3; ++i) p[i] = static_cast<std::uint8_t>(std::lround((from[i] * a + p[i] * under * (1.0f - a)) / out));
  p[3] = static_cast<std::uint8_t>(std::lround(out * 255.0f));
}

}  // namespace

std::shared_ptr<eng::Texture> lessonButtonTexture(ButtonStyle style, const std::string& word, bool pressed, int diameter) {
  // The cache looks only at the name, so each input that changes the picture has to be part of it.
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
        // Full at 0.7 of the half-width and gone 0.3 to either side: r = 0.85 gives ring 0.5 and
        // alpha 120, and from r = 1 outwards no light is added.
        const float ring = std::clamp(1.0f - std::fabs(r - 0.7f) / 0.3f, 0.0f, 1.0f);
        blendPixel(image, x, y, withAlpha(kGold, static_cast<std::uint8_t>(std::lround(240.0f * ring))));
      }
    return image;
  });
}

}  // namespace content::ui
