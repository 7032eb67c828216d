/*
 * Holds the storage and default values of the process-wide settings, and decides which controller
 * object stays alive between scenes. The first controller created becomes the instance and is kept
 * across scene loads; later ones destroy themselves and leave the registration alone. The settings
 * are static, so they can be used before a controller exists and outlive it.
 */
#include "game/core/GameController.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"

namespace game {

GameController* GameController::instance = nullptr;
GameMode GameController::gameMode = GameMode::QUICK_GAME;
TeamName GameController::userOpponetTeam = TeamName::Team05;
float GameController::totalMatchMinute = 3.0f;
bool GameController::isQuickGameUserOffensiveFirst = true;
bool GameController::isDemo = false;
int GameController::nextLevel = 0;
bool& GameController::isDebugLog = eng::Log::debugFlag();
bool GameController::debug_isOnlyOneMode = false;
bool GameController::debug_isRunMode = true;
bool GameController::debug_isDirectGameOver = false;
bool GameController::isSampleProfiler = false;
bool GameController::isShowRole = false;
bool GameController::isCreatePlayers = true;
float GameController::lanuchWaitTime = 0.0f;
bool GameController::hasWaitFakeLoadingOver = false;
bool GameController::isShowingFakeLoading = true;
bool GameController::isInit = false;
bool GameController::isDebugMode = false;
int GameController::gameOverCount = 0;
bool GameController::hasEnterShowFullScreenSmall = false;
bool GameController::hasWaitFakeLoadingOver2 = false;

void GameController::setRandomOpponet(TeamName userTeam) {
  do {
    // The upper bound is exclusive, so a draw is 0 to 15 and casts to a real team.
    userOpponetTeam = static_cast<TeamName>(eng::Random::range(0, TEAM_COUNT));
  } while (userOpponetTeam == userTeam);
}

// Repeats the initial values above, so a changed default must be changed in both places; the
// registered instance is left untouched.
void GameController::resetSettings() {
  gameMode = GameMode::QUICK_GAME;
  userOpponetTeam = TeamName::Team05;
  totalMatchMinute = 3.0f;
  isQuickGameUserOffensiveFirst = true;
  isDemo = false;
  nextLevel = 0;
  // Written through a reference, so this also switches off the engine's own debug flag.
  isDebugLog = false;
  debug_isOnlyOneMode = false;
  debug_isRunMode = true;
  debug_isDirectGameOver = false;
  isSampleProfiler = false;
  isShowRole = false;
  isCreatePlayers = true;
  lanuchWaitTime = 0.0f;
  hasWaitFakeLoadingOver = false;
  isShowingFakeLoading = true;
  isInit = false;
  isDebugMode = false;
  gameOverCount = 0;
  hasEnterShowFullScreenSmall = false;
  hasWaitFakeLoadingOver2 = false;
}

void GameController::onCreate() {
  if (instance && instance != this) {
    // A second controller (the menu scene builds one every time it loads) removes itself.
    object().destroy();
    return;
  }
  instance = this;
  // The root is what is kept, so the controller survives even when it sits on a child object.
  eng::Engine::current().scenes().keepAcrossLoads(object().transform().root().object());
}

void GameController::onDestroy() {
  // A rejected duplicate is destroyed too, and must not clear the live registration.
  if (instance == this) instance = nullptr;
}

}  // namespace game
