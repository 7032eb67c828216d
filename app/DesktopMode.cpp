#include <cstdio>
#include <memory>

#include "app/GameScenes.h"
#include "app/MatchReport.h"
#include "app/MatchSession.h"
#include "app/Modes.h"
#include "content/showcase/ClipViewer.h"
#include "engine/audio/AudioMixer.h"
#include "engine/backends/sdl/SdlAudioDevice.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Engine.h"
#include "game/progress/DataFolder.h"
#include "game/ui/SceneScreens.h"

namespace app {

namespace {
// Frames rendered before a screenshot when --frames is not given: enough for every
// component to start and the players to settle into their idles.
constexpr std::uint64_t kScreenshotFrames = 30;

// A clip name that matches nothing is a mistake worth saying, with the names that exist.
bool knownClipRequest(const std::string& request) {
  if (request.empty() || !content::viewerClipList(request).empty()) return true;
  std::fprintf(stderr, "sixman: no animation clip matches '%s'. The clips are:\n", request.c_str());
  for (const std::string& name : content::viewerClipList("")) std::fprintf(stderr, "  %s\n", name.c_str());
  return false;
}

// The game's saved data lives in the data folder; without one it plays on unsaved and
// tells the player so.
void useDataFolder(const Options& o) {
  if (const std::optional<std::string> folder = game::DataFolder::resolve(o.dataDir)) game::DataFolder::useFolder(*folder);
}

// Frames the menus run before --screen switches: the first screen is up by then.
constexpr std::uint64_t kFramesBeforeScreen = 3;

// Writes the frame about to be shown; false when it could not be written.
bool capture(eng::sdl::SdlBackend& backend, eng::Engine& engine, const std::string& file, std::uint64_t frames) {
  backend.requestCapture(file);
  engine.frame();
  if (!backend.captureWritten()) return false;
  std::printf("sixman: wrote %s (%dx%d, %llu frames, %s)\n", file.c_str(), backend.capturedWidth(),
              backend.capturedHeight(), static_cast<unsigned long long>(frames), backend.glRenderer().c_str());
  return true;
}

// The match in the window: the autopilot (or with --play the person at the keys) plays the
// user's part; the plays are printed as they end and the result once the window closes. The
// window stays open on the last picture after the match is left.
int runWindowMatch(const Options& o, eng::sdl::SdlBackend& backend, bool screenshot) {
  std::string error;
  // Paced to the wall clock only where someone watches.
  const bool paced = !screenshot && backend.videoDriver() != "offscreen";
  std::unique_ptr<MatchSession> session = MatchSession::create(o, backend, true, paced, error);
  if (!session) {
    std::fprintf(stderr, "sixman: %s\n", error.c_str());
    return 1;
  }
  eng::Engine& engine = session->engine();
  eng::SdlAudioDevice audio;
  if (!screenshot) audio.open(engine.addSubsystem(std::make_unique<eng::AudioMixer>()));
  if (!session->loadScene(error)) {
    std::fprintf(stderr, "sixman: %s\n", error.c_str());
    return 1;
  }
  if (screenshot) {
    const std::uint64_t frames = o.framesGiven ? (o.frames > 0 ? o.frames : 1) : kScreenshotFrames;
    for (std::uint64_t i = 1; i < frames; ++i) session->step();
    return capture(backend, engine, o.screenshot, frames) ? 0 : 1;
  }
  PlayPrinter printer;
  while (!engine.quitRequested()) {
    if (!session->step()) {
      // A replay ends with its recording; a match played here stays on its last picture.
      if (!o.replay.empty()) break;
      session->holdFrame();
    }
    printer.printNew(session->log());
  }
  std::fputs(resultLines(session->summary()).c_str(), stdout);
  if (!session->finish(error)) {
    std::fprintf(stderr, "sixman: %s\n", error.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int runDesktop(const Options& o) {
  if (o.viewer && !knownClipRequest(o.viewerClip)) return 2;
  const bool screenshot = !o.screenshot.empty();
  eng::sdl::SdlConfig config;
  config.offscreen = screenshot;
  config.width = o.width;
  config.height = o.height;
  config.multisamples = o.antiAliasing;
  if (screenshot) config.fixedFrameTime = 1.0 / 60.0;
  eng::sdl::SdlBackend backend(config);
  if (!backend.open()) {
    std::fprintf(stderr,
                 "sixman: no window could be opened: %s\n"
                 "Run with --headless, or set SDL_VIDEODRIVER to choose a video driver.\n",
                 backend.error().c_str());
    return 1;
  }
  if (o.match) return runWindowMatch(o, backend, screenshot);
  eng::Random::seed(o.seed);
  eng::Engine engine(backend);
  // Sound only with a window: a screenshot is silent. The device is declared after the
  // engine, so it stops pulling before the engine's mixer goes away.
  eng::SdlAudioDevice audio;
  if (!screenshot) audio.open(engine.addSubsystem(std::make_unique<eng::AudioMixer>()));
  useDataFolder(o);
  if (!engine.loadSceneNow(registerGameScenes(engine.scenes(), o))) {
    eng::Log::error("desktop: the scene could not be loaded");
    return 1;
  }
  std::uint64_t framesRun = 0;
  if (o.screen) {
    engine.run(kFramesBeforeScreen);
    framesRun = kFramesBeforeScreen;
    game::switchToScreen(*o.screen, game::UIChangeType::NULL_TYPE);
  }
  if (screenshot) {
    const std::uint64_t frames = o.framesGiven ? (o.frames > 0 ? o.frames : 1) : kScreenshotFrames;
    if (frames > framesRun + 1) engine.run(frames - 1 - framesRun);
    return capture(backend, engine, o.screenshot, frames) ? 0 : 1;
  }
  while (!engine.quitRequested()) engine.frame();
  return 0;
}

}  // namespace app
