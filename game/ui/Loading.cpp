/*
 * Changes scene in two hops: goTo stores the wanted number and loads the loading scene, whose
 * component then reads that number back and loads the real target. The number must be stored
 * before the first hop, since it is what the second one goes by.
 */
#include "game/ui/Loading.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "game/host/GameController.h"
#include "game/host/SceneNumbers.h"

namespace game {

bool Loading::goTo(int nextLevel) {
  GameController::nextLevel = nextLevel;
  eng::SceneManager& scenes = eng::Engine::current().scenes();
  if (scenes.hasScene(LOADING_SCENE)) {
    scenes.loadScene(LOADING_SCENE);
  } else if (scenes.hasScene(nextLevel)) {
    eng::Log::warning("no loading scene: scene " + std::to_string(nextLevel) + " is loaded directly");
    scenes.loadScene(nextLevel);
  } else {
    eng::Log::error("scene " + std::to_string(nextLevel) + " does not exist; staying here");
    return false;
  }
  return true;
}

void Loading::onStart() {
  eng::Engine& engine = eng::Engine::current();
  engine.resources().unloadUnused();
  const int next = GameController::nextLevel;
  // goTo does not check the target when a loading scene exists, so a missing one is noticed here.
  if (!engine.scenes().hasScene(next)) {
    eng::Log::error("the loading scene was asked for scene " + std::to_string(next) + ", which does not exist");
    return;
  }
  engine.scenes().loadScene(next);
}

}  // namespace game
