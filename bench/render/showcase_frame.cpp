// Frames of the showcase at 800 x 480 through SDL's offscreen video driver (Mesa's
// software renderer on a machine without a graphics card). Each iteration is one whole
// frame: game logic, animation, visibility and the drawing submitted to GL; with the second
// argument 1 it also waits until the frame is drawn, as a swap on a screen would.
//
// The figures are counters, so that what the driver does on its own threads shows:
//   median_ms, p90_ms  wall time of a frame
//   cpu_ms             CPU time of the whole process per frame (every thread of the driver)
//   main_ms            CPU time of the main thread per frame (what the CPU column shows)
//   allocs_per_frame   heap allocations (operator new) per frame, ours and the C++ libraries'
//   rss_mb, rss_growth_mb  resident size at the end, and its growth over the timed frames
// The first argument is the number of anti-aliasing samples (0: none).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "content/showcase/Showcase.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "engine/base/ProcessMemory.h"
#include "engine/scene/Engine.h"

namespace {

double cpuSeconds(clockid_t clock) {
  timespec ts{};
  clock_gettime(clock, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

double megabytes(std::size_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

void BM_ShowcaseFrame(benchmark::State& state) {
  const bool wait = state.range(1) != 0;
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
  // Warm up over more than one cycle of the showcase pass: uploads, shader compiles,
  // first-use allocations, the longest trail.
  for (int i = 0; i < 150; ++i) {
    engine.frame();
    backend.finish();
  }

  std::vector<double> ms;
  ms.reserve(static_cast<std::size_t>(state.max_iterations));
  const std::size_t rssBefore = eng::residentBytes();
  const long long allocsBefore = bench::allocationCount();
  const double processBefore = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
  const double mainBefore = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    engine.frame();
    if (wait) backend.finish();
    const auto t1 = std::chrono::steady_clock::now();
    ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
  }
  const double processCpu = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - processBefore;
  const double mainCpu = cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - mainBefore;
  const long long allocs = bench::allocationCount() - allocsBefore;
  const std::size_t rssAfter = eng::residentBytes();
  backend.finish();
  std::sort(ms.begin(), ms.end());
  if (!ms.empty()) {
    const double frames = static_cast<double>(ms.size());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p90_ms"] = ms[ms.size() * 9 / 10];
    state.counters["cpu_ms"] = processCpu * 1000.0 / frames;
    state.counters["main_ms"] = mainCpu * 1000.0 / frames;
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / frames;
    state.counters["rss_mb"] = megabytes(rssAfter);
    state.counters["rss_growth_mb"] = megabytes(rssAfter) - megabytes(rssBefore);
    state.counters["draw_calls"] = backend.frameStats().drawCalls;
  }
  state.SetLabel(backend.glRenderer());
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
