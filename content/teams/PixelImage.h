#pragma once
// An image made in code: rows from the top, four bytes per pixel (red, green, blue,
// alpha, not premultiplied). The renderer turns it into a texture.
#include <cstdint>
#include <vector>

namespace content {

struct PixelImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4
};

}  // namespace content
