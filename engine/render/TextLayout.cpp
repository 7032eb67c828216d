/*
 * Turns a UTF-8 string into positioned glyph quads with y pointing up. Lines are split and
 * measured first, because the anchor and the alignment both depend on the widest line; a second
 * pass then places the glyphs.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>

namespace eng {

TextBlock layoutText(const std::string& text, const FontAtlas& atlas, const TextStyle& style, const Vec2& origin) {
  TextBlock block;
  block.atlas = atlas.texture();
  // Split into lines of codepoints and measure each.
  std::vector<std::vector<unsigned>> lines(1);
  for (unsigned cp : decodeUtf8(text)) {
    if (cp == '\n')
      lines.emplace_back();
    else if (cp != '\r')
      lines.back().push_back(cp);
  }
  std::vector<float> widths;
  float widest = 0.0f;
  for (const auto& line : lines) {
    float w = 0.0f;
    for (unsigned cp : line) w += atlas.glyph(cp).advance;
    widths.push_back(w);
    widest = std::max(widest, w);
  }
  const float step = atlas.lineHeight() * style.lineSpacing;
  // Line spacing counts only between baselines: three lines add two steps, and an empty text still
  // has the height of one line.
  const float height = atlas.ascent() + atlas.descent() + step * static_cast<float>(lines.size() - 1);

  // Anchor: which point of the block sits at the origin.
  const int a = static_cast<int>(style.anchor);
  // The anchor value is read as row times 3 plus column: 5 gives column 2 and row 1, so fx = 1 and
  // fy = 0.5, the middle right.
  const float fx = static_cast<float>(a % 3) * 0.5f;        // 0 left, 0.5 centre, 1 right
  const float fy = 1.0f - static_cast<float>(a / 3) * 0.5f;  // 1 upper, 0.5 middle, 0 lower
  const float left = origin.x - fx * widest;
  const float top = origin.y + (1.0f - fy) * height;
  block.bounds = Rect{left, top - height, widest, height};

  for (std::size_t li = 0; li < lines.size(); ++li) {
    float pen = left;
    if (style.alignment == TextAlignment::Center) pen += (widest - widths[li]) * 0.5f;
    if (style.alignment == TextAlignment::Right) pen += widest - widths[li];
    const float baseline = top - atlas.ascent() - step * static_cast<float>(li);
    for (unsigned cp : lines[li]) {
      const Glyph& g = atlas.glyph(cp);
      if (g.x1 > g.x0 && g.y1 > g.y0)
        block.quads.push_back({Rect{pen + g.x0, baseline + g.y0, g.x1 - g.x0, g.y1 - g.y0}, Vec4(g.u0, g.v0, g.u1, g.v1)});
      // The pen also moves past glyphs with no area, such as a blank with an advance, which get no
      // quad.
      pen += g.advance;
    }
  }
  return block;
}

}  // namespace eng
