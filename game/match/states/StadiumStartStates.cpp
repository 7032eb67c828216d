// The match before its first snap: the coin toss of a championship match and the prepare
// screen.
#include "game/control/PointerInput.h"
#include "game/host/GameController.h"
#include "game/host/SceneNumbers.h"
#include "game/match/Stadium.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/match/states/StadiumStates.h"
#include "game/progress/GameItem.h"
#include "game/team/Team.h"
#include "game/ui/BackKey.h"

namespace game {

void StadiumGuessCoinState::enter(Stadium& s) { s.currentStateText = "State: Guess Coin"; }

// Polls until isGuessOver is set, then hands the result on: a true guessResult means the user's
// team attacks first.
void StadiumGuessCoinState::update(Stadium& s, float /*deltaTime*/) {
  if (!s.isGuessOver) return;
  s.isUserFirstOffensive = s.guessResult;
  MatchScreensHook& screens = MatchHooks::matchScreens();
  screens.releaseScreen(MatchScreen::GUESS_COIN);
  screens.changeUI(MatchScreen::PREPARE, ScreenChange::FADE);
  // Cleared because the back key on the prepare screen leads back here; left true, the state would
  // move on at once with the old result.
  s.isGuessOver = false;
  s.stateMachine.changeState(StadiumPrepareState::getInstance());
}

void StadiumPrepareState::enter(Stadium& s) {
  s.currentStateText = "State: Prepare";
  GameItem::reset();
}

void StadiumPrepareState::exit(Stadium& /*s*/) {
  GameController::hideFeatureView();
  MatchHooks::matchScreens().setPlayingOperation(OperationType::NULL_TYPE);
}

void StadiumPrepareState::update(Stadium& s, float /*deltaTime*/) {
  MatchScreensHook& screens = MatchHooks::matchScreens();
  // The screen is waited for: it may still be on its way in.
  if (!screens.isShowing(MatchScreen::PREPARE)) return;
  const bool championship = isChampionshipMode(GameController::gameMode);
  if (BackKey::pressed()) {
    if (championship) {
      screens.releaseScreen(MatchScreen::PREPARE);
      screens.changeUI(MatchScreen::GUESS_COIN, ScreenChange::FADE);
      s.stateMachine.changeState(StadiumGuessCoinState::getInstance());
    } else {
      MatchHooks::screens().startWithTeamVersus();
      MatchHooks::screens().fadeToNextScene(MENU_SCENE);
    }
    return;
  }
  // Everything below happens once, on the touch that starts the match.
  if (!screens.takeTouchContinue()) return;
  s.gameStep = GameStep::KICK_OFF;
  // A championship match already has its answer from the coin toss, so only the other modes take
  // the host's setting. It is settled before the teams are created.
  if (!championship) s.isUserFirstOffensive = GameController::isQuickGameUserOffensiveFirst;
  s.createTeams();
  s.blueTeam->showPlayers();
  s.redTeam->showPlayers();
  // Exactly one team is taken as being in control, and it must be set before the snap state is
  // entered, as lineUp refuses to run without it.
  s.currentCtrlTeam = s.blueTeam->isOffensive ? s.blueTeam : s.redTeam;
  MatchHooks::scoreBoard().updateAttack(s.currentCtrlTeam->isUserTeam);
  screens.releaseScreen(MatchScreen::PREPARE);
  screens.changeUI(MatchScreen::SNAP, ScreenChange::FADE);
  StadiumSnapState::hasOnceDone = false;
  // Saved after the step, the teams and the side in control are set, so the saved match starts at
  // the kick-off.
  if (championship) s.saveProgress(false);
  s.stateMachine.changeState(StadiumSnapState::getInstance());
}

}  // namespace game
