// The breaks of a match: the pause, half time, and the way back to the menu.
#include "game/control/PointerInput.h"
#include "game/host/GameController.h"
#include "game/host/SceneNumbers.h"
#include "game/match/Stadium.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/match/states/StadiumStates.h"
#include "game/progress/GameData.h"
#include "game/team/Team.h"
#include "game/ui/BackKey.h"

namespace game {

// ======================================================================== pause

void StadiumPauseState::pauseNow(Stadium& s) {
  // The resume branch of update undoes these three steps: state, screen and sounds.
  MatchHooks::sound().pauseSounds();
  MatchHooks::matchScreens().changeUI(MatchScreen::PAUSE, ScreenChange::AT_ONCE);
  s.stateMachine.changeState(getInstance());
}

void StadiumPauseState::enter(Stadium& s) {
  s.currentStateText = "State: Pause";
  s.pause();
  // Progress is written on a pause only in a championship and only while the step is INTERCEPTION;
  // other pauses save nothing here.
  if (isChampionshipMode(GameController::gameMode) && s.gameStep == GameStep::INTERCEPTION) s.saveProgress(true);
  GameController::showFeatureView(FeatureViewPosType::MIDDLE);
}

void StadiumPauseState::exit(Stadium& s) {
  s.exitPause();
  GameController::hideFeatureView();
}

void StadiumPauseState::update(Stadium& s, float /*deltaTime*/) {
  MatchScreensHook& screens = MatchHooks::matchScreens();
  if (BackKey::pressed() || screens.takeClick(MatchButton::PAUSE_RESUME)) {
    // A pause with nothing before it (a damaged resume) goes on with a fresh snap.
    State<Stadium>* before = s.stateMachine.preState();
    // Reverting to the pause itself would leave the match stuck in it, so that case is treated
    // like having no earlier state.
    if (!before || before == this) {
      StadiumSnapState::hasOnceDone = false;
      s.stateMachine.setPreState(StadiumSnapState::getInstance());
    }
    s.stateMachine.revertToPreState();
    screens.backToPreUI();
    MatchHooks::sound().resumeSounds();
    // The match has left this state, so the restart and menu buttons must not be acted on in the
    // same update.
    return;
  }
  if (screens.takeClick(MatchButton::PAUSE_RESTART)) return s.restart();
  if (screens.takeClick(MatchButton::PAUSE_MENU)) {
    // The menu's opening screen is chosen and the data saved before the change of state, because
    // entering the next state starts the fade out of the match.
    MatchHooks::screens().startWithMainMenu();
    GameData::saveAllData();
    s.stateMachine.changeState(StadiumToMainMenuState::getInstance());
  }
}

// ======================================================================== half time

void StadiumHalftimeState::enter(Stadium& s) { s.currentStateText = "State: Half Time"; }

void StadiumHalftimeState::update(Stadium& s, float /*deltaTime*/) {
  const bool back = BackKey::pressed();
  // The back key first closes the small full-screen view and half time goes on; only a further
  // press, with that view gone, starts the second half.
  if (back && GameController::isFullScreenSmallShowing()) return GameController::hideFullScreenSmall();
  if (!back && !s.isButtonSecondHalf) return;
  // Cleared as it is used, so one press starts one half and the flag is not still set at a later
  // half time.
  s.isButtonSecondHalf = false;
  StadiumSnapState::hasOnceDone = false;
  MatchHooks::matchScreens().changeUI(MatchScreen::SNAP, ScreenChange::FADE);
  s.stateMachine.changeState(StadiumSnapState::getInstance());
}

// The kick-off is set up on leaving, so it applies whichever way half time was ended. Without both
// teams only the step and the clock change, and the sides keep their roles.
void StadiumHalftimeState::exit(Stadium& s) {
  s.gameStep = GameStep::KICK_OFF;
  s.clock->startQuarter();
  if (!s.blueTeam || !s.redTeam) return;
  // The second half's kick-off goes to the side that kicked the first.
  s.blueTeam->isOffensive = !s.isUserFirstOffensive;
  s.redTeam->isOffensive = s.isUserFirstOffensive;
  // If the user had the offence first, blue is now false and red true, so red becomes the
  // controlling team and the score board is told so.
  s.currentCtrlTeam = s.blueTeam->isOffensive ? s.blueTeam : s.redTeam;
  MatchHooks::scoreBoard().updateAttack(s.currentCtrlTeam->isUserTeam);
}

// ======================================================================== to the menu

void StadiumToMainMenuState::enter(Stadium& s) {
  s.currentStateText = "State: To Main Menu";
  // Only the fade starts here. The states that lead here pick the screen the menu opens with
  // beforehand.
  MatchHooks::screens().fadeToNextScene(MENU_SCENE);
}

}  // namespace game
