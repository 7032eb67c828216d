/*
 * Stores a picture as width * height * 4 bytes, row by row, and converts between those bytes and
 * float colours. Pixel writes outside the picture are ignored and reads there give zero. Replacing
 * or filling the picture raises the version, but setPixel alone does not, so its caller ends a
 * batch with markChanged.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// Clamping first keeps the cast from wrapping; 0.5 becomes 127.5 and rounds to 128.
std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::lround(clamp01(v) * 255.0f)); }
}  // namespace

Texture::Texture(int width, int height, std::string name)
    : name_(std::move(name)), width_(std::max(0, width)), height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4u, 0) {}

bool Texture::setPixels(int width, int height, std::vector<std::uint8_t> rgba) {
  // Negative sizes must be refused before the casts, which would turn them into huge unsigned
  // values.
  if (width < 0 || height < 0 || rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u)
    return false;
  width_ = width;
  height_ = height;
  pixels_ = std::move(rgba);
  markChanged();
  return true;
}

void Texture::setPixel(int x, int y, const Vec4& c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  // In a picture 4 wide, x 2 and y 1 give (4 + 2) * 4 = byte 24.
  const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4u;
  pixels_[i] = toByte(c.x);
  pixels_[i + 1] = toByte(c.y);
  pixels_[i + 2] = toByte(c.z);
  pixels_[i + 3] = toByte(c.w);
}

Vec4 Texture::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Vec4(0.0f);
  const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4u;
  return Vec4(pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]) / 255.0f;
}

void Texture::fill(const Vec4& c) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) setPixel(x, y, c);
  markChanged();
}

std::shared_ptr<Texture> Texture::solid(const Vec4& colour, std::string name) {
  auto t = std::make_shared<Texture>(1, 1, std::move(name));
  t->fill(colour);
  return t;
}

}  // namespace eng
