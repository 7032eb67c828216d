#pragma once
// Places the glyphs of a screen text: lines split at '\n', each line aligned inside the
// block, the block placed so its anchor point sits at the origin. Pixels, y up.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/ScreenLayout.h"

namespace eng {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class TextAlignment { Left, Center, Right };

struct GlyphQuad {
  Rect rect;  // pixels
  Vec4 uv;    // u0, v0 (top), u1, v1 (bottom)
};

struct TextBlock {
  std::vector<GlyphQuad> quads;
  Rect bounds;  // the block's box (line boxes, not ink)
  std::shared_ptr<Texture> atlas;
};

struct TextStyle {
  int pixelSize = 16;
  TextAnchor anchor = TextAnchor::UpperLeft;
  TextAlignment alignment = TextAlignment::Left;
  float lineSpacing = 1.0f;
};

TextBlock layoutText(const std::string& text, const FontAtlas& atlas, const TextStyle& style, const Vec2& origin);

}  // namespace eng
