// Our copy of the TrueType rasteriser stays private to this file, so it cannot clash with
// another one elsewhere in the program.
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

#include "content/teams/TextRaster.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/base/Log.h"

namespace content {

// `info` keeps a pointer into `bytes`, so the two live and die together and `bytes` must not be
// changed after the font is initialised. Holding the struct by pointer means its address stays put
// when ownership moves.
struct TextRaster::Font {
  std::vector<unsigned char> bytes;
  stbtt_fontinfo info{};
  float capHeightUnits = 0.0f;  // height of a capital letter in font units
};

TextRaster::TextRaster(const std::string& fontPath) {
  std::ifstream file(fontPath, std::ios::binary);
  auto font = std::make_unique<Font>();
  if (file) font->bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  // The empty test comes first because the calls after it read the font data. An unreadable file
  // leaves `font_` unset, which the other methods check, so pictures are still made.
  if (font->bytes.empty() || !stbtt_InitFont(&font->info, font->bytes.data(), stbtt_GetFontOffsetForIndex(font->bytes.data(), 0))) {
    eng::Log::warning("cannot read font " + fontPath + "; team pictures will have no lettering");
    return;
  }
  int x0, y0, x1, y1;
  // A capital H stands on the baseline with a flat top, so the top of its box is the height of a
  // capital.
  if (stbtt_GetCodepointBox(&font->info, 'H', &x0, &y0, &x1, &y1))
    font->capHeightUnits = static_cast<float>(y1);
  else
    font->capHeightUnits = 0.7f * static_cast<float>(stbtt_GetCodepointKernAdvance(&font->info, 'H', 'H') + 1);
  // Handed over last, so a set `font_` means that the data was read and accepted.
  font_ = std::move(font);
}

// Defined here, where Font is a complete type, as the owning pointer needs that to delete it.
TextRaster::~TextRaster() = default;

float TextRaster::measure(std::string_view text, float pixelHeight) const {
  if (!font_ || font_->capHeightUnits <= 0) return 0.0f;
  // Sizes are heights of capitals, not of whole lines: at 40 pixels with capitals of 1400 units, a
  // unit is about 0.0286 pixels.
  const float scale = pixelHeight / font_->capHeightUnits;
  float width = 0.0f;
  for (std::size_t i = 0; i < text.size(); ++i) {
    int advance, bearing;
    // Text is read one byte per character; the unsigned cast keeps bytes above 127 from becoming
    // negative code points.
    stbtt_GetCodepointHMetrics(&font_->info, static_cast<unsigned char>(text[i]), &advance, &bearing);
    width += advance * scale;
    if (i + 1 < text.size())
      width += scale * stbtt_GetCodepointKernAdvance(&font_->info, static_cast<unsigned char>(text[i]),
                                                     static_cast<unsigned char>(text[i + 1]));
  }
  return width;
}

float TextRaster::fitSize(std::string_view text, float pixelHeight, float maxWidth) const {
  const float width = measure(text, pixelHeight);
  // Width is proportional to height, so one division is exact: text 500 pixels wide at size 40
  // must go to size 32 to fit 400. Text that fits is not enlarged, and without a font the width is
  // 0 and the size comes back unchanged.
  return width > maxWidth && width > 0 ? pixelHeight * maxWidth / width : pixelHeight;
}

void TextRaster::drawCentred(PixelImage& image, std::string_view text, float cx, float cy, float pixelHeight,
                             Rgba colour, Rgba outline, float outlineWidth) const {
  if (!font_ || font_->capHeightUnits <= 0 || image.width <= 0 || image.height <= 0) return;
  const float scale = pixelHeight / font_->capHeightUnits;
  // Coverage of the whole line in one mask the size of the image.
  std::vector<float> mask(static_cast<std::size_t>(image.width) * image.height, 0.0f);
  // The pen below has to advance with the same widths and kerning as measure(), or the line drifts
  // off centre.
  float penX = cx - measure(text, pixelHeight) * 0.5f;
  // Only the pixels near the letters need the outline and the blend.
  int minX = image.width, minY = image.height, maxX = -1, maxY = -1;
  // Rows grow downwards and capitals rise from the baseline, so half a capital below `cy` centres
  // them; tails of letters hang lower.
  const float baseline = cy + pixelHeight * 0.5f;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int cp = static_cast<unsigned char>(text[i]);
    int advance, bearing;
    stbtt_GetCodepointHMetrics(&font_->info, cp, &advance, &bearing);
    // The fraction goes to the rasteriser and the whole part is added when placing, so letter
    // spacing is not rounded to whole pixels. A pen at 10.25 draws with shift 0.25 from column 10.
    const float shiftX = penX - std::floor(penX);
    int x0, y0, x1, y1;
    stbtt_GetCodepointBitmapBoxSubpixel(&font_->info, cp, scale, scale, shiftX, 0, &x0, &y0, &x1, &y1);
    const int w = x1 - x0, h = y1 - y0;
    if (w > 0 && h > 0) {
      std::vector<unsigned char> glyph(static_cast<std::size_t>(w) * h);
      stbtt_MakeCodepointBitmapSubpixel(&font_->info, glyph.data(), w, h, w, scale, scale, shiftX, 0, cp);
      const int left = static_cast<int>(std::floor(penX)) + x0;
      const int top = static_cast<int>(std::lround(baseline)) + y0;
      for (int gy = 0; gy < h; ++gy)
        for (int gx = 0; gx < w; ++gx) {
          const int x = left + gx, y = top + gy;
          if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
          float& m = mask[static_cast<std::size_t>(y) * image.width + x];
          // Neighbouring letters may touch the same pixel; their coverage is added and capped at
          // 1, then blended once as a whole.
          m = std::min(1.0f, m + glyph[static_cast<std::size_t>(gy) * w + gx] / 255.0f);
          minX = std::min(minX, x);
          maxX = std::max(maxX, x);
          minY = std::min(minY, y);
          maxY = std::max(maxY, y);
        }
    }
    penX += advance * scale;
    if (i + 1 < text.size())
      penX += scale * stbtt_GetCodepointKernAdvance(&font_->info, cp, static_cast<unsigned char>(text[i + 1]));
  }

  // No glyph pixel fell inside the image, for example with empty text, so the bounds are still
  // inverted and must not be used.
  if (maxX < 0) return;
  const int r = outlineWidth > 0.0f ? static_cast<int>(std::ceil(outlineWidth)) : 0;
  const int x0 = std::max(0, minX - r), x1 = std::min(image.width - 1, maxX + r);
  const int y0 = std::max(0, minY - r), y1 = std::min(image.height - 1, maxY + r);
  if (r > 0) {
    // The outline is the mask grown by a disc of the outline's width, soft at its rim.
    const int side = 2 * r + 1;
    // For width 2 the weight is 1 up to distance 1.5, 0.5 at distance 2 and 0 from 2.5 on, which
    // makes the soft rim.
    std::vector<float> disc(static_cast<std::size_t>(side) * side);
    for (int dy = -r; dy <= r; ++dy)
      for (int dx = -r; dx <= r; ++dx)
        disc[static_cast<std::size_t>(dy + r) * side + (dx + r)] =
            std::clamp(outlineWidth + 0.5f - std::hypot(float(dx), float(dy)), 0.0f, 1.0f);
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        float grown = 0.0f;
        for (int dy = -r; dy <= r && grown < 1.0f; ++dy) {
          const int sy = y + dy;
          if (sy < 0 || sy >= image.height) continue;
          for (int dx = -r; dx <= r; ++dx) {
            const int sx = x + dx;
            if (sx < 0 || sx >= image.width) continue;
            // Taking the maximum instead of a sum keeps the coverage within 1, which is also why
            // the outer loop can stop once it gets there.
            grown = std::max(grown, mask[static_cast<std::size_t>(sy) * image.width + sx] *
                                        disc[static_cast<std::size_t>(dy + r) * side + (dx + r)]);
          }
        }
        blendPixel(image, x, y, outline, grown);
      }
  }
  // The outline was also laid beneath the letters themselves, so the fill has to come after it.
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) blendPixel(image, x, y, colour, mask[static_cast<std::size_t>(y) * image.width + x]);
}

}  // namespace content
