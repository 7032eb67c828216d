/*
 * Paints the field layer by layer into a float buffer, then converts that to an 8-bit texture. The
 * order in paint matters: grass sets each texel outright, and the end zones, boundary, lines and
 * numbers are blended over it, so later marks cover earlier ones. fillRect and stampText turn
 * world metres into texels and pass a coverage for each one to blend. The buffer is filled at the
 * start of paint and released at its end, so these helpers work only in between.
 */
#include "content/look/FieldPainter.h"

#include <algorithm>
#include <cmath>

#include "content/look/LookTools.h"
#include "engine/render/Font.h"
#include "game/match/MatchField.h"

namespace content {

namespace MF = game::MatchField;
using eng::Vec4;

// The area needs x1 above x0, z1 above z0 and a positive texture size, because the spans and sizes
// are used as divisors.
FieldPainter::FieldPainter(FieldArea area) : area_(area) {}

bool FieldPainter::texelAt(float x, float z, int& column, int& row) const {
  // The near edges count as inside and the far ones as outside; on false, column and row are left
  // as they were. With the default area, x = 0 gives 27.5 / 55 * 1024, column 512.
  if (x < area_.x0 || x >= area_.x1 || z < area_.z0 || z >= area_.z1) return false;
  column = static_cast<int>((x - area_.x0) / (area_.x1 - area_.x0) * static_cast<float>(area_.width));
  row = static_cast<int>((z - area_.z0) / (area_.z1 - area_.z0) * static_cast<float>(area_.height));
  // Float rounding can lift a point just short of the far edge to the full width, one past the
  // last column.
  column = std::clamp(column, 0, area_.width - 1);
  row = std::clamp(row, 0, area_.height - 1);
  return true;
}

// Moves the texel the fraction `a` of the way to the colour; the colour's own alpha plays no part.
// Texels outside the buffer are skipped, so callers may overshoot its edges.
void FieldPainter::blend(int c, int r, const Vec4& colour, float a) {
  if (c < 0 || r < 0 || c >= area_.width || r >= area_.height || a <= 0.0f) return;
  // Rows follow one another, 3 floats a texel: at width 1024, column 2 of row 1 starts at (1024 +
  // 2) * 3 = 3078.
  float* p = &rgb_[(static_cast<std::size_t>(r) * static_cast<std::size_t>(area_.width) + static_cast<std::size_t>(c)) * 3u];
  p[0] += (colour.x - p[0]) * a;
  p[1] += (colour.y - p[1]) * a;
  p[2] += (colour.z - p[2]) * a;
}

void FieldPainter::fillRect(float x0, float z0, float x1, float z1, const Vec4& colour) {
  // Partial coverage at the edges keeps thin lines from stepping between texels.
  const float sx = static_cast<float>(area_.width) / (area_.x1 - area_.x0);
  const float sz = static_cast<float>(area_.height) / (area_.z1 - area_.z0);
  // Edges in fractional texels. The corners may come in either order, which the mirrored marks in
  // paint rely on.
  const float c0 = (std::min(x0, x1) - area_.x0) * sx, c1 = (std::max(x0, x1) - area_.x0) * sx;
  const float r0 = (std::min(z0, z1) - area_.z0) * sz, r1 = (std::max(z0, z1) - area_.z0) * sz;
  for (int r = std::max(0, static_cast<int>(std::floor(r0))); r < std::min(area_.height, static_cast<int>(std::ceil(r1))); ++r) {
    // The part of this row the rectangle covers. Edges at 10.3 and 11.5 give 0.7 for row 10 and
    // 0.5 for row 11; multiplied by the column's share, this is the covered area of the texel.
    const float cr = std::min(r1, static_cast<float>(r + 1)) - std::max(r0, static_cast<float>(r));
    for (int c = std::max(0, static_cast<int>(std::floor(c0))); c < std::min(area_.width, static_cast<int>(std::ceil(c1))); ++c) {
      const float cc = std::min(c1, static_cast<float>(c + 1)) - std::max(c0, static_cast<float>(c));
      blend(c, r, colour, std::clamp(cr * cc, 0.0f, 1.0f));
    }
  }
}

// Works backwards from the field: each texel in the word's bounding box looks up its point in the
// rendered word and blends in the alpha found there, so the word has no holes at any scale. If the
// font is not found, nothing is drawn.
void FieldPainter::stampText(const std::string& word, float x, float z, float height, bool readAlongZ, bool flip, const Vec4& colour) {
  auto face = eng::FontFace::system("DejaVuSans-Bold");
  if (!face) return;
  auto glyphs = face->renderText(word, 160, 0);
  const int gw = glyphs->width(), gh = glyphs->height();
  // The sampling below reads a block of 2 x 2 pixels, so a smaller image cannot be used.
  if (gw < 2 || gh < 2) return;
  // World size of the stamped word: `height` along its up axis, width by aspect.
  const float wordH = height, wordW = height * static_cast<float>(gw) / static_cast<float>(gh);
  // Turned text has its length along z and its height along x, so the half extents swap.
  const float halfAlongX = readAlongZ ? wordH * 0.5f : wordW * 0.5f;
  const float halfAlongZ = readAlongZ ? wordW * 0.5f : wordH * 0.5f;
  int cMin, rMin, cMax, rMax;
  // The box is trimmed to the area because texelAt refuses points outside it. The far corner stops
  // 1 mm short, as the far edge itself counts as outside. A word wholly off the area fails one of
  // the two tests and is dropped.
  if (!texelAt(std::max(area_.x0, x - halfAlongX), std::max(area_.z0, z - halfAlongZ), cMin, rMin)) return;
  if (!texelAt(std::min(area_.x1 - 0.001f, x + halfAlongX), std::min(area_.z1 - 0.001f, z + halfAlongZ), cMax, rMax)) return;
  const float sx = (area_.x1 - area_.x0) / static_cast<float>(area_.width);
  const float sz = (area_.z1 - area_.z0) / static_cast<float>(area_.height);
  for (int r = rMin; r <= rMax; ++r)
    for (int c = cMin; c <= cMax; ++c) {
      const float wx = area_.x0 + (static_cast<float>(c) + 0.5f) * sx - x;  // relative to the centre
      const float wz = area_.z0 + (static_cast<float>(r) + 0.5f) * sz - z;
      // Word coordinates: along its reading direction (0..1) and down from its top (0..1).
      float along, down;
      if (readAlongZ) {
        // Unflipped, wz = -wordW / 2 gives 0, the start of the word, and +wordW / 2 gives 1, its
        // end. A flip negates both axes, which is a half turn and not a mirror image, so the
        // letters stay readable.
        along = (flip ? -wz : wz) / wordW + 0.5f;
        down = (flip ? -wx : wx) / wordH + 0.5f;  // the top faces the centre of the field
      } else {
        // Unflipped text across the field reads towards +x with its top towards +z; flipped, both
        // directions reverse.
        along = (flip ? -wx : wx) / wordW + 0.5f;
        down = flip ? (wz / wordH + 0.5f) : 1.0f - (wz / wordH + 0.5f);
      }
      if (along < 0.0f || along > 1.0f || down < 0.0f || down > 1.0f) continue;
      // Bilinear sample of the glyph coverage.
      const float gx = along * static_cast<float>(gw - 1), gy = down * static_cast<float>(gh - 1);
      // Stopping one short of the last pixel keeps ix + 1 and iy + 1 inside the image. At along =
      // 1, ix is gw - 2 and fx is 1, which still yields the last column.
      const int ix = std::min(static_cast<int>(gx), gw - 2), iy = std::min(static_cast<int>(gy), gh - 2);
      const float fx = gx - static_cast<float>(ix), fy = gy - static_cast<float>(iy);
      const float a = eng::lerp(eng::lerp(glyphs->pixel(ix, iy).w, glyphs->pixel(ix + 1, iy).w, fx),
                                eng::lerp(glyphs->pixel(ix, iy + 1).w, glyphs->pixel(ix + 1, iy + 1).w, fx), fy);
      blend(c, r, colour, a);
    }
}

std::shared_ptr<eng::Texture> FieldPainter::paint(const FieldPaintStyle& style) {
  using namespace fieldmarks;
  rgb_.assign(static_cast<std::size_t>(area_.width) * static_cast<std::size_t>(area_.height) * 3u, 0.0f);
  const float yard5 = 5.0f * kYard;
  // Grass: 5-yard mowing bands counted from the centre line, with a fine grain.
  // The grain is a cheap integer hash: this loop runs over every texel.
  for (int r = 0; r < area_.height; ++r) {
    const float z = area_.z0 + (static_cast<float>(r) + 0.5f) * (area_.z1 - area_.z0) / static_cast<float>(area_.height);
    // floor keeps the bands alternating across the centre line, where truncation would make band 0
    // twice as wide: z from 0 to 4.57 is band 0, light, and z just below 0 is band -1, odd and so
    // dark.
    const int band = static_cast<int>(std::floor(z / yard5));
    const Vec4 base = (band & 1) ? style.grassDark : style.grassLight;
    const float br = base.x, bg = base.y, bb = base.z;
    float* p = &rgb_[static_cast<std::size_t>(r) * static_cast<std::size_t>(area_.width) * 3u];
    for (int c = 0; c < area_.width; ++c, p += 3) {
      std::uint32_t h = static_cast<std::uint32_t>(c) * 0x9E3779B1u ^ static_cast<std::uint32_t>(r) * 0x85EBCA77u;
      h ^= h >> 15;
      h *= 0x2C1B3C6Du;
      h ^= h >> 12;
      // The low 16 bits become a factor from 0.9 to just under 1.1. It depends on column and row
      // alone, so painting again gives the same grain.
      const float grain = 0.9f + 0.2f * static_cast<float>(h & 0xFFFFu) / 65536.0f;
      p[0] = br * grain;
      p[1] = bg * grain;
      p[2] = bb * grain;
    }
  }
  // End zones in the home colours, with diagonal bands and the team's name.
  for (int side = -1; side <= 1; side += 2) {
    // On the negative side the pair runs from high to low; fillRect sorts it, and the row test
    // below uses min and max.
    const float za = side * MF::GOAL_LINE, zb = side * MF::END_LINE;
    fillRect(-MF::SIDELINE, za, MF::SIDELINE, zb, mixColour(style.endZone, style.grassLight, 0.12f));
    const Vec4 band = scaleColour(mixColour(style.endZone, style.grassDark, 0.2f), 0.82f);
    for (int r = 0; r < area_.height; ++r) {
      const float z = area_.z0 + (static_cast<float>(r) + 0.5f) * (area_.z1 - area_.z0) / static_cast<float>(area_.height);
      if (z < std::min(za, zb) || z > std::max(za, zb)) continue;
      for (int c = 0; c < area_.width; ++c) {
        const float x = area_.x0 + (static_cast<float>(c) + 0.5f) * (area_.x1 - area_.x0) / static_cast<float>(area_.width);
        if (std::fabs(x) > MF::SIDELINE) continue;
        // One metre in every three along the diagonal is banded, and `side` mirrors the slant
        // between the two ends. The 1000 keeps the dividend positive, since fmod keeps its sign:
        // -50 becomes 950, remainder 2, no band, while 50 becomes 1050, remainder 0, band.
        if (std::fmod(x + z * static_cast<float>(side) + 1000.0f, 3.0f) < 1.0f) blend(c, r, band, 0.5f);
      }
    }
    // The flip at the negative end turns the name round, so at both ends its top points away from
    // midfield.
    if (!style.endZoneName.empty())
      stampText(style.endZoneName, 0.0f, side * (MF::GOAL_LINE + MF::END_LINE) * 0.5f, MF::END_ZONE_DEPTH * 0.5f, false, side < 0,
                style.endZoneWord);
  }
  // Boundary: painted just outside the field, as the field of play ends at its inner edge.
  fillRect(-MF::SIDELINE - kBoundaryWidth, -MF::END_LINE - kBoundaryWidth, -MF::SIDELINE, MF::END_LINE + kBoundaryWidth, style.paint);
  // The two side strips run on past the end lines and fill the corners, so the end strips need
  // only span the field's width.
  fillRect(MF::SIDELINE, -MF::END_LINE - kBoundaryWidth, MF::SIDELINE + kBoundaryWidth, MF::END_LINE + kBoundaryWidth, style.paint);
  fillRect(-MF::SIDELINE, -MF::END_LINE - kBoundaryWidth, MF::SIDELINE, -MF::END_LINE, style.paint);
  fillRect(-MF::SIDELINE, MF::END_LINE, MF::SIDELINE, MF::END_LINE + kBoundaryWidth, style.paint);
  // Yard lines every 5 yards from goal line to goal line (the goal lines a little wider).
  for (int k = 0; k <= 20; ++k) {
    // Twenty steps of 4.572 m make 91.44 m, which must equal twice GOAL_LINE for the last line to
    // land on the far goal.
    const float z = -MF::GOAL_LINE + static_cast<float>(k) * yard5;
    const float w = (k == 0 || k == 20) ? kLineWidth * 1.6f : kLineWidth;
    fillRect(-MF::SIDELINE, z - w * 0.5f, MF::SIDELINE, z + w * 0.5f, style.paint);
  }
  // One-yard marks: hash marks either side of the centre and short ticks by the sidelines.
  for (int y = 1; y < 100; ++y) {
    // Every fifth yard already has a full line.
    if (y % 5 == 0) continue;
    const float z = -MF::GOAL_LINE + static_cast<float>(y) * kYard;
    for (float sx : {-1.0f, 1.0f}) {
      fillRect(sx * kHashX - kHashLength * 0.5f, z - kLineWidth * 0.5f, sx * kHashX + kHashLength * 0.5f, z + kLineWidth * 0.5f, style.paint);
      const float inner = MF::SIDELINE - 0.3f;
      // The tick starts 0.3 m inside the sideline and grows towards the centre on either side.
      fillRect(sx * inner - sx * kHashLength, z - kLineWidth * 0.5f, sx * inner, z + kLineWidth * 0.5f, style.paint);
    }
  }
  // Numbers every 10 yards, read from the nearer sideline, with arrows towards the nearer goal.
  for (int k = 1; k <= 9; ++k) {
    // Counts up to midfield and down again: k = 3 and k = 7 both give 30.
    const int yards = k <= 5 ? k * 10 : (10 - k) * 10;
    const float z = -MF::GOAL_LINE + static_cast<float>(k) * 2.0f * yard5;
    for (int side = -1; side <= 1; side += 2) {
      stampText(std::to_string(yards), side * kNumberX, z, kNumberHeight, true, side < 0, style.paint);
      if (yards == 50) continue;
      // A small triangle beside the number, pointing to the nearer goal line.
      const float dir = k < 5 ? -1.0f : 1.0f;
      const float tipZ = z + dir * 2.3f, baseZ = z + dir * 1.75f;
      // Near the top of the digits, which faces midfield: 17.07 - 0.915 + 0.2 = 16.355 m from the
      // centre.
      const float ax = side * (kNumberX - kNumberHeight * 0.5f + 0.2f);
      // The triangle is a stack of thin strips narrowing from 0.44 m to nothing. They lie about
      // 0.046 m apart and are 0.06 m deep, so they overlap and leave no gaps.
      for (int s = 0; s <= 12; ++s) {
        const float t = static_cast<float>(s) / 12.0f;
        const float zz = eng::lerp(baseZ, tipZ, t);
        const float half = 0.22f * (1.0f - t);
        fillRect(ax - half, zz - 0.03f, ax + half, zz + 0.03f, style.paint);
      }
    }
  }

  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(area_.width) * static_cast<std::size_t>(area_.height) * 4u);
  const float* src = rgb_.data();
  std::uint8_t* dst = rgba.data();
  for (std::size_t i = 0, n = rgb_.size() / 3; i < n; ++i, src += 3, dst += 4) {
    for (int k = 0; k < 3; ++k) {
      // Grain can lift a bright grass colour above 1, and without the limit the cast to a byte
      // would go out of range.
      const float v = src[k] < 0.0f ? 0.0f : (src[k] > 1.0f ? 1.0f : src[k]);
      dst[k] = static_cast<std::uint8_t>(v * 255.0f + 0.5f);
    }
    dst[3] = 255;
  }
  texture_ = std::make_shared<eng::Texture>();
  texture_->setName("field");
  texture_->setPixels(area_.width, area_.height, std::move(rgba));
  texture_->mipmaps = true;
  texture_->smooth = true;
  // clear alone keeps the memory; at the default size the floats take 1024 * 2048 * 12 bytes,
  // about 25 MB.
  rgb_.clear();
  rgb_.shrink_to_fit();
  return texture_;
}

}  // namespace content
