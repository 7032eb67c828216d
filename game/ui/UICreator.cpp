/*
 * Builds a screen from a named resource and remembers it for later destruction. A failed creation
 * returns null and leaves the previously remembered screen as it was.
 */
#include "game/ui/UICreator.h"

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"

namespace game {

eng::Object* UICreator::createUI(eng::Object& parent, const std::string& resourceName) {
  eng::Resources& resources = eng::Engine::current().resources();
  if (!resources.hasPrefab(resourceName)) {
    eng::Log::warning("the screen resource \"" + resourceName + "\" is not available yet");
    return nullptr;
  }
  eng::Object* made = resources.instantiate(resourceName, &parent);
  if (!made) {
    eng::Log::warning("create " + parent.name() + " UI failed");
    return nullptr;
  }
  // This replaces the earlier reference without destroying its object, so call desdroyUI first
  // when the old screen should go.
  ojUI = made;
  return made;
}

void UICreator::desdroyUI() {
  if (eng::Object* o = ojUI.get()) o->destroy();
  ojUI.reset();
}

}  // namespace game
