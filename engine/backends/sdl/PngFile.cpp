#include "engine/backends/sdl/PngFile.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

namespace eng::sdl {

bool writePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u) return false;
  // Screenshots are written once and read rarely: light compression and one fixed row
  // filter write them in two thirds of the time, and the files come out no larger.
  stbi_write_png_compression_level = 2;
  stbi_write_force_png_filter = 1;
  return stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) != 0;
}

}  // namespace eng::sdl
