/*
 * Loads TrueType files and turns them into glyph atlases or finished pictures of words. A face
 * keeps the file's bytes and the stb state that reads them, and both drawing paths work from
 * these. The atlas path bakes a fixed range of characters once per clamped size and keeps the
 * result with the face. The picture path decodes UTF-8, walks the line once to measure the ink and
 * once more to draw it, and makes a new texture on each call. Shared system faces are kept in a
 * process-wide cache.
 */
#include "engine/render/Font.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/base/Log.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

namespace eng {

namespace {
constexpr unsigned kFirst = 32;
constexpr unsigned kLast = 255;

// System faces stay loaded for the process: a handful of files, asked for again and again.
std::map<std::string, std::shared_ptr<FontFace>>& faceCache() {
  static std::map<std::string, std::shared_ptr<FontFace>> cache;
  return cache;
}

// White pixels whose alpha is the coverage: text is tinted when drawn.
std::vector<std::uint8_t> whiteWithCoverage(const std::vector<unsigned char>& coverage) {
  std::vector<std::uint8_t> rgba(coverage.size() * 4u);
  for (std::size_t i = 0; i < coverage.size(); ++i) {
    // A coverage of 128 becomes the pixel (255, 255, 255, 128).
    rgba[i * 4] = rgba[i * 4 + 1] = rgba[i * 4 + 2] = 255;
    rgba[i * 4 + 3] = coverage[i];
  }
  return rgba;
}

// Sets the pen along a line of code points at `scale`: `visit` gets each code point, the
// pen's whole-pixel x and the glyph's bitmap box (x0, y0, x1, y1 from the baseline); the pen
// then moves by the advance and the kerning with the next code point.
template <typename Visit>
void forEachGlyph(const stbtt_fontinfo& info, const std::vector<unsigned>& cps, float scale, Visit visit) {
  // The pen stays fractional and is rounded per glyph, so rounding errors don't add up along the
  // line.
  float pen = 0.0f;
  for (std::size_t i = 0; i < cps.size(); ++i) {
    const int cp = static_cast<int>(cps[i]);
    int adv = 0, lsb = 0;
    stbtt_GetCodepointHMetrics(&info, cp, &adv, &lsb);
    int x0, y0, x1, y1;
    stbtt_GetCodepointBitmapBox(&info, cp, scale, scale, &x0, &y0, &x1, &y1);
    visit(cp, static_cast<int>(std::lround(pen)), x0, y0, x1, y1);
    pen += static_cast<float>(adv) * scale;
    if (i + 1 < cps.size())
      pen += static_cast<float>(stbtt_GetCodepointKernAdvance(&info, cp, static_cast<int>(cps[i + 1]))) * scale;
  }
}
}  // namespace

struct FontFace::Impl {
  // Points into the face's data_ once initialised, so those bytes must not be moved or resized
  // while the face is in use.
  stbtt_fontinfo info{};
};

// Defined here because destroying the unique_ptr needs the complete Impl, which the header only
// declares.
FontFace::~FontFace() = default;

std::shared_ptr<FontFace> FontFace::load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::warning("font not found: " + path);
    return nullptr;
  }
  // The constructor is private, so make_shared can't reach it.
  std::shared_ptr<FontFace> face(new FontFace());
  face->path_ = path;
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  in.seekg(0, std::ios::beg);
  if (size > 0) {
    face->data_.resize(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(face->data_.data()), size);
    // A short read is dropped whole, so a partly read file ends in the same warning as an empty
    // one.
    if (!in) face->data_.clear();
  }
  face->impl_ = std::make_unique<Impl>();
  // The empty test must come first: stb reads the header straight from the buffer and takes no
  // length.
  if (face->data_.empty() || !stbtt_InitFont(&face->impl_->info, face->data_.data(), stbtt_GetFontOffsetForIndex(face->data_.data(), 0))) {
    Log::warning("not a font file: " + path);
    return nullptr;
  }
  return face;
}

std::shared_ptr<FontFace> FontFace::system(const std::string& stem) {
  auto& cache = faceCache();
  // A missing font is remembered too, so it is reported once.
  if (auto it = cache.find(stem); it != cache.end()) return it->second;
  static const char* const kDirs[] = {"/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/dejavu/",
                                      "/usr/share/fonts/TTF/", "/usr/local/share/fonts/"};
  std::shared_ptr<FontFace> found;
  for (const char* dir : kDirs) {
    const std::string path = std::string(dir) + stem + ".ttf";
    // Probing first keeps load from warning about each directory that lacks the font.
    if (!std::ifstream(path, std::ios::binary)) continue;
    if ((found = load(path))) break;
  }
  if (!found) Log::warning("font not installed: " + stem);
  cache[stem] = found;
  return found;
}

std::shared_ptr<FontFace> FontFace::defaultFace() {
  // Kept alive for the process: every screen text falls back to it.
  static std::shared_ptr<FontFace> face = system("DejaVuSans-Bold");
  return face;
}

const Glyph& FontAtlas::glyph(unsigned cp) const {
  static const Glyph kNone{};
  if (glyphs_.empty()) return kNone;
  if (cp < kFirst || cp > kLast) cp = '?';
  // The table starts at the space: 'A' (65) is entry 65 - 32 = 33.
  return glyphs_[cp - kFirst];
}

const FontAtlas& FontFace::atlas(int pixelSize) {
  // Clamped before the lookup, so sizes 2 and 4 share one atlas.
  pixelSize = std::clamp(pixelSize, 4, 256);
  if (auto it = atlases_.find(pixelSize); it != atlases_.end()) return it->second;
  // Map nodes stay in place when others are added, so references handed out earlier remain valid
  // as long as the face lives.
  FontAtlas& a = atlases_[pixelSize];
  a.pixelSize_ = pixelSize;
  const stbtt_fontinfo& info = impl_->info;
  const float scale = stbtt_ScaleForPixelHeight(&info, static_cast<float>(pixelSize));
  int asc = 0, desc = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &asc, &desc, &gap);
  a.ascent_ = static_cast<float>(asc) * scale;
  // Font descent is negative below the baseline. With asc 1900, desc -500, gap 0 and size 24, the
  // scale is 0.01, giving ascent 19, descent 5 and line height 24.
  a.descent_ = -static_cast<float>(desc) * scale;
  a.lineHeight_ = static_cast<float>(asc - desc + gap) * scale;

  const int count = static_cast<int>(kLast - kFirst + 1);
  std::vector<stbtt_bakedchar> baked(static_cast<std::size_t>(count));
  int side = 128;
  std::vector<unsigned char> bitmap;
  for (;;) {
    bitmap.assign(static_cast<std::size_t>(side) * static_cast<std::size_t>(side), 0);
    const int r = stbtt_BakeFontBitmap(data_.data(), stbtt_GetFontOffsetForIndex(data_.data(), 0), static_cast<float>(pixelSize),
                                       bitmap.data(), side, side, static_cast<int>(kFirst), count, baked.data());
    // A positive result means all glyphs fitted. Otherwise the side doubles from 128 and baking
    // starts over, ending at 4096 whatever the result.
    if (r > 0 || side >= 4096) break;
    side *= 2;
  }
  a.texture_ = std::make_shared<Texture>();
  a.texture_->setName(path_ + "@" + std::to_string(pixelSize));
  a.texture_->setPixels(side, side, whiteWithCoverage(bitmap));
  a.glyphs_.resize(static_cast<std::size_t>(count));
  const float inv = 1.0f / static_cast<float>(side);
  for (int i = 0; i < count; ++i) {
    const stbtt_bakedchar& b = baked[static_cast<std::size_t>(i)];
    Glyph& g = a.glyphs_[static_cast<std::size_t>(i)];
    g.u0 = b.x0 * inv;
    g.v0 = b.y0 * inv;
    g.u1 = b.x1 * inv;
    g.v1 = b.y1 * inv;
    g.x0 = b.xoff;
    g.x1 = b.xoff + static_cast<float>(b.x1 - b.x0);
    // stb measures y downwards from the baseline.
    g.y1 = -b.yoff;
    // With yoff -10 and a 12 pixel high bitmap, the glyph spans from y = -2 to y = 10.
    g.y0 = -b.yoff - static_cast<float>(b.y1 - b.y0);
    g.advance = b.xadvance;
  }
  return a;
}

// Both passes use the same scale, baseline and glyph walk, so the box measured in the first fits
// what the second draws.
std::shared_ptr<Texture> FontFace::renderText(const std::string& text, int pixelSize, int padding) {
  const stbtt_fontinfo& info = impl_->info;
  const float scale = stbtt_ScaleForPixelHeight(&info, static_cast<float>(std::clamp(pixelSize, 4, 1024)));
  int asc = 0, desc = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &asc, &desc, &gap);
  const std::vector<unsigned> cps = decodeUtf8(text);
  // Measure the ink box first, then draw into it.
  int minX = 1 << 30, maxX = -(1 << 30), minY = 1 << 30, maxY = -(1 << 30);
  const int baseline = static_cast<int>(std::lround(static_cast<float>(asc) * scale));
  forEachGlyph(info, cps, scale, [&](int, int px, int x0, int y0, int x1, int y1) {
    // A space has no ink and must not widen the box; its advance still moves the pen.
    if (x1 <= x0 || y1 <= y0) return;
    minX = std::min(minX, px + x0);
    maxX = std::max(maxX, px + x1);
    minY = std::min(minY, baseline + y0);
    maxY = std::max(maxY, baseline + y1);
  });
  // Text without ink gives a one-pixel texture, as there is no box to size a picture from.
  if (maxX <= minX || maxY <= minY) return std::make_shared<Texture>(1, 1, text);
  const int w = maxX - minX + 2 * padding, h = maxY - minY + 2 * padding;
  std::vector<unsigned char> cover(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
  std::vector<unsigned char> g;
  forEachGlyph(info, cps, scale, [&](int cp, int px, int x0, int y0, int x1, int y1) {
    const int gw = x1 - x0, gh = y1 - y0;
    if (gw <= 0 || gh <= 0) return;
    g.assign(static_cast<std::size_t>(gw) * static_cast<std::size_t>(gh), 0);
    stbtt_MakeCodepointBitmap(&info, g.data(), gw, gh, gw, scale, scale, cp);
    // Shifts the ink box so that its leftmost column and top row land at `padding`.
    const int ox = px + x0 - minX + padding, oy = baseline + y0 - minY + padding;
    for (int y = 0; y < gh; ++y)
      for (int x = 0; x < gw; ++x) {
        const int tx = ox + x, ty = oy + y;
        if (tx < 0 || ty < 0 || tx >= w || ty >= h) continue;
        unsigned char& dst = cover[static_cast<std::size_t>(ty) * static_cast<std::size_t>(w) + static_cast<std::size_t>(tx)];
        // Kerned glyph boxes may overlap; keeping the larger coverage stops a later glyph from
        // erasing its neighbour's edge.
        dst = std::max(dst, g[static_cast<std::size_t>(y) * static_cast<std::size_t>(gw) + static_cast<std::size_t>(x)]);
      }
  });
  auto tex = std::make_shared<Texture>();
  tex->setName(text);
  tex->setPixels(w, h, whiteWithCoverage(cover));
  return tex;
}

// The lead byte gives the length and top bits, and each continuation byte adds six more: C3 A9
// gives (3 << 6) | 0x29 = 0xE9.
std::vector<unsigned> decodeUtf8(const std::string& text) {
  std::vector<unsigned> out;
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n;) {
    const unsigned c = s[i];
    int extra = 0;
    unsigned cp = 0;
    if (c < 0x80) {
      cp = c;
    } else if ((c & 0xE0) == 0xC0) {
      cp = c & 0x1F;
      extra = 1;
    } else if ((c & 0xF0) == 0xE0) {
      cp = c & 0x0F;
      extra = 2;
    } else if ((c & 0xF8) == 0xF0) {
      cp = c & 0x07;
      extra = 3;
    } else {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // A sequence cut off by the end of the text fails here, before any byte past the end is read.
    bool ok = i + static_cast<std::size_t>(extra) < n;
    for (int k = 1; ok && k <= extra; ++k) {
      const unsigned cc = s[i + static_cast<std::size_t>(k)];
      if ((cc & 0xC0) != 0x80) ok = false;
      else cp = (cp << 6) | (cc & 0x3F);
    }
    if (!ok) {
      out.push_back(0xFFFD);
      // Steps over just the lead byte, so the next one is read afresh: C3 41 gives U+FFFD and then
      // 'A'.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

}  // namespace eng
