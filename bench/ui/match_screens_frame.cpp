// Frames of the match screens, headless: the playing screen with tips coming and going over
// it, and the game-over screen counting its rewards up again and again. Reports heap
// allocations per frame, which should be none once warm.
#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "content/screens/MatchScreens.h"
#include "engine/backends/headless/Harness.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/match/Stadium.h"
#include "game/screens/match/MatchScreens.h"
#include "game/screens/match/UIGameOver.h"
#include "game/screens/match/UIPlaying.h"
#include "game/tutorial/ToolTips.h"
#include "game/ui/UIController.h"

namespace {

struct ScreensScene {
  eng::Harness h;
  content::ui::MatchScreenSet set;
  game::Stadium* stadium = nullptr;

  ScreensScene() {
    h.loadScene(1, [this](eng::Scene& s) {
      set = content::ui::buildMatchScreens(s, s.createObject("MainCamera")->addComponent<eng::Camera>());
      stadium = s.createObject("Stadium")->addComponent<game::Stadium>();
    });
    stadium->createTeams();
    h.step();
  }
  void show(game::UIBase* screen) {
    set.controller->changeUI(screen, game::UIChangeType::NULL_TYPE);
    h.step(60);
  }
  template <typename Body>
  static void measure(benchmark::State& state, Body&& frame) {
    const long long before = bench::allocationCount();
    long long frames = 0;
    for (auto _ : state) {
      frame(frames);
      ++frames;
    }
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(bench::allocationCount() - before) / static_cast<double>(frames) : 0.0;
  }
};

}  // namespace

static void BM_PlayingScreenWithTips(benchmark::State& state) {
  ScreensScene scene;
  scene.set.playing->changeOperation(game::OperationType::RUN_OFFENSIVE);
  scene.show(scene.set.playing);
  game::ToolTips& tips = *scene.set.tips;
  // One round of tips first, so every list has grown to its size.
  auto cycle = [&](long long frame) {
    if (frame % 240 == 0) {
      tips.showTip(game::TipType::IMG_TOUCH_DOWN);
      tips.showTip(game::TipType::OP_TAP_TO_START);
    }
    scene.h.step();
  };
  for (long long f = 0; f < 480; ++f) cycle(f);
  ScreensScene::measure(state, cycle);
}
BENCHMARK(BM_PlayingScreenWithTips)->Unit(benchmark::kMicrosecond);

static void BM_GameOverCountingUp(benchmark::State& state) {
  ScreensScene scene;
  scene.stadium->addCoins = 1350;
  scene.stadium->addFans = 420;
  scene.show(scene.set.screens->uiGameOver.get());
  auto cycle = [&](long long) {
    if (game::UIGameOver::state == game::UIGameOver::GameOverInfoState::STOP) game::UIGameOver::startRewardCount();
    scene.h.step();
  };
  for (long long f = 0; f < 600; ++f) cycle(f);
  ScreensScene::measure(state, cycle);
}
BENCHMARK(BM_GameOverCountingUp)->Unit(benchmark::kMicrosecond);
