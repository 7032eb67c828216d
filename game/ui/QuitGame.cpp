/*
 * Polls the back key each frame and ends the application in a fixed order: the host is told,
 * loaded data is saved, and only then is the engine asked to quit.
 */
#include "game/ui/QuitGame.h"

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "game/host/GameController.h"
#include "game/progress/GameData.h"
#include "game/ui/BackKey.h"

namespace game {

void QuitGame::quitApplication() {
  GameController::quitGame();
  if (GameData::isInit)
    GameData::saveAllData();
  else
    eng::Log::warning("quitting before the saved data was loaded: nothing is written");
  eng::Engine::current().quit();
}

void QuitGame::onUpdate(float) {
  if (BackKey::pressed()) quitApplication();
}

}  // namespace game
