// The players of a lined-up match: one whole frame of the match scene (roles, bodies,
// physics, animation, visibility), and a round of role switches for all twelve. Reports
// heap allocations per frame and per switch, which should be none once warm.
#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "content/match/MatchScene.h"
#include "engine/backends/headless/Harness.h"
#include "game/match/Stadium.h"
#include "game/players/Player.h"
#include "game/team/Team.h"

namespace {

game::Stadium* lineUpMatch(eng::Harness& h) {
  content::MatchSceneOptions options;
  options.lineUp = content::parseLineUpPlay("pass");
  h.loadScene(content::kMatchScene, [options](eng::Scene& s) { content::buildMatchScene(s, options); });
  h.step(30);
  return game::Stadium::instance;
}

void perUnit(benchmark::State& state, long long before, long long units, const char* name) {
  state.counters[name] = units ? static_cast<double>(bench::allocationCount() - before) / static_cast<double>(units) : 0.0;
}

}  // namespace

static void BM_LinedUpMatchFrame(benchmark::State& state) {
  eng::Harness h;
  lineUpMatch(h);
  const long long before = bench::allocationCount();
  long long frames = 0;
  for (auto _ : state) {
    h.step();
    ++frames;
  }
  perUnit(state, before, frames, "allocs_per_frame");
}
BENCHMARK(BM_LinedUpMatchFrame)->Unit(benchmark::kMicrosecond);

static void BM_RoleSwitchesOfTwelvePlayers(benchmark::State& state) {
  eng::Harness h;
  game::Stadium* stadium = lineUpMatch(h);
  const game::RoleType round[] = {game::RoleType::HAPPY, game::RoleType::SAD, game::RoleType::WAIT,
                                  game::RoleType::TACKLE};
  const auto switchAll = [&](game::RoleType type) {
    for (game::Team* t : {stadium->blueTeam, stadium->redTeam})
      for (game::Player* p : t->players) p->changeRole(type);
  };
  for (int warm = 0; warm < 2; ++warm)  // every kind built for every player, the lists grown
    for (game::RoleType type : round) switchAll(type);
  const long long before = bench::allocationCount();
  long long switches = 0;
  for (auto _ : state) {
    for (game::RoleType type : round) switchAll(type);
    switches += 4 * 12;
  }
  perUnit(state, before, switches, "allocs_per_switch");
}
BENCHMARK(BM_RoleSwitchesOfTwelvePlayers)->Unit(benchmark::kMicrosecond);
