/*
 * Paints the stadium's textures in code: strips of seated spectators, a grey grain and rendered
 * words. Crowd and grain draw their variation from patternHash with fixed inputs rather than a
 * running random state, so the same arguments repeat the same picture. Pixels are written first,
 * and the texture is marked changed at the end.
 */
#include "content/look/StadiumTextures.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/look/LookTools.h"
#include "engine/render/Font.h"

namespace content {

using eng::Vec4;

std::shared_ptr<eng::Texture> makeCrowdTexture(int variant, const Vec4& home, const Vec4& away, int people) {
  constexpr int kCell = 32, kHeight = 64;
  // The width is kept to at least one cell, so a count of zero or less yields a valid texture with
  // nobody painted in it.
  const int width = kCell * std::max(1, people);
  auto tex = std::make_shared<eng::Texture>(width, kHeight, "crowd" + std::to_string(variant));
  static const std::array<Vec4, 8> kShirts{{{0.85f, 0.85f, 0.82f, 1}, {0.15f, 0.15f, 0.18f, 1}, {0.55f, 0.12f, 0.12f, 1},
                                            {0.9f, 0.75f, 0.2f, 1}, {0.2f, 0.45f, 0.25f, 1}, {0.45f, 0.45f, 0.5f, 1},
                                            {0.6f, 0.35f, 0.6f, 1}, {0.25f, 0.35f, 0.6f, 1}}};
  static const std::array<Vec4, 5> kSkins{{{0.96f, 0.8f, 0.66f, 1}, {0.85f, 0.65f, 0.5f, 1}, {0.66f, 0.46f, 0.32f, 1},
                                           {0.45f, 0.3f, 0.2f, 1}, {0.3f, 0.2f, 0.14f, 1}}};
  const auto v = static_cast<std::uint32_t>(variant);
  for (int p = 0; p < people; ++p) {
    const auto up = static_cast<std::uint32_t>(p);
    const float pick = patternHash(v, up, 1);
    // Below 0.4 is a home shirt, from there to 0.55 an away shirt, and the rest take one of eight
    // neutral colours. The modulo keeps the index valid even if the hash reaches 1.
    Vec4 shirt = pick < 0.4f ? home : pick < 0.55f ? away : kShirts[static_cast<std::size_t>(patternHash(v, up, 2) * 8.0f) % 8];
    shirt = scaleColour(shirt, 0.8f + 0.3f * patternHash(v, up, 3));
    const Vec4 skin = kSkins[static_cast<std::size_t>(patternHash(v, up, 4) * 5.0f) % 5];
    const Vec4 hair = scaleColour(Vec4(0.25f, 0.17f, 0.1f, 1.0f), 0.4f + 1.2f * patternHash(v, up, 5));
    const bool cap = patternHash(v, up, 6) < 0.3f;
    const bool armsUp = patternHash(v, up, 7) < 0.18f;
    // With a hash in 0..1 the centre moves at most 3 pixels from the middle of the cell. Raised
    // arms reach 12.2 further, 15.2 in total, so nobody is cut at the cell's 16-pixel half width.
    const float cx = static_cast<float>(p * kCell) + 16.0f + (patternHash(v, up, 8) - 0.5f) * 6.0f;
    const float headY = 14.0f + patternHash(v, up, 9) * 8.0f;  // rows from the top
    const float headR = 5.5f;
    for (int y = 0; y < kHeight; ++y)
      for (int x = p * kCell; x < (p + 1) * kCell; ++x) {
        const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
        const float dx = fx - cx, dy = fy - headY;
        Vec4 c{0.0f};
        // Shoulders and body: a rounded block below the head.
        const float bodyTop = headY + headR + 1.0f;
        // The shoulders start 7.8 wide on each side and reach the full 11 four rows lower.
        const float bodyHalf = 11.0f - std::max(0.0f, bodyTop + 4.0f - fy) * 0.8f;
        if (fy >= bodyTop && std::fabs(dx) <= bodyHalf) c = shirt;
        if (armsUp && fy < bodyTop + 2.0f && fy > headY - 12.0f && std::fabs(std::fabs(dx) - 10.0f) < 2.2f) c = skin;
        // The head is tested last so that it covers body and arms; its part more than 2 pixels
        // above the centre is hair or cap.
        if (dx * dx + dy * dy <= headR * headR) c = (dy < -2.0f) ? (cap ? shirt : hair) : skin;
        if (c.w > 0.0f) tex->setPixel(x, y, c);
      }
  }
  tex->repeat = true;
  tex->mipmaps = true;
  tex->markChanged();
  return tex;
}

std::shared_ptr<eng::Texture> makeGrainTexture(int size) {
  auto tex = std::make_shared<eng::Texture>(size, size, "grain");
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Grey stays between 0.86 and 1, so it roughens the colours it is combined with without
      // changing their hue.
      const float g = 0.86f + 0.14f * patternHash(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), 11u);
      tex->setPixel(x, y, Vec4(g, g, g, 1.0f));
    }
  tex->repeat = true;
  tex->mipmaps = true;
  tex->markChanged();
  return tex;
}

std::shared_ptr<eng::Texture> makeWordTexture(const std::string& word, int pixelSize) {
  auto face = eng::FontFace::system("DejaVuSans-Bold");
  // Without the font the caller still gets a texture, fully transparent, and needs no null check.
  if (!face) return eng::Texture::solid(Vec4(1.0f, 1.0f, 1.0f, 0.0f), word);
  auto tex = face->renderText(word, pixelSize, 4);
  tex->mipmaps = true;
  return tex;
}

}  // namespace content
