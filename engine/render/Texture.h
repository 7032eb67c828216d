#pragma once
// An RGBA picture kept in memory; the backend uploads it and uploads it again whenever
// `version` changes. A render texture is a texture that cameras draw into instead.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace eng {

class Texture {
 public:
  Texture() = default;
  Texture(int width, int height, std::string name = {});
  virtual ~Texture() = default;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  int width() const { return width_; }
  int height() const { return height_; }
  // Row 0 is the top row, 4 bytes a pixel.
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  // Replaces the pixels; `rgba` must hold width * height * 4 bytes (otherwise ignored).
  bool setPixels(int width, int height, std::vector<std::uint8_t> rgba);
  void setPixel(int x, int y, const Vec4& colour);
  Vec4 pixel(int x, int y) const;
  void fill(const Vec4& colour);
  // Call after writing pixels so the backend uploads them again.
  void markChanged() { ++version_; }
  std::uint64_t version() const { return version_; }

  // Sampling: repeat or clamp at the edges; linear or nearest filtering; mipmaps.
  bool repeat = false;
  bool smooth = true;
  bool mipmaps = false;

  virtual bool isRenderTarget() const { return false; }

  static std::shared_ptr<Texture> solid(const Vec4& colour, std::string name = {});

 private:
  std::string name_;
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> pixels_;
  std::uint64_t version_ = 1;
};

// A texture a camera renders into; its pixels live on the graphics side only.
class RenderTexture : public Texture {
 public:
  RenderTexture(int width, int height, std::string name = {}) : Texture(0, 0, std::move(name)), w_(width), h_(height) {}
  int targetWidth() const { return w_; }
  int targetHeight() const { return h_; }
  bool isRenderTarget() const override { return true; }

 private:
  int w_;
  int h_;
};

}  // namespace eng
