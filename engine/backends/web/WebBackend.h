#pragma once
// The browser platform: a WebGL2 context on the page's canvas drawn by the same renderer as
// the desktop, the page's events as the engine's input, and the frame loop on the browser's
// animation frames (emscripten_set_main_loop). The canvas fills the page; its drawing buffer
// follows the page's size and the device's pixel ratio, capped (CanvasSize).
#include <functional>
#include <string>

#include "engine/backends/gl/GlRenderer.h"
#include "engine/backends/web/WebInput.h"
#include "engine/scene/Engine.h"

namespace eng::web {

struct WebConfig {
  std::string canvas = "#canvas";
  bool antialias = true;
};

class WebBackend : public Backend {
 public:
  explicit WebBackend(WebConfig config = {});
  ~WebBackend() override;
  WebBackend(const WebBackend&) = delete;
  WebBackend& operator=(const WebBackend&) = delete;

  // Creates the WebGL2 context and starts listening; false (see error()) without WebGL2.
  bool open();
  const std::string& error() const { return error_; }
  std::string glRenderer() const;

  double frameSeconds() override;
  bool pollEvents(std::vector<InputEvent>& out) override;
  void describeDevice(InputState& input) override;
  void present() override;

  // Calls `frame` once per animation frame from now on; returns at once. When the page is
  // hidden `frame` also runs at once, so the game hears of the pause before the page sleeps.
  void startLoop(std::function<void()> frame);
  void stopLoop();

  const WebInput& input() const { return input_; }
  const gl::FrameStats& frameStats() const { return renderer_.stats(); }
  BufferSize bufferSize() const { return geometry_.buffer; }

 private:
  static void tick(void* self);
  void runFrame();
  void refreshSize();

  WebConfig config_;
  WebInput input_;
  gl::GlRenderer renderer_;
  CanvasGeometry geometry_;
  int context_ = 0;
  bool contextLost_ = false;
  std::string error_;
  double lastNow_ = 0.0;
  std::function<void()> frame_;
  bool looping_ = false;
  bool inFrame_ = false;
  int glErrorsReported_ = 0;
};

}  // namespace eng::web
