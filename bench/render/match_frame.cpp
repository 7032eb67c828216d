// Frame time of the match view at 800 x 480 through SDL's offscreen video driver (Mesa's
// software renderer on a machine without a graphics card), with the markers, the ball's
// trails and the shadows on. Two moments of a play: the line-up seen from the full view
// (route lines, the lines across the field, the user's marker) and a play in progress
// seen from the chase camera (head flags, ground flags, the ball-holder flag, a ball in
// flight with its two trails). Each iteration is one whole frame — game logic, visibility,
// drawing and waiting for the drawing to finish; the median and 90th percentile over the
// frames are reported as counters. The same play run headless counts the heap
// allocations per frame (the GL driver's own would muddle them in the window).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "content/match/MatchScene.h"
#include "content/match/PreviewPlay.h"
#include "engine/backends/headless/Harness.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "game/match/Stadium.h"
#include "game/players/Player.h"

namespace {

constexpr int kRethrowFrames = 90;

// Throws the free ball up the field past the camera, so its trails are drawn.
void throwBallPast(const game::Player& from, eng::Rigidbody& ball) {
  ball.object().setActive(true);
  ball.setPosition(from.transform().position() + eng::Vec3{1.0f, 1.6f, 1.0f});
  ball.setVelocity({-1.0f, 6.0f, 16.0f});
}

void matchFrame(benchmark::State& state, bool play) {
  eng::sdl::SdlConfig config;
  config.width = 800;
  config.height = 480;
  config.offscreen = true;
  config.fixedFrameTime = 1.0 / 60.0;
  eng::sdl::SdlBackend backend(config);
  if (!backend.open()) {
    state.SkipWithError("no offscreen GL driver");
    return;
  }
  eng::Engine engine(backend);
  content::MatchSceneOptions options;
  options.lineUp = content::parseLineUpPlay(play ? "run" : "pass");
  options.previewPlay = play;
  content::registerMatchScene(engine.scenes(), options);
  if (!engine.loadSceneNow(content::kMatchScene)) {
    state.SkipWithError("the match scene did not load");
    return;
  }
  // Warm up: uploads, shader compiles, first-use allocations; the chase camera closes in.
  for (int i = 0; i < 60; ++i) engine.frame();
  game::Stadium* stadium = game::Stadium::instance;
  game::Player* user = stadium ? stadium->blueTeam->userCtrl : nullptr;
  if (play && user) throwBallPast(*user, *stadium->ball);
  for (int i = 0; i < 30; ++i) engine.frame();
  backend.finish();

  std::vector<double> ms;
  ms.reserve(static_cast<std::size_t>(state.max_iterations));
  int frames = 0;
  for (auto _ : state) {
    if (play && user && ++frames % kRethrowFrames == 0) throwBallPast(*user, *stadium->ball);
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

void BM_MatchFrameLinedUp(benchmark::State& state) { matchFrame(state, false); }
void BM_MatchFramePlayInProgress(benchmark::State& state) { matchFrame(state, true); }

void BM_PlayInProgressHeadless(benchmark::State& state) {
  eng::Harness h;
  content::MatchSceneOptions options;
  options.lineUp = content::parseLineUpPlay("run");
  options.previewPlay = true;
  h.loadScene(content::kMatchScene, [options](eng::Scene& s) { content::buildMatchScene(s, options); });
  h.step(60);
  game::Stadium* stadium = game::Stadium::instance;
  game::Player* user = stadium ? stadium->blueTeam->userCtrl : nullptr;
  if (!user) {
    state.SkipWithError("no user's player");
    return;
  }
  // Warm: the ball has flown once, every marker has moved.
  throwBallPast(*user, *stadium->ball);
  h.step(kRethrowFrames);
  const long long before = bench::allocationCount();
  long long frames = 0;
  for (auto _ : state) {
    if (++frames % kRethrowFrames == 0) throwBallPast(*user, *stadium->ball);
    h.step();
  }
  state.counters["allocs_per_frame"] = static_cast<double>(bench::allocationCount() - before) / static_cast<double>(frames);
}

}  // namespace

BENCHMARK(BM_MatchFrameLinedUp)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MatchFramePlayInProgress)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayInProgressHeadless)->Iterations(300)->Unit(benchmark::kMicrosecond);
