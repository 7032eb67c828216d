/*
 * Ends the host's launch cover for whichever screen polls first; later polls find the work done.
 */
#include "game/screens/menu/LaunchWait.h"

#include "game/host/GameController.h"
#include "game/match/hooks/MatchHooks.h"

namespace game {

bool LaunchWait::isOver() {
  if (!GameController::hasWaitFakeLoadingOver) return false;
  if (!GameController::isShowingFakeLoading) return true;
  // Cleared before the host calls, so the next poll takes the early return and repeats none of
  // them.
  GameController::isShowingFakeLoading = false;
  GameController::hideFakeLoading();
  GameController::disableFeatureScreen();
  MatchHooks::sound().playSound(AudioName::MENU);
  if (!GameController::hasEnterShowFullScreenSmall) {
    GameController::hasEnterShowFullScreenSmall = true;
    GameController::showFullScreenSmall();
  }
  return true;
}

}  // namespace game
