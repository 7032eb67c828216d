#pragma once
// TrueType fonts: a face read from a font file, baked per pixel size into a glyph atlas
// (an ordinary texture the backend uploads). Latin-1 is baked; other characters show "?".
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace eng {

struct Glyph {
  // Atlas rectangle in texture coordinates (v = 0 is the top row).
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  // Pixel box relative to the pen on the baseline, y up.
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  float advance = 0;
};

class FontAtlas {
 public:
  int pixelSize() const { return pixelSize_; }
  float ascent() const { return ascent_; }    // above the baseline, pixels
  float descent() const { return descent_; }  // below the baseline, pixels (positive)
  float lineHeight() const { return lineHeight_; }
  const Glyph& glyph(unsigned codepoint) const;
  const std::shared_ptr<Texture>& texture() const { return texture_; }

 private:
  friend class FontFace;
  int pixelSize_ = 0;
  float ascent_ = 0, descent_ = 0, lineHeight_ = 0;
  std::vector<Glyph> glyphs_;  // codepoints 32..255
  std::shared_ptr<Texture> texture_;
};

class FontFace {
 public:
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  // Reads a font file; null (and a warning) when it is missing or not a font.
  static std::shared_ptr<FontFace> load(const std::string& path);
  // A font of the system's DejaVu family by file stem ("DejaVuSans", "DejaVuSans-Bold");
  // faces are shared and stay loaded, so asking twice reads the file once.
  static std::shared_ptr<FontFace> system(const std::string& stem);
  // The game's default face (DejaVu Sans Bold), or null when the fonts are not installed.
  static std::shared_ptr<FontFace> defaultFace();

  const std::string& path() const { return path_; }
  // The face baked at `pixelSize` (clamped to 4..256), made on first use.
  const FontAtlas& atlas(int pixelSize);
  // Coverage of `text` in white with alpha, `pixelSize` high, tightly around the ink plus
  // `padding`; for pictures made from words (field numbers, names).
  std::shared_ptr<Texture> renderText(const std::string& text, int pixelSize, int padding = 2);

 private:
  FontFace() = default;
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::string path_;
  std::vector<unsigned char> data_;
  std::map<int, FontAtlas> atlases_;
};

// UTF-8 to codepoints; malformed bytes become U+FFFD.
std::vector<unsigned> decodeUtf8(const std::string& text);

}  // namespace eng
