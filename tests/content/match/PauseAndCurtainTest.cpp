// A curtain runs on game time, so a curtain left running while the game stands still would
// never finish and would hold every screen's input for good. The match switches at once
// whenever it stops time; whatever a person does during a curtain, no curtain is ever left
// waiting on stopped time.
#include "engine/base/Time.h"
#include "game/ui/UIController.h"
#include "tests/content/match/MatchFlowFixture.h"

namespace testing_match_flow {
namespace {

class PauseAndCurtain : public MatchFlowFixture {
 protected:
  // Frames with a look at every one: time standing still means no curtain is running and the
  // pause screen is up, ready for its buttons.
  void stepWatching(int frames) {
    for (int i = 0; i < frames; ++i) {
      harness.step();
      if (eng::Time::timeScale() > 0.0f) continue;
      ASSERT_FALSE(MatchHooks::screens().isChanging()) << "a curtain waits on stopped time";
      ASSERT_EQ(screens->currentScreen(), MatchScreen::PAUSE);
      ASSERT_EQ(game::UIController::instance->curtainOpacity(), 0.0f);
    }
  }
  // Lose and regain focus, then press the back key, `after` frames from now.
  void interruptAt(int after) {
    const std::uint64_t f = nextFrame() + static_cast<std::uint64_t>(after);
    harness.input().at(f, eng::InputEvent::focus(false));
    harness.input().at(f + 1, eng::InputEvent::focus(true));
    harness.input().keyPress(f + 2, eng::Key::Escape);
  }
  void resumeIfPaused() {
    if (!inState(StadiumPauseState::getInstance())) return;
    tapButton(MatchButton::PAUSE_RESUME);
    ASSERT_FALSE(inState(StadiumPauseState::getInstance()));
    ASSERT_EQ(eng::Time::timeScale(), 1.0f);
  }
};

TEST_F(PauseAndCurtain, NoFocusChangeOrBackKeyLeavesACurtainWaitingOnStoppedTime) {
  load();
  for (int at : {0, 10, 29, 30, 31, 45}) {
    interruptAt(at);
    stepWatching(70);
    resumeIfPaused();
  }
  waitForTheCurtain();
  tapButton(MatchButton::PREPARE_PLAY);
  // Into the snap behind the curtain, then each play's end and the curtain to the next play.
  for (int play = 0; play < 4; ++play) {
    interruptAt(play * 9);
    stepWatching(70);
    resumeIfPaused();
    waitForTheCurtain();
    toLivePlay();
    // In the live play a lost focus is a real pause, at once.
    harness.input().at(nextFrame() + 5, eng::InputEvent::focus(false));
    stepWatching(8);
    ASSERT_TRUE(inState(StadiumPauseState::getInstance()));
    resumeIfPaused();
    ASSERT_TRUE(waitForState(StadiumEndDownState::getInstance(), 60.0));
    harness.runFor(StadiumEndDownState::READY_TOUCH_WAIT + 0.1);
    tapTheField();
    if (inState(StadiumSetFormationState::getInstance())) {
      interruptAt(3 + play * 8);
      stepWatching(70);
      resumeIfPaused();
      waitForTheCurtain();
      tapButton(MatchButton::FORMATION_RUN);
    }
  }
}

}  // namespace
}  // namespace testing_match_flow
