// From nothing to the first frame of the showcase drawn, as a player starting the game
// sees it: the window and GL context, building the scene (textures, the clip catalogue,
// twelve players), then the first frame with its shader compiles and uploads, waited for.
// One iteration only: after it the process-wide caches are warm and a second start would
// not be a cold one. The phases are counters, in milliseconds.
#include <benchmark/benchmark.h>

#include <chrono>

#include "content/showcase/Showcase.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "engine/scene/Engine.h"

namespace {

double msSince(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

void BM_ColdStartToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    eng::sdl::SdlConfig config;
    config.offscreen = true;
    config.fixedFrameTime = 1.0 / 60.0;
    eng::sdl::SdlBackend backend(config);
    if (!backend.open()) {
      state.SkipWithError("no offscreen GL driver");
      return;
    }
    const double opened = msSince(t0);
    eng::Engine engine(backend);
    content::registerShowcaseScenes(engine.scenes());
    if (!engine.loadSceneNow(content::kShowcaseScene)) {
      state.SkipWithError("showcase did not load");
      return;
    }
    const double built = msSince(t0);
    engine.frame();
    backend.finish();
    const double drawn = msSince(t0);
    state.counters["open_ms"] = opened;
    state.counters["build_ms"] = built - opened;
    state.counters["first_frame_ms"] = drawn - built;
    state.counters["total_ms"] = drawn;
  }
}

}  // namespace

BENCHMARK(BM_ColdStartToFirstFrame)->Iterations(1)->Unit(benchmark::kMillisecond);
