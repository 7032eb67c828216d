// The game in a browser page. The page loads it once and everything lives as long as the
// page: the loop runs on the browser's animation frames after main() has returned.
#include <emscripten/emscripten.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameScenes.h"
#include "app/Options.h"
#include "app/web/WebDiagnostics.h"
#include "engine/audio/AudioMixer.h"
#include "engine/backends/web/WebAudioOutput.h"
#include "engine/backends/web/WebBackend.h"
#include "engine/backends/web/WebPlatform.h"
#include "engine/backends/web/WebStorage.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/input/InputState.h"
#include "engine/scene/Engine.h"
#include "game/host/ProcessState.h"
#include "game/progress/DataFolder.h"
#include "game/progress/PreferenceStore.h"

namespace app {

namespace {

// The folder of the saved data inside the page's file system, kept in IndexedDB.
constexpr const char* kDataFolder = "/sixman";
// The key the browser test stores and reads back across a reload.
constexpr const char* kCheckKey = "webCheck";

class WebGame {
 public:
  explicit WebGame(Options options) : options_(std::move(options)), diagnostics_(backend_) {}

  void start() {
    if (!backend_.open()) {
      sixman_web_tell_failure(backend_.error().c_str());
      return;
    }
    eng::web::WebStorage::mount(kDataFolder);
    backend_.startLoop([this] { tick(); });
  }

  WebDiagnostics& diagnostics() { return diagnostics_; }
  bool running() const { return engine_ != nullptr; }

 private:
  void tick() {
    // The saved data is read before anything else runs, so the game never starts on defaults
    // and writes them over what the browser kept.
    if (!engine_) {
      if (eng::web::WebStorage::state() == eng::web::WebStorage::State::Loading) return;
      if (!begin()) return;
    }
    const double started = emscripten_get_now();
    engine_->frame();
    diagnostics_.afterFrame(emscripten_get_now() - started);
    if (!told_) {
      told_ = true;
      sixman_web_tell_started();
    }
    if (engine_->quitRequested()) {
      backend_.stopLoop();
      audio_.close();
      sixman_web_tell_ended();
    }
  }

  bool begin() {
    game::DataFolder::useFolder(kDataFolder);
    eng::Random::seed(options_.seed);
    engine_ = std::make_unique<eng::Engine>(backend_);
    audio_.open(engine_->addSubsystem(std::make_unique<eng::AudioMixer>()));
    if (!engine_->loadSceneNow(registerGameScenes(engine_->scenes(), options_))) {
      backend_.stopLoop();
      sixman_web_tell_failure("the scene could not be loaded");
      return false;
    }
    return true;
  }

  Options options_;
  eng::web::WebBackend backend_;
  std::unique_ptr<eng::Engine> engine_;
  // After the engine, so it stops pulling before the engine's mixer goes.
  eng::web::WebAudioOutput audio_;
  WebDiagnostics diagnostics_;
  bool told_ = false;
};

WebGame* g_game = nullptr;

}  // namespace

}  // namespace app

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* sixman_web_report() {
  static const std::string none = "{}";
  return app::g_game ? app::g_game->diagnostics().report().c_str() : none.c_str();
}

// Stores `value` in the saved data and writes it out; false before the game runs.
EMSCRIPTEN_KEEPALIVE int sixman_web_store_check(int value) {
  if (!app::g_game || !app::g_game->running()) return 0;
  game::PreferenceStore::setInt(app::kCheckKey, value);
  return game::PreferenceStore::flush() ? 1 : 0;
}

// The stored value, or -1 when there is none.
EMSCRIPTEN_KEEPALIVE int sixman_web_read_check() {
  if (!app::g_game || !app::g_game->running() || !game::PreferenceStore::hasKey(app::kCheckKey)) return -1;
  return game::PreferenceStore::getInt(app::kCheckKey, -1);
}

}  // extern "C"

int main(int argc, char** argv) {
  // The page passes what its address asks for (?showcase, ?viewer, ?viewer=CLIP,
  // ?lineup=PLAY, ?gallery, ?gallery=match, ?seed=N) as arguments; only those are taken.
  const app::ParseResult parsed = app::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
  game::resetProcessState();
  app::Options options;
  if (parsed.error.empty()) {
    options.seed = parsed.options.seed;
    options.showcase = parsed.options.showcase;
    options.viewer = parsed.options.viewer;
    options.viewerClip = parsed.options.viewerClip;
    options.lineUp = parsed.options.lineUp;
    options.gallery = parsed.options.gallery;
  } else {
    eng::Log::warning("web: " + parsed.error + "; the address's options are ignored");
  }
  app::g_game = new app::WebGame(std::move(options));
  app::g_game->start();
  return 0;
}
