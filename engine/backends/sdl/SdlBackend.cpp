/*
 * Opens an SDL window with an OpenGL ES 3.0 context and runs the frame cycle on it. After open()
 * succeeds, each frame asks frameSeconds() for the elapsed time, pollEvents() for input and
 * present() for drawing. refreshSize() keeps size_ current, which both the pointer conversion and
 * the drawing read. close() undoes whatever part of open() was reached, so failed opens and the
 * destructor share it.
 */
#include "engine/backends/sdl/SdlBackend.h"

#include <dlfcn.h>

#include <cstdlib>
#include <string>

#include "engine/backends/sdl/PngFile.h"
#include "engine/base/Log.h"
#include "engine/base/Screen.h"

namespace eng::sdl {

SdlBackend::SdlBackend(SdlConfig config) : config_(std::move(config)) {}

SdlBackend::~SdlBackend() { close(); }

namespace {
// The GL driver keeps some start-up allocations until the process ends. Its libraries stay
// loaded to the end, so the sanitizer build's leak checker can name them and leave them alone
// (see LeakSuppressions.cpp).
void keepGraphicsDriversLoaded() {
  // RTLD_NOLOAD loads nothing: it only finds a library that is already in the process, and
  // RTLD_NODELETE then pins it. Names that are not loaded simply return null, so the list may hold
  // drivers this machine lacks.
  for (const char* lib : {"swrast_dri.so", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", "libEGL_mesa.so.0", "libLLVM-15.so.1"})
    dlopen(lib, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

// Compared by exact name; a null driver counts as an empty name and so as visible.
bool isInvisibleDriver(const char* driver) {
  const std::string name = driver ? driver : "";
  return name == "offscreen" || name == "dummy" || name == "evdev";
}

// SDL picks its driver while the video subsystem starts, so the hint has to be set before that
// call. Null leaves the hint untouched.
bool tryVideo(const char* driver) {
  if (driver) SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
  return false;
}
}  // namespace

// Every failure after SDL_Init stores error_ first and calls close() second, because shutting SDL
// down can replace or clear the message and the driver name it is built from.
bool SdlBackend::open() {
  if (context_) return true;
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
  if (SDL_Init(0) != 0) {
    error_ = SDL_GetError();
    return false;
  }
  // SDL_Init(0) starts no subsystem; those follow one by one. From here close() must call
  // SDL_Quit, which stops them all.
  sdlStarted_ = true;
  const bool driverGiven = std::getenv("SDL_VIDEODRIVER") != nullptr;
  bool video = false;
  // A driver named in the environment takes precedence over the offscreen preference.
  if (config_.offscreen && !driverGiven) video = tryVideo("offscreen");
  if (!video) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "");
    video = tryVideo(nullptr);
  }
  if (!video && config_.offscreen && driverGiven) video = tryVideo("offscreen");
  if (!video) {
    error_ = std::string("no video: ") + SDL_GetError();
    close();
    return false;
  }
  // With no display SDL falls back on a driver that draws nowhere; a window nobody can see
  // would run for ever. A driver chosen on purpose is taken as it is.
  if (!config_.offscreen && !driverGiven && isInvisibleDriver(SDL_GetCurrentVideoDriver())) {
    error_ = std::string("no display to open a window on (DISPLAY and WAYLAND_DISPLAY lead nowhere; SDL offers only "
                         "its invisible \"") +
             SDL_GetCurrentVideoDriver() + "\" video driver)";
    close();
    return false;
  }
  // The result is ignored: without gamepad support the game still opens.
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);

  // These attributes must be set before SDL_CreateWindow, since the window's pixel format is
  // chosen from them.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, config_.multisamples > 0 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, config_.multisamples);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (!config_.offscreen) flags |= SDL_WINDOW_RESIZABLE;
  window_ = SDL_CreateWindow(config_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config_.width, config_.height, flags);
  if (!window_) {
    error_ = std::string("no window: ") + SDL_GetError();
    close();
    return false;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_ && config_.multisamples > 0) {
    // No multisampling on this driver: try again without it.
    SDL_DestroyWindow(window_);
    // The window itself has to be made anew, because its pixel format was fixed with the old
    // attributes.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
    window_ = SDL_CreateWindow(config_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config_.width, config_.height, flags);
    if (window_) context_ = SDL_GL_CreateContext(window_);
  }
  if (!context_) {
    error_ = std::string("no OpenGL ES 3.0 context: ") + SDL_GetError();
    close();
    return false;
  }
  // The swap interval and renderer_.init() below both act on the current context.
  SDL_GL_MakeCurrent(window_, context_);
  keepGraphicsDriversLoaded();
  SDL_GL_SetSwapInterval(config_.vsync && !config_.offscreen ? 1 : 0);
  std::string glError;
  if (!renderer_.init(glError)) {
    error_ = glError;
    close();
    return false;
  }
  refreshSize();
  openGamepads();
  // Start the clock here, so the first frameSeconds() measures from the end of open() and not from
  // counter zero.
  lastCounter_ = SDL_GetPerformanceCounter();
  return true;
}

// Each step checks its own handle and resets it, so this works on a half-opened backend and when
// called twice. GL objects go first, while their context is current; then pads, window and SDL
// itself.
void SdlBackend::close() {
  if (context_) {
    SDL_GL_MakeCurrent(window_, context_);
    // Repeated because the driver may have loaded more libraries since open(), and deleting the
    // context could unload them.
    keepGraphicsDriversLoaded();
    if (inFlight_) glDeleteSync(inFlight_);
    inFlight_ = nullptr;
    renderer_.shutdown();
    SDL_GL_DeleteContext(context_);
    context_ = nullptr;
  }
  for (SDL_GameController* p : pads_) SDL_GameControllerClose(p);
  pads_.clear();
  if (window_) {
    SDL_DestroyWindow(window_);
    window_ = nullptr;
  }
  if (sdlStarted_) {
    SDL_Quit();
    sdlStarted_ = false;
  }
}

std::string SdlBackend::videoDriver() const {
  const char* d = SDL_GetCurrentVideoDriver();
  return d ? d : "";
}

std::string SdlBackend::glRenderer() const {
  if (!context_) return "";
  const auto* r = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return r ? r : "";
}

// Window units and pixels differ on high-density displays: an 800x480 window may have a 1600x960
// drawable. Both are kept, because mouse positions arrive in window units while drawing uses
// pixels. If no drawable size is reported, one unit counts as one pixel.
void SdlBackend::refreshSize() {
  if (!window_) return;
  SDL_GetWindowSize(window_, &size_.windowWidth, &size_.windowHeight);
  SDL_GL_GetDrawableSize(window_, &size_.pixelWidth, &size_.pixelHeight);
  if (size_.pixelWidth <= 0 || size_.pixelHeight <= 0) {
    size_.pixelWidth = size_.windowWidth;
    size_.pixelHeight = size_.windowHeight;
  }
  Screen::setSize(size_.pixelWidth, size_.pixelHeight);
}

void SdlBackend::openGamepads() {
  for (int i = 0; i < SDL_NumJoysticks(); ++i)
    if (SDL_IsGameController(i))
      if (SDL_GameController* p = SDL_GameControllerOpen(i)) pads_.push_back(p);
}

// Returns the time since the previous call, so call it once a frame; a second call would take part
// of the next frame's time. A fixed frame time leaves the counter alone.
double SdlBackend::frameSeconds() {
  if (config_.fixedFrameTime) return *config_.fixedFrameTime;
  const std::uint64_t now = SDL_GetPerformanceCounter();
  const double seconds = static_cast<double>(now - lastCounter_) / static_cast<double>(SDL_GetPerformanceFrequency());
  lastCounter_ = now;
  return seconds;
}

void SdlBackend::toggleFullscreen() {
  if (!window_) return;
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  refreshSize();
}

// Appends to `out` without clearing it. A quit makes the result false, but the queue is still
// drained to its end.
bool SdlBackend::pollEvents(std::vector<InputEvent>& out) {
  bool keepRunning = true;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) keepRunning = false;
    // Key repeats are skipped, or holding F11 would keep switching back and forth.
    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat) toggleFullscreen();
    // Done before translateEvent(), so later pointer events in the same poll are scaled with the
    // new size.
    if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED))
      refreshSize();
    if (e.type == SDL_CONTROLLERDEVICEADDED) {
      // For an added device `which` is a device index, as SDL_GameControllerOpen expects; for a
      // removed one it is the instance id, hence the search below.
      if (SDL_GameController* p = SDL_GameControllerOpen(e.cdevice.which)) pads_.push_back(p);
    }
    if (e.type == SDL_CONTROLLERDEVICEREMOVED) {
      for (auto it = pads_.begin(); it != pads_.end(); ++it)
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*it)) == e.cdevice.which) {
          SDL_GameControllerClose(*it);
          pads_.erase(it);
          // A pad pulled out with a trigger down sends no release of its own, so the key would
          // stay held. The break matters too: erase() has invalidated the iterator.
          padAxes_.release(out);
          break;
        }
    }
    if (e.type == SDL_CONTROLLERAXISMOTION) padAxes_.axis(e.caxis.axis, e.caxis.value, out);
    translateEvent(e, size_, out);
  }
  // Runs once per poll even with no events, since a stick held still sends none.
  padAxes_.endFrame(size_, out);
  return keepRunning;
}

void SdlBackend::present() {
  if (!context_) return;
  renderer_.draw(size_.pixelWidth, size_.pixelHeight);
  // A GL error means a fault of ours; say so a few times, not every frame.
  if (const GLenum err = glGetError(); err != GL_NO_ERROR && glErrorsReported_ < 5) {
    ++glErrorsReported_;
    Log::error("OpenGL error " + std::to_string(static_cast<unsigned>(err)) + " while drawing a frame");
  }
  // Read back before the swap, because the back buffer's content is undefined afterwards.
  if (captureRequested_) {
    captureRequested_ = false;
    const int w = size_.pixelWidth, h = size_.pixelHeight;
    std::vector<std::uint8_t> raw(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4u);
    // Rows are packed without padding, matching the w * 4 bytes per row assumed below.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    // GL's first row is the bottom one; pictures start at the top.
    captured_.assign(raw.size(), 0);
    const std::size_t row = static_cast<std::size_t>(w) * 4u;
    // With h = 480, output row 0 comes from GL row 479 and output row 479 from GL row 0.
    for (int y = 0; y < h; ++y)
      std::copy_n(raw.data() + static_cast<std::size_t>(h - 1 - y) * row, row, captured_.data() + static_cast<std::size_t>(y) * row);
    // Bytes 3, 7, 11 and so on are alpha. Blending can leave them below 255, which would make the
    // saved picture partly see-through.
    for (std::size_t i = 3; i < captured_.size(); i += 4) captured_[i] = 255;
    capturedWidth_ = w;
    capturedHeight_ = h;
    if (!capturePath_.empty()) {
      captureWritten_ = writePng(capturePath_, w, h, captured_);
      if (!captureWritten_) Log::error("could not write " + capturePath_);
    }
  }
  SDL_GL_SwapWindow(window_);
  waitForPreviousFrame();
}

// Waits on the fence of the frame before, then sets a new one behind the frame just swapped. The
// flush bit makes sure the fence has been sent to the driver, or the wait might never end by
// itself; 2,000,000,000 ns caps it at two seconds, after which the game goes on.
void SdlBackend::waitForPreviousFrame() {
  // One frame may be drawing while the next is prepared, as behind a swap on a screen; a
  // driver that never blocks (the offscreen one) would otherwise let queued frames, and
  // the buffers they hold, pile up without end.
  constexpr GLuint64 kPatienceNs = 2'000'000'000;
  if (inFlight_) {
    glClientWaitSync(inFlight_, GL_SYNC_FLUSH_COMMANDS_BIT, kPatienceNs);
    glDeleteSync(inFlight_);
  }
  inFlight_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

void SdlBackend::finish() {
  if (context_) glFinish();
}

// Only notes the request; the next present() serves it. A second request before then replaces the
// first path. With an empty path the pixels are still captured, but captureWritten() stays false.
void SdlBackend::requestCapture(std::string pngPath) {
  captureRequested_ = true;
  capturePath_ = std::move(pngPath);
  captureWritten_ = false;
}

}  // namespace eng::sdl
