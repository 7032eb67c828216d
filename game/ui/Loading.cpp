#include "game/ui/Loading.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "game/host/GameController.h"

namespace game {

void Loading::onStart() {
  eng::Engine& engine = eng::Engine::current();
  engine.resources().unloadUnused();
  const int next = GameController::nextLevel;
  if (!engine.scenes().hasScene(next)) {
    eng::Log::error("the loading scene was asked for scene " + std::to_string(next) + ", which does not exist");
    return;
  }
  engine.scenes().loadScene(next);
}

}  // namespace game
