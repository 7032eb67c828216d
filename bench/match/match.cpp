// A whole 3-minute match, headless, as the program plays it: the computer's roles on both
// sides (aiVsAi:1) or the autopilot playing the user's player through his inputs (aiVsAi:0),
// and the autopilot at the screens. Reports the time per match and per frame, and the
// heap allocations per frame of play once every pool and list is warm.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "app/MatchSession.h"
#include "bench/support/AllocationCounter.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "game/match/Stadium.h"

namespace {

constexpr std::size_t kWarmPlays = 10;

app::Options matchOptions(std::uint64_t seed, bool aiVsAi) {
  app::Options o;
  o.headless = true;
  o.match = true;
  o.aiVsAi = aiVsAi;
  o.seed = seed;
  o.minutes = 3.0f;
  o.opponent = 4;
  o.savedDataInMemory = true;
  return o;
}

// Plays one match to its end; the frames it took. Allocations are counted from the tenth
// play on (every pool, list and clip has been used by then) until the clock runs out: the
// game over's one save of everything is no part of play.
std::uint64_t playMatch(std::uint64_t seed, bool aiVsAi, long long* allocationsInPlay, std::uint64_t* framesInPlay) {
  eng::HeadlessBackend platform;
  std::string error;
  std::unique_ptr<app::MatchSession> session = app::MatchSession::create(matchOptions(seed, aiVsAi), platform, false, false, error);
  if (!session || !session->loadScene(error)) return 0;
  const auto played = [&] { return session->log() ? session->log()->plays().size() : 0u; };
  // The last play runs out the clock; the game over follows.
  const auto over = [] { return !game::Stadium::instance || game::Stadium::instance->clock->isGameOver(); };
  while (session->step() && played() < kWarmPlays) {
  }
  const long long before = bench::allocationCount();
  std::uint64_t frames = 0;
  while (!over() && session->step()) ++frames;
  if (allocationsInPlay) *allocationsInPlay = bench::allocationCount() - before;
  if (framesInPlay) *framesInPlay = frames;
  while (session->step()) {
  }
  return session->summary().frames;
}

}  // namespace

static void BM_WholeMatch(benchmark::State& state) {
  std::uint64_t frames = 0;
  std::uint64_t framesInPlay = 0;
  long long allocations = 0;
  std::uint64_t matches = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    long long inPlay = 0;
    std::uint64_t playFrames = 0;
    frames += playMatch(1 + matches, state.range(0) != 0, &inPlay, &playFrames);
    allocations += inPlay;
    framesInPlay += playFrames;
    ++matches;
  }
  state.counters["frames_per_match"] = static_cast<double>(frames) / static_cast<double>(matches);
  // Wall time of the whole match, the scene's build included, spread over its frames.
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  state.counters["us_per_frame"] = frames ? seconds * 1e6 / static_cast<double>(frames) : 0.0;
  state.counters["allocs_per_frame"] =
      framesInPlay ? static_cast<double>(allocations) / static_cast<double>(framesInPlay) : 0.0;
}
BENCHMARK(BM_WholeMatch)->ArgName("aiVsAi")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);
