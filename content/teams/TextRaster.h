#pragma once
// Text drawn into pixel images with a TrueType font (team names, abbreviations, shirt
// numbers). A missing or unreadable font file logs a warning and draws nothing, so the
// images still exist.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/teams/Canvas.h"

namespace content {

inline constexpr const char* kBoldFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

class TextRaster {
 public:
  explicit TextRaster(const std::string& fontPath = kBoldFontPath);
  ~TextRaster();
  TextRaster(const TextRaster&) = delete;
  TextRaster& operator=(const TextRaster&) = delete;

  bool ok() const { return font_ != nullptr; }

  // Width in pixels of `text` at a cap-to-baseline size of `pixelHeight`.
  float measure(std::string_view text, float pixelHeight) const;
  // The largest size up to `pixelHeight` at which `text` fits in `maxWidth`.
  float fitSize(std::string_view text, float pixelHeight, float maxWidth) const;

  // Draws `text` centred on (cx, cy) (the middle of its capital letters), with an outline
  // of `outlineWidth` pixels in `outline` when that is above 0.
  void drawCentred(PixelImage& image, std::string_view text, float cx, float cy, float pixelHeight, Rgba colour,
                   Rgba outline = {}, float outlineWidth = 0.0f) const;

 private:
  struct Font;
  std::unique_ptr<Font> font_;
};

}  // namespace content
