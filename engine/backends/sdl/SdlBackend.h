#pragma once
// The desktop platform: an SDL2 window with an OpenGL ES 3.0 context, its events as the
// engine's input, the render state drawn every frame, screenshots. Also runs without a
// display through SDL's offscreen video driver (EGL), for tests and screenshots.
#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/backends/gl/GlRenderer.h"
#include "engine/backends/sdl/SdlInput.h"
#include "engine/scene/Engine.h"

namespace eng::sdl {

struct SdlConfig {
  int width = 800;
  int height = 480;
  std::string title = "Six-Man Football";
  // No window on screen: prefer the offscreen video driver.
  bool offscreen = false;
  // A fixed frame length (screenshots and benchmarks); unset: the wall clock.
  std::optional<double> fixedFrameTime;
  bool vsync = true;
  // Anti-aliasing samples per pixel (0: none); dropped where the driver has none.
  int multisamples = 4;
};

class SdlBackend : public Backend {
 public:
  explicit SdlBackend(SdlConfig config = {});
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  // Creates the window and the GL context; false (see error()) when there is no video.
  bool open();
  bool isOpen() const { return context_ != nullptr; }
  const std::string& error() const { return error_; }
  std::string videoDriver() const;
  std::string glRenderer() const;

  double frameSeconds() override;
  bool pollEvents(std::vector<InputEvent>& out) override;
  void present() override;

  // The next presented frame is read back (and written to `pngPath` when given).
  void requestCapture(std::string pngPath = {});
  // The last captured frame, RGBA with the top row first.
  const std::vector<std::uint8_t>& capturedPixels() const { return captured_; }
  int capturedWidth() const { return capturedWidth_; }
  int capturedHeight() const { return capturedHeight_; }
  // Whether the last requested PNG was written.
  bool captureWritten() const { return captureWritten_; }

  // Waits until the graphics side has finished every command so far (timing).
  void finish();
  const gl::FrameStats& frameStats() const { return renderer_.stats(); }
  void toggleFullscreen();

 private:
  void close();
  void waitForPreviousFrame();
  void refreshSize();
  void openGamepads();

  SdlConfig config_;
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  std::vector<SDL_GameController*> pads_;
  PadAxes padAxes_;
  gl::GlRenderer renderer_;
  SurfaceSize size_;
  std::string error_;
  bool sdlStarted_ = false;
  std::uint64_t lastCounter_ = 0;
  bool captureRequested_ = false;
  std::string capturePath_;
  std::vector<std::uint8_t> captured_;
  int capturedWidth_ = 0;
  int capturedHeight_ = 0;
  bool captureWritten_ = false;
  int glErrorsReported_ = 0;
  // The fence after the last presented frame: the next present waits for it.
  GLsync inFlight_ = nullptr;
};

}  // namespace eng::sdl
