// The user's player answers the playing screen's own buttons in the real match scene: the
// screen offers the buttons that suit his side when he takes control, a touch on the juke
// button jukes the carrier, the sprint button sprints while held and the tackle button
// dives at the carrier.
#include "game/control/UserMoveStates.h"
#include "game/control/UserRole.h"
#include "game/control/UserTackleStates.h"
#include "game/players/Player.h"
#include "game/screens/match/UIPlaying.h"
#include "game/ui/MyButton.h"
#include "engine/render/ScreenPicture.h"
#include "tests/content/match/MatchFlowFixture.h"

namespace testing_match_flow {
namespace {

class UserOnThePlayingScreen : public MatchFlowFixture {
 protected:
  Player* user() const {
    Player* p = stadium->blueTeam ? stadium->blueTeam->userCtrl : nullptr;
    return p && p->isRole(RoleType::USER) ? p : nullptr;
  }
  UserRole& role() const { return static_cast<UserRole&>(*user()->currentRole); }
  bool offered(const MyButton* b) const { return b && b->object().activeInHierarchy() && b->state != ButtonState::Disable; }
  eng::Vec2 middleOf(const MyButton& b) const {
    const eng::Rect r = b.picture()->screenRect().normalized();
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
  }
  // Plays downs until the user's player is under the user's role on the given side.
  bool waitForTheUser(bool withTheBall) {
    for (int down = 0; down < 8; ++down) {
      if (runUntil([&] { return user() && user()->isOffensive() == withTheBall && user()->isHoldBall() == withTheBall; },
                   30.0))
        return true;
      nextDown();
      if (inState(StadiumSetFormationState::getInstance())) {
        tapButton(MatchButton::FORMATION_RUN);
        waitForTheCurtain();
      }
      if (!inState(StadiumSnapState::getInstance())) return false;
      tapTheField();
    }
    return false;
  }
};

TEST_F(UserOnThePlayingScreen, TheCarrierJukesAtATouchOfTheJukeButtonAndSprintsWhileTheSprintButtonIsHeld) {
  GameController::isQuickGameUserOffensiveFirst = true;  // the user's team receives
  load();
  toOpeningKickOff();
  toLivePlay();
  ASSERT_TRUE(waitForTheUser(true));
  UIPlaying& playing = *screens->uiPlaying;
  EXPECT_TRUE(offered(playing.btJukeLeft.get()));
  EXPECT_TRUE(offered(playing.btSpeedUp.get()));
  EXPECT_FALSE(offered(playing.btTackle.get()));

  harness.input().tap(nextFrame(), middleOf(*playing.btSpeedUp), 20);
  harness.step(10);
  EXPECT_TRUE(role().isSpirit) << "the sprint button held";
  harness.step(20);
  EXPECT_FALSE(role().isSpirit) << "the sprint button let go";

  harness.input().tap(nextFrame(), middleOf(*playing.btJukeLeft));
  ASSERT_TRUE(runUntil([&] { return !user() || role().stateMachine.isInState(UserJukeLeftState::getInstance()); }, 0.2));
  EXPECT_NE(user(), nullptr) << "the play ended before the juke";
}

TEST_F(UserOnThePlayingScreen, TheDefenderDivesAtATouchOfTheTackleButton) {
  GameController::isQuickGameUserOffensiveFirst = false;  // the computer receives
  load();
  toOpeningKickOff();
  toLivePlay();
  ASSERT_TRUE(waitForTheUser(false));
  UIPlaying& playing = *screens->uiPlaying;
  EXPECT_TRUE(offered(playing.btTackle.get()));
  EXPECT_FALSE(offered(playing.btJukeLeft.get()));
  // Nobody of either side in his way, so the dive is not refused.
  ASSERT_TRUE(runUntil([&] { return !user() || role().canDash(); }, 10.0));
  ASSERT_NE(user(), nullptr);
  harness.input().tap(nextFrame(), middleOf(*playing.btTackle));
  ASSERT_TRUE(runUntil([&] { return !user() || role().stateMachine.isInState(UserDashState::getInstance()); }, 0.2));
  ASSERT_NE(user(), nullptr);
  EXPECT_FALSE(role().isAutoDash) << "the button's dive, not the automatic tackle";
}

}  // namespace
}  // namespace testing_match_flow
