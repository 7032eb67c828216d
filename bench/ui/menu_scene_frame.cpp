// Frames of the real menu scene, headless: the main menu while a finger drags its carousel
// back and forth, and the team selection while the finger turns the player (his idle
// playing, his camera drawing into its texture). Reports heap allocations per frame, which
// should be none once warm.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "bench/support/AllocationCounter.h"
#include "content/scenes/MenuScene.h"
#include "engine/backends/headless/Harness.h"
#include "engine/base/Screen.h"
#include "engine/input/InputState.h"
#include "engine/scene/Scene.h"
#include "game/host/ProcessState.h"
#include "game/progress/DataFolder.h"
#include "game/progress/GameData.h"
#include "game/screens/menu/UISelectTeam.h"
#include "game/ui/SceneScreens.h"
#include "game/ui/StartUIConfig.h"
#include "game/ui/UIAlignList.h"

namespace {

// A finger held down at `y`, swinging left and right about `x` about once a second.
class SwingingFinger : public eng::InputProvider {
 public:
  SwingingFinger(float x, float y) : x_(x), y_(y) {}
  void provide(std::uint64_t frame, double, std::vector<eng::InputEvent>& out) override {
    if (frame < kStartFrame) return;
    const float x = x_ + 120.0f * std::sin(static_cast<float>(frame) * 0.1f);
    using T = eng::InputEvent::Type;
    out.push_back(eng::InputEvent::touch(frame == kStartFrame ? T::TouchBegan : T::TouchMoved, 0, {x, y_}));
  }
  // After the first screen is up.
  static constexpr std::uint64_t kStartFrame = 150;

 private:
  float x_, y_;
};

// The menu scene on `screen` before the finger comes, with a team chosen and the saved data
// in a folder of its own.
void openMenus(eng::Harness& h, SwingingFinger& finger, game::ScreenId screen) {
  game::resetProcessState();
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("sixman_bench_menus_" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  game::DataFolder::useFolder(folder.string());
  game::GameData::init();
  game::GameData::hasSelectTeam = true;
  game::StartUIConfig::startType = game::StartUIType::MAIN_MENU;
  eng::Screen::setSize(800, 480);
  h.engine().setInputProvider(&finger);
  h.engine().input().setTouchSupported(true);
  content::registerMenuScene(h.engine().scenes());
  h.loadScene(content::kMenuScene);
  h.step(SwingingFinger::kStartFrame / 2);
  if (screen != game::ScreenId::UIMainMenu) game::switchToScreen(screen, game::UIChangeType::NULL_TYPE);
  h.step(SwingingFinger::kStartFrame + 60 - SwingingFinger::kStartFrame / 2);
}

}  // namespace

static void BM_MainMenuWithADraggedCarousel(benchmark::State& state) {
  eng::Harness h;
  SwingingFinger finger(400.0f, 250.0f);
  openMenus(h, finger, game::ScreenId::UIMainMenu);
  const game::UIAlignList* carousel = h.scene().findComponent<game::UIAlignList>();
  if (!carousel || carousel->state != game::UIAlignList::ListState::HAND_HOLD) {
    state.SkipWithError("the finger does not hold the main menu's carousel");
    return;
  }
  bench::countAllocationsPerStep(state, [&] { h.step(); });
}
BENCHMARK(BM_MainMenuWithADraggedCarousel)->Unit(benchmark::kMicrosecond);

static void BM_TeamSelectionTurningThePlayer(benchmark::State& state) {
  eng::Harness h;
  SwingingFinger finger(200.0f, 240.0f);
  openMenus(h, finger, game::ScreenId::UISelectTeam);
  const game::UISelectTeam* teams = game::UISelectTeam::instance;
  if (!teams || teams->rotateState != game::UISelectTeam::RotateState::HAND_HOLD) {
    state.SkipWithError("the finger does not turn the player");
    return;
  }
  bench::countAllocationsPerStep(state, [&] { h.step(); });
}
BENCHMARK(BM_TeamSelectionTurningThePlayer)->Unit(benchmark::kMicrosecond);
