// Frame time of the showcase at 800 x 480 through SDL's offscreen video driver (Mesa's
// software renderer on a machine without a graphics card). Each iteration is one whole
// frame — game logic, visibility, drawing, and waiting for the drawing to finish — and the
// median and 90th percentile over the frames are reported as counters. The argument is
// the number of anti-aliasing samples (4 is what the game asks for; 0 shows its cost).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "content/showcase/Showcase.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "engine/scene/Engine.h"

namespace {

void BM_ShowcaseFrame(benchmark::State& state) {
  eng::sdl::SdlConfig config;
  config.width = 800;
  config.height = 480;
  config.offscreen = true;
  config.fixedFrameTime = 1.0 / 60.0;
  config.multisamples = static_cast<int>(state.range(0));
  eng::sdl::SdlBackend backend(config);
  if (!backend.open()) {
    state.SkipWithError("no offscreen GL driver");
    return;
  }
  eng::Engine engine(backend);
  content::registerShowcaseScenes(engine.scenes());
  if (!engine.loadSceneNow(content::kShowcaseScene)) {
    state.SkipWithError("showcase did not load");
    return;
  }
  // Warm up: uploads, shader compiles, first-use allocations.
  for (int i = 0; i < 30; ++i) engine.frame();
  backend.finish();

  std::vector<double> ms;
  ms.reserve(static_cast<std::size_t>(state.max_iterations));
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    engine.frame();
    backend.finish();
    const auto t1 = std::chrono::steady_clock::now();
    ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
  }
  std::sort(ms.begin(), ms.end());
  if (!ms.empty()) {
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p90_ms"] = ms[ms.size() * 9 / 10];
    state.counters["draw_calls"] = backend.frameStats().drawCalls;
  }
  state.SetLabel(backend.glRenderer());
}

}  // namespace

BENCHMARK(BM_ShowcaseFrame)->Arg(4)->Arg(0)->Iterations(300)->Unit(benchmark::kMillisecond);
