// Frames of the showcase at 800 x 480 through SDL's offscreen video driver (Mesa's
// software renderer on a machine without a graphics card). Each iteration is one whole
// frame: game logic, animation, visibility and the drawing submitted to GL; with the second
// argument 1 it also waits until the frame is drawn, as a swap on a screen would.
//
// The figures are the counters of bench/support/FrameTiming.h.
// The first argument is the number of anti-aliasing samples (0: none).
#include "bench/support/FrameTiming.h"
#include "content/showcase/Showcase.h"

namespace {

void BM_ShowcaseFrame(benchmark::State& state) {
  const bool wait = state.range(1) != 0;
  eng::sdl::SdlBackend backend(bench::offscreenConfig(static_cast<int>(state.range(0))));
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
  // Warm up over more than one cycle of the showcase pass: uploads, shader compiles,
  // first-use allocations, the longest trail.
  for (int i = 0; i < 150; ++i) {
    engine.frame();
    backend.finish();
  }

  bench::timeFrames(state, engine, backend, wait, [](int) {});
}

}  // namespace

// {anti-aliasing samples, wait for each frame}
BENCHMARK(BM_ShowcaseFrame)
    ->ArgNames({"aa", "wait"})
    ->Args({4, 1})
    ->Args({0, 1})
    ->Args({4, 0})
    ->Args({0, 0})
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);
