#pragma once
// The match scene as a match starts in it (its screens up, no teams yet), driven by presses
// and keys as a person would give them, with the sounds the match asks for recorded.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "content/match/MatchScene.h"
#include "engine/backends/headless/Harness.h"
#include "engine/base/Time.h"
#include "game/host/GameController.h"
#include "game/match/Stadium.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/match/states/StadiumStates.h"
#include "game/progress/GameData.h"
#include "game/screens/match/MatchScreens.h"
#include "game/team/Team.h"
#include "tests/support/FreshProcess.h"

namespace testing_match_flow {

using namespace game;

class HeardSounds : public SoundHook {
 public:
  void playSound(AudioName name) override { played.push_back(name); }
  bool heard(AudioName name) const {
    for (AudioName n : played)
      if (n == name) return true;
    return false;
  }
  std::vector<AudioName> played;
};

class MatchFlowFixture : public ::testing::Test {
 protected:
  void SetUp() override { GameController::userOpponetTeam = TeamName::Team09; }

  // Each test sets what it needs first.
  void load() {
    // A career past the lesson: the match starts at once.
    GameData::init();
    GameData::isInTutorial = false;
    harness.loadScene(content::kMatchScene, [](eng::Scene& s) { content::buildMatchScene(s); });
    stadium = Stadium::instance;
    ASSERT_NE(stadium, nullptr);
    screens = dynamic_cast<MatchScreens*>(&MatchHooks::matchScreens());
    ASSERT_NE(screens, nullptr);
    soundHook.emplace(sounds);
  }

  bool inState(const State<Stadium>* s) const { return stadium->stateMachine.isInState(s); }

  // Frames run until `done` holds, at most `seconds` of game time.
  bool runUntil(const std::function<bool()>& done, double seconds) {
    return harness.runUntil(done, static_cast<std::uint64_t>(seconds * 60.0) + 1);
  }
  bool waitForState(const State<Stadium>* s, double seconds = 30.0) {
    return runUntil([&] { return inState(s); }, seconds);
  }
  void waitForTheCurtain() { runUntil([&] { return !MatchHooks::screens().isChanging(); }, 5.0); }

  std::uint64_t nextFrame() const { return eng::Time::frameCount() + 1; }
  // Down and up again; a screen reads its button's click the frame after, the match the
  // frame after that.
  void tapAt(eng::Vec2 at) {
    harness.input().tap(nextFrame(), at);
    harness.step(4);
  }
  void tapButton(MatchButton button) {
    const std::optional<eng::Rect> r = screens->buttonRect(button);
    ASSERT_TRUE(r) << "button " << static_cast<int>(button) << " is not shown";
    tapAt({r->x + r->width * 0.5f, r->y + r->height * 0.5f});
  }
  void tapTheField() { tapAt({400.0f, 240.0f}); }
  void pressKey(eng::Key key) {
    harness.input().keyPress(nextFrame(), key);
    harness.step(2);
  }
  // A flick straight up the screen.
  void flickUp() {
    harness.input().swipe(nextFrame(), {400, 120}, {400, 300}, 5);
    harness.step(8);
  }

  // A quick match from the prepare screen to its opening kick-off being snapped.
  void toOpeningKickOff() {
    waitForTheCurtain();
    tapButton(MatchButton::PREPARE_PLAY);
    ASSERT_TRUE(inState(StadiumSnapState::getInstance()));
    waitForTheCurtain();
  }
  void toLivePlay() {
    tapTheField();
    ASSERT_TRUE(waitForState(StadiumGameOnState::getInstance(), 3.0));
  }
  // From the end of a down to the next line-up.
  void nextDown() {
    ASSERT_TRUE(waitForState(StadiumEndDownState::getInstance(), 60.0));
    harness.runFor(StadiumEndDownState::READY_TOUCH_WAIT + 0.1);
    tapTheField();
    waitForTheCurtain();
  }

  game::testing::FreshProcess fresh;  // first, so it resets before and after everything below
  eng::Harness harness;
  HeardSounds sounds;
  // Over the scene's own sound controller.
  std::optional<HookRegistration<SoundHook>> soundHook;
  Stadium* stadium = nullptr;
  MatchScreens* screens = nullptr;
};

}  // namespace testing_match_flow
