// One frame of animation for a full match: twelve players, each with its body clips
// (a run with a lean layered over it, a one-shot on top) and its move clip, evaluated by
// the animation step. Reports heap allocations per frame, which should be none once warm.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/AllocationCounter.h"
#include "content/animation/CharacterRig.h"
#include "content/animation/ClipCatalogue.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/backends/headless/Harness.h"
#include "engine/scene/Object.h"

static void BM_TwelvePlayersOneFrame(benchmark::State& state) {
  eng::Harness h;
  std::vector<eng::Animation*> bodies;
  for (int i = 0; i < 12; ++i) {
    eng::Object* player = h.scene().createObject("player" + std::to_string(i));
    player->transform().setPosition(eng::Vec3{static_cast<float>(i) * 2.0f, 0.0f, 0.0f});
    content::buildCharacterRig(h.scene(), player);
    eng::Animation* body = content::attachCharacterAnimation(*player);
    body->setLayer("footballer_defender_run", -2);
    body->setLayer("footballer_defender_run_TL", -1);
    body->addMixingTransform("footballer_defender_run_TL", "lThigh");
    body->play("footballer_defender_run");
    body->setWeight("footballer_defender_run_TL", 0.5f);
    if (i % 3 == 0) body->crossFade("footballer_ballcarrier_juke left");
    player->findChild("animationMoveHelper")->getComponent<eng::Animation>()->play("Move_footballer_juke left");
    bodies.push_back(body);
  }
  eng::AnimationSystem& system = eng::AnimationSystem::of(h.engine());
  for (int warm = 0; warm < 10; ++warm) system.animate(1.0f / 60.0f);
  const long long before = bench::allocationCount();
  long long frames = 0;
  for (auto _ : state) {
    system.animate(1.0f / 60.0f);
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      frames ? static_cast<double>(bench::allocationCount() - before) / static_cast<double>(frames) : 0.0;
  benchmark::DoNotOptimize(bodies.front()->time("footballer_defender_run"));
}
BENCHMARK(BM_TwelvePlayersOneFrame)->Unit(benchmark::kMicrosecond);
