#pragma once
// The match scene as a first launch (or the main menu's entry) opens it: the lesson up on
// its first step, driven by taps, keys and tilt as a person gives them, the saved data in
// memory.
#include <gtest/gtest.h>

#include <functional>

#include "content/match/MatchScene.h"
#include "engine/backends/headless/Harness.h"
#include "engine/input/ScriptedInput.h"
#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "engine/render/ScreenPicture.h"
#include "engine/scene/Object.h"
#include "game/host/GameController.h"
#include "game/match/Stadium.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/players/Player.h"
#include "game/team/Team.h"
#include "game/progress/GameData.h"
#include "game/progress/PreferenceStore.h"
#include "game/tutorial/Tutorial.h"
#include "game/tutorial/TutorialStates.h"
#include "game/ui/MyButton.h"
#include "tests/support/FreshProcess.h"

namespace testing_tutorial {

using namespace game;

class TutorialFixture : public ::testing::Test {
 protected:
  // The career as the match scene finds it: before its first match unless told otherwise.
  void load(GameMode mode = GameMode::QUICK_GAME, bool hasStartPlay = false) {
    eng::Screen::setSize(800, 480);
    PreferenceStore::keepInMemoryOnly();
    GameController::userOpponetTeam = TeamName::Team09;
    GameController::gameMode = mode;
    GameData::init();
    GameData::isInTutorial = true;
    GameData::hasStartPlay = hasStartPlay;
    harness.engine().input().setTouchSupported(true);
    harness.loadScene(content::kMatchScene, [](eng::Scene& s) { content::buildMatchScene(s); });
    stadium = Stadium::instance;
    tutorial = Tutorial::instance;
    ASSERT_NE(stadium, nullptr);
    ASSERT_NE(tutorial, nullptr) << "the lesson comes first";
    ASSERT_TRUE(waitForPanel()) << "the welcome panel came in";
  }

  template <typename S>
  bool inStep() const {
    return Tutorial::instance && Tutorial::instance->stateMachine.isInState(S::getInstance());
  }
  bool runUntil(const std::function<bool()>& done, double seconds) {
    return harness.runUntil(done, static_cast<std::uint64_t>(seconds * 60.0) + 1);
  }
  // The step's panel is in and holds still: a tap now counts.
  bool waitForPanel(double seconds = 10.0) {
    return runUntil(
        [&] {
          const Tutorial* t = Tutorial::instance;
          return t && t->step.isPanelIn && !t->isPanelAnimating() && !MatchHooks::screens().isChanging();
        },
        seconds);
  }
  // Goes straight to a step, behind the curtain as the steps before it would.
  template <typename S>
  void jumpTo() {
    tutorial->stateMachine.changeState(S::getInstance());
    tutorial->changeToItself();
    runUntil([] { return !MatchHooks::screens().isChanging(); }, 5.0);
  }

  std::uint64_t nextFrame() const { return eng::Time::frameCount() + 1; }
  void tapAt(eng::Vec2 at) {
    harness.input().tap(nextFrame(), at);
    harness.step(4);
  }
  void tapTheField() { tapAt({400.0f, 200.0f}); }
  eng::Vec2 centreOf(const MyButton* button) const {
    const eng::Rect r = button->picture()->screenRect().normalized();
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
  }
  void tap(const eng::Ref<MyButton>& button) {
    ASSERT_NE(button.get(), nullptr);
    tapAt(centreOf(button.get()));
  }
  void pressKey(eng::Key key, std::uint64_t holdFrames = 1) {
    harness.input().keyPress(nextFrame(), key, holdFrames);
    harness.step(holdFrames + 1);
  }
  void flickUp() {
    harness.input().swipe(nextFrame(), {400, 120}, {400, 300}, 5);
    harness.step(8);
  }

  static bool savedFlag(const char* key) { return PreferenceStore::getInt(key, -1) == 1; }

  game::testing::FreshProcess fresh;  // first, so it resets before and after everything below
  eng::Harness harness;
  Stadium* stadium = nullptr;
  Tutorial* tutorial = nullptr;
};

}  // namespace testing_tutorial
