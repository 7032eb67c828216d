#pragma once
// A test fixture that renders through the desktop backend's offscreen window and reads the
// last frame back. Tests skip when the machine has no GL driver for it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "engine/backends/sdl/SdlBackend.h"
#include "engine/scene/Engine.h"

namespace eng::testing {

struct Rgb {
  int r, g, b;
};

inline bool near(const Rgb& c, int r, int g, int b, int tolerance) {
  return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
}

class OffscreenRender : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::sdl::SdlConfig config;
    config.offscreen = true;
    config.fixedFrameTime = 1.0 / 60.0;
    backend = std::make_unique<eng::sdl::SdlBackend>(config);
    if (!backend->open()) GTEST_SKIP() << "no GL driver for the offscreen video driver here: " << backend->error();
    engine = std::make_unique<eng::Engine>(*backend);
  }
  void TearDown() override {
    engine.reset();
    backend.reset();
  }
  // Runs `frames` frames and reads back the last one.
  void render(int frames) {
    engine->run(static_cast<std::uint64_t>(frames - 1));
    backend->requestCapture();
    engine->frame();
    ASSERT_EQ(backend->capturedWidth(), 800);
    ASSERT_EQ(backend->capturedHeight(), 480);
  }
  // Row 0 is the top of the picture.
  Rgb at(int x, int row) const {
    const auto& px = backend->capturedPixels();
    const std::size_t i = (static_cast<std::size_t>(row) * 800u + static_cast<std::size_t>(x)) * 4u;
    return {px[i], px[i + 1], px[i + 2]};
  }
  std::unique_ptr<eng::sdl::SdlBackend> backend;
  std::unique_ptr<eng::Engine> engine;
};

}  // namespace eng::testing
