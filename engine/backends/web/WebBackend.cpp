/*
 * Runs the game on the browser's animation frames: each tick refits the canvas, then calls the
 * function given to startLoop(). open() comes first, as it creates the context, starts the
 * renderer and installs the input. The Backend overrides supply time and events and draw the
 * result in present(). Drawing, Screen and input share one canvas size, which refreshSize() hands
 * to all of them.
 */
#include "engine/backends/web/WebBackend.h"

#include <GLES3/gl3.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include "engine/base/Log.h"
#include "engine/base/Screen.h"

namespace eng::web {

namespace {
double nowSeconds() { return emscripten_get_now() / 1000.0; }

int onContextLost(int, const void*, void* user) {
  *static_cast<bool*>(user) = true;
  return true;
}
}  // namespace

WebBackend::WebBackend(WebConfig config) : config_(std::move(config)), input_(config_.canvas) {
  // Animation frames stop on a hidden page, so this extra frame lets the game drain the queued
  // pause first.
  input_.setHiddenListener([this] { runFrame(); });
}

WebBackend::~WebBackend() {
  // The loop stops first so no tick reaches a dying object. The renderer needs its context current
  // to free GL objects, so the context goes last.
  stopLoop();
  input_.uninstall();
  if (context_ > 0) {
    emscripten_webgl_make_context_current(context_);
    renderer_.shutdown();
    emscripten_webgl_destroy_context(context_);
  }
}

bool WebBackend::open() {
  if (context_ > 0) return true;
  EmscriptenWebGLContextAttributes attrs;
  emscripten_webgl_init_context_attributes(&attrs);
  attrs.majorVersion = 2;
  attrs.minorVersion = 0;
  attrs.alpha = false;
  attrs.depth = true;
  attrs.stencil = false;
  attrs.antialias = config_.antialias;
  attrs.premultipliedAlpha = true;
  attrs.preserveDrawingBuffer = false;
  attrs.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
  context_ = emscripten_webgl_create_context(config_.canvas.c_str(), &attrs);
  // Failure is zero or a negative code; storing 0 lets open() be tried again.
  if (context_ <= 0) {
    error_ = "this browser has no WebGL2";
    context_ = 0;
    return false;
  }
  emscripten_webgl_make_context_current(context_);
  std::string glError;
  if (!renderer_.init(glError)) {
    error_ = glError;
    return false;
  }
  emscripten_set_webglcontextlost_callback(config_.canvas.c_str(), &contextLost_, true,
                                           reinterpret_cast<em_webgl_context_callback>(&onContextLost));
  // Starting the clock here keeps the loading time out of the first frameSeconds().
  lastNow_ = nowSeconds();
  input_.install(lastNow_);
  refreshSize();
  return true;
}

std::string WebBackend::glRenderer() const {
  if (context_ <= 0) return "";
  const auto* r = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return r ? r : "";
}

void WebBackend::refreshSize() {
  double cssWidth = 0.0, cssHeight = 0.0;
  emscripten_get_element_css_size(config_.canvas.c_str(), &cssWidth, &cssHeight);
  const BufferSize buffer = drawingBufferFor(cssWidth, cssHeight, emscripten_get_device_pixel_ratio());
  // Setting a canvas size clears the canvas even if nothing changed, hence the early return. The
  // CSS size is compared too, because the cap can give equal buffers: 1920 x 1080 and 3840 x 2160
  // at ratio 1 both get 1920 x 1080.
  if (buffer == geometry_.buffer && cssWidth == geometry_.cssWidth && cssHeight == geometry_.cssHeight) return;
  geometry_ = {cssWidth, cssHeight, buffer};
  emscripten_set_canvas_element_size(config_.canvas.c_str(), buffer.width, buffer.height);
  Screen::setSize(buffer.width, buffer.height);
  input_.setGeometry(geometry_);
}

double WebBackend::frameSeconds() {
  const double now = nowSeconds();
  const double seconds = now - lastNow_;
  lastNow_ = now;
  return seconds > 0.0 ? seconds : 0.0;
}

bool WebBackend::pollEvents(std::vector<InputEvent>& out) {
  input_.drain(out, nowSeconds());
  return true;
}

void WebBackend::describeDevice(InputState& input) {
  input.setTouchSupported(input_.touchDevice());
  input.setAccelerometerSupported(input_.tiltSensor() == DeviceTilt::Sensor::Present);
}

void WebBackend::present() {
  // A lost context draws nothing until the page is loaded again.
  if (context_ <= 0 || contextLost_) return;
  renderer_.draw(geometry_.buffer.width, geometry_.buffer.height);
  // After five reports the log stays quiet, so an error repeated every frame cannot flood it.
  if (const GLenum err = glGetError(); err != GL_NO_ERROR && glErrorsReported_ < 5) {
    ++glErrorsReported_;
    Log::error("WebGL error " + std::to_string(static_cast<unsigned>(err)) + " while drawing a frame");
  }
}

void WebBackend::startLoop(std::function<void()> frame) {
  frame_ = std::move(frame);
  // While the loop runs, another call just swaps the frame function.
  if (looping_) return;
  looping_ = true;
  // Rate 0 means the browser's animation frames; false makes the call return to its caller.
  emscripten_set_main_loop_arg(&WebBackend::tick, this, 0, false);
}

void WebBackend::stopLoop() {
  if (!looping_) return;
  looping_ = false;
  emscripten_cancel_main_loop();
}

void WebBackend::tick(void* user) {
  auto* self = static_cast<WebBackend*>(user);
  self->refreshSize();
  self->runFrame();
}

void WebBackend::runFrame() {
  // The hidden listener calls this outside tick(), so the flag keeps one frame from starting
  // inside another.
  if (!frame_ || inFrame_) return;
  inFrame_ = true;
  frame_();
  inFrame_ = false;
}

}  // namespace eng::web
