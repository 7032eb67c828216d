#pragma once
// The menu scene as the game builds it, on a headless touch screen of the design size, with
// the saved data in a fresh folder of the test's own. "Launching" loads the menu scene; a
// relaunch forgets everything in memory and keeps the files, as a new process would.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "content/scenes/MenuScene.h"
#include "content/ui/LoadingScene.h"
#include "engine/backends/headless/Harness.h"
#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "engine/render/ScreenPicture.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/championship/ChampionshipsController.h"
#include "game/host/GameController.h"
#include "game/core/GlobalDefine.h"
#include "game/core/TimeScale.h"
#include "game/host/HostBridge.h"
#include "game/host/ProcessState.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/progress/AchievementsHint.h"
#include "game/progress/AtomicFile.h"
#include "game/progress/DataFolder.h"
#include "game/progress/GameData.h"
#include "game/progress/GameItem.h"
#include "game/progress/PreferenceStore.h"
#include "game/progress/SaveHealth.h"
#include "game/ui/MyButton.h"
#include "game/ui/StartUIConfig.h"
#include "game/ui/UIController.h"
#include "game/ui/UIStoreSwiper.h"

namespace menus_test {

using namespace game;

// Every process-wide holder back to a fresh launch; the files stay.
inline void forgetTheProcess() { resetProcessState(); }

// Stands in for the match scene where a test only needs to know it was loaded.
inline constexpr const char* kMatchStandIn = "MatchStandIn";

class MenuSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = std::filesystem::temp_directory_path() /
              ("sixman_menus_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    eng::Screen::setSize(800, 480);
    forgetTheProcess();
    GlobalDefine::init();
  }
  void TearDown() override {
    h_.reset();
    forgetTheProcess();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  // Starts the game on the menu scene and runs until its first screen is up and touchable.
  void launch(std::uint64_t seed = 1, bool settleFirst = true) {
    h_ = std::make_unique<eng::Harness>(eng::HarnessOptions{.seed = seed});
    savePath_ = DataFolder::useFolder(folder_.string());
    h().engine().input().setTouchSupported(true);
    eng::SceneManager& scenes = h().engine().scenes();
    content::registerMenuScene(scenes);
    content::ui::registerLoadingScene(scenes);
    registerMatchScene(scenes);
    h().loadScene(content::kMenuScene);
    if (settleFirst) settle();
  }
  // A new process on the same files.
  void relaunch(std::uint64_t seed = 1) {
    h_.reset();
    forgetTheProcess();
    launch(seed);
  }
  // Writes a career as if earlier sessions had played it: a team chosen, then whatever
  // `shape` does to the saved values.
  template <typename Shape>
  void savedCareer(TeamName team, Shape&& shape) {
    savePath_ = DataFolder::useFolder(folder_.string());
    GameController::init();
    GameData::init();
    ChampionshipsController::init();
    GameData::hasSelectTeam = true;
    GameData::userTeam = team;
    shape();
    GameData::saveAllData();
    forgetTheProcess();
  }
  void savedCareer(TeamName team) {
    savedCareer(team, [] {});
  }
  virtual void registerMatchScene(eng::SceneManager& scenes) {
    scenes.registerScene(UIController::MATCH_SCENE, "Match", [](eng::Scene& s) { s.createObject(kMatchStandIn); });
  }

  eng::Harness& h() { return *h_; }
  UIController* ui() { return UIController::instance; }
  std::uint64_t nextFrame() { return h().engine().framesRun() + 1; }

  // Runs until no switch runs (and the launch wait is over).
  void settle(int maxFrames = 600) {
    h().step(2);
    for (int i = 0; i < maxFrames && (!GameController::hasWaitFakeLoadingOver || (ui() && ui()->isChangingUI)); ++i) h().step();
    h().step(2);
  }
  // A finger on the middle of the button, then the screen switch it starts, if any.
  void tap(MyButton* button) {
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->picture(), nullptr);
    const eng::Rect r = button->picture()->screenRect().normalized();
    tapAt({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
  }
  void tap(const eng::Ref<MyButton>& button) { tap(button.get()); }
  void tapAt(eng::Vec2 pixels) {
    h().input().tap(nextFrame(), pixels, 2);
    h().step(4);
    settle();
  }
  void pressBack() {
    h().input().keyPress(nextFrame(), eng::Key::Escape);
    h().step(2);
    settle();
  }
  void swipe(eng::Vec2 from, eng::Vec2 to, std::uint64_t frames = 12) {
    h().input().swipe(nextFrame(), from, to, frames);
    h().step(frames + 2);
    h().runFor(2.0);
  }
  // Whether the screen is the one up now.
  bool isUp(const UIBase* screen) { return screen && ui() && ui()->currentUI.get() && screen->isShowing(); }
  bool sceneHas(const char* name) { return h().scene().find(name) != nullptr; }

  const std::string& savePath() const { return savePath_; }
  std::string savedFile() const {
    std::ifstream in(savePath_, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // The value the file holds for a key ("" when it holds none).
  std::string savedValue(const std::string& key) const {
    const std::string file = savedFile();
    const std::string start = key + " : ";
    for (std::size_t at = file.find(start); at != std::string::npos; at = file.find(start, at + 1)) {
      if (at != 0 && file.compare(at - 2, 2, "; ") != 0) continue;
      const std::size_t from = at + start.size();
      return file.substr(from, file.find(" : ", from) - from);
    }
    return "";
  }

 private:
  std::filesystem::path folder_;
  std::string savePath_;
  std::unique_ptr<eng::Harness> h_;
};

}  // namespace menus_test
