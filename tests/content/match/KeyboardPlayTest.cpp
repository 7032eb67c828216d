// A match played from a keyboard (or a gamepad, whose buttons come as keys): every screen's
// buttons have keys, and the space bar taps the screen.
#include "tests/content/match/MatchFlowFixture.h"

namespace testing_match_flow {
namespace {

class KeyboardPlay : public MatchFlowFixture {
 protected:
  void press(eng::Key key) {
    pressKey(key);
    harness.step(2);
  }
};

TEST_F(KeyboardPlay, KeysTakeAQuickMatchFromItsPreparationThroughItsFirstPlays) {
  load();
  waitForTheCurtain();
  press(eng::Key::Return);  // play
  ASSERT_TRUE(inState(StadiumSnapState::getInstance()));
  waitForTheCurtain();
  press(eng::Key::Space);  // the kick-off
  ASSERT_TRUE(waitForState(StadiumGameOnState::getInstance(), 3.0));
  for (int play = 0; play < 3; ++play) {
    ASSERT_TRUE(waitForState(StadiumEndDownState::getInstance(), 60.0));
    harness.runFor(StadiumEndDownState::READY_TOUCH_WAIT + 0.1);
    press(eng::Key::Space);  // on to the next play
    waitForTheCurtain();
    if (inState(StadiumSetFormationState::getInstance())) {
      press(eng::Key::Left);  // run
      ASSERT_TRUE(inState(StadiumSnapState::getInstance()));
      EXPECT_EQ(stadium->offensiveType, OffensiveType::RUN);
      waitForTheCurtain();
    }
    ASSERT_TRUE(inState(StadiumSnapState::getInstance()));
    press(eng::Key::Space);
    ASSERT_TRUE(waitForState(StadiumGameOnState::getInstance(), 3.0)) << "play " << play;
  }
  press(eng::Key::P);  // the playing screen's pause button
  ASSERT_TRUE(inState(StadiumPauseState::getInstance()));
  press(eng::Key::Return);  // resume
  EXPECT_TRUE(inState(StadiumGameOnState::getInstance()));
}

}  // namespace
}  // namespace testing_match_flow
