#pragma once
// Times whole frames of the window through SDL's offscreen video driver and reports them
// as counters, so that what the driver does on its own threads shows:
//   median_ms, p90_ms  wall time of a frame
//   cpu_ms             CPU time of the whole process per frame (every thread of the driver)
//   main_ms            CPU time of the main thread per frame (what the CPU column shows)
//   allocs_per_frame   heap allocations (operator new) per frame, ours and the C++ libraries'
//   rss_mb, rss_growth_mb  resident size at the end, and its growth over the timed frames
//   draw_calls         of the last frame
// Include it in exactly one file of a benchmark program (it brings the allocation counter).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "engine/base/ProcessMemory.h"
#include "engine/scene/Engine.h"

namespace bench {

inline double cpuSeconds(clockid_t clock) {
  timespec ts{};
  clock_gettime(clock, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// The window of the frame benchmarks: 800 x 480 offscreen, fixed 1/60 s frames.
inline eng::sdl::SdlConfig offscreenConfig(int multisamples) {
  eng::sdl::SdlConfig config;
  config.width = 800;
  config.height = 480;
  config.offscreen = true;
  config.fixedFrameTime = 1.0 / 60.0;
  config.multisamples = multisamples;
  return config;
}

inline double megabytes(std::size_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

// One iteration is one engine frame and, with `wait`, the wait until it is drawn (as a swap
// on a screen would). `beforeFrame(iteration)` runs before each frame, outside its time.
template <typename BeforeFrame>
void timeFrames(benchmark::State& state, eng::Engine& engine, eng::sdl::SdlBackend& backend, bool wait,
                BeforeFrame&& beforeFrame) {
  std::vector<double> ms;
  ms.reserve(static_cast<std::size_t>(state.max_iterations));
  const std::size_t rssBefore = eng::residentBytes();
  const long long allocsBefore = allocationCount();
  const double processBefore = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
  const double mainBefore = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
  int iteration = 0;
  for (auto _ : state) {
    beforeFrame(iteration++);
    const auto t0 = std::chrono::steady_clock::now();
    engine.frame();
    if (wait) backend.finish();
    const auto t1 = std::chrono::steady_clock::now();
    ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
  }
  const double processCpu = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - processBefore;
  const double mainCpu = cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - mainBefore;
  const long long allocs = allocationCount() - allocsBefore;
  const std::size_t rssAfter = eng::residentBytes();
  backend.finish();
  std::sort(ms.begin(), ms.end());
  if (ms.empty()) return;
  const double frames = static_cast<double>(ms.size());
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["p90_ms"] = ms[ms.size() * 9 / 10];
  state.counters["cpu_ms"] = processCpu * 1000.0 / frames;
  state.counters["main_ms"] = mainCpu * 1000.0 / frames;
  state.counters["allocs_per_frame"] = static_cast<double>(allocs) / frames;
  state.counters["rss_mb"] = megabytes(rssAfter);
  state.counters["rss_growth_mb"] = megabytes(rssAfter) - megabytes(rssBefore);
  state.counters["draw_calls"] = backend.frameStats().drawCalls;
  state.SetLabel(backend.glRenderer());
}

}  // namespace bench
