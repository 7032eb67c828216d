/*
 * Prepares the app when the menu scene's object is created, then leaves the opening screen in
 * UIController::startUI. The three init calls come first because the later steps read what they
 * set up, such as the launch wait and whether a team was chosen.
 */
#include "game/ui/StartUIConfig.h"

#include "game/championship/ChampionshipsController.h"
#include "game/host/GameController.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/progress/GameData.h"
#include "game/ui/SceneScreens.h"
#include "game/ui/UIController.h"

namespace game {

ScreenId StartUIConfig::startScreen(bool hasSelectTeam, StartUIType type) {
  // A missing team choice overrides the requested type, so even TEAM_VS leads to UISelectTeam.
  if (!hasSelectTeam) return ScreenId::UISelectTeam;
  switch (type) {
    case StartUIType::MAIN_MENU: return ScreenId::UIMainMenu;
    case StartUIType::CHAMPINSHIPS: return ScreenId::UIChampionships;
    case StartUIType::TEAM_VS: return ScreenId::UITeamVS;
    case StartUIType::WELCOM: break;
  }
  return ScreenId::UIWelcome;
}

void StartUIConfig::onCreate() {
  GameController::init();
  GameData::init();
  ChampionshipsController::init();
  if (GameController::hasWaitFakeLoadingOver)
    MatchHooks::sound().playSound(AudioName::MENU);
  else
    invoke(GameController::lanuchWaitTime + LAUNCH_WAIT_MARGIN, [this] { startGame(); }, eng::TimeBase::Real);
  UIController::startUI = sceneScreen(startScreen(GameData::hasSelectTeam, startType));
}

// Ends the launch wait; a later onCreate that finds the flag set plays the menu music instead of
// waiting.
void StartUIConfig::startGame() { GameController::hasWaitFakeLoadingOver = true; }

}  // namespace game
