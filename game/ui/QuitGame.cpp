#include "game/ui/QuitGame.h"

#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "game/progress/GameData.h"

namespace game {

void QuitGame::onUpdate(float) {
  if (!eng::Input::getKeyDown(eng::Key::Escape)) return;
  GameData::saveAllData();
  eng::Engine::current().quit();
}

}  // namespace game
