/*
 * Keeps route lines as a pool of child objects in which inactive means free: clear only
 * deactivates them, and createPath looks for a free one before it instantiates the prefab.
 */
#include "game/presentation/PathLineFactory.h"

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "game/presentation/PathLine.h"

namespace game {

PathLine* PathLineFactory::createPath(const std::vector<eng::Vec2>& points) {
  for (eng::Transform* child : transform().children()) {
    eng::Object& hidden = child->object();
    PathLine* path = hidden.activeSelf() ? nullptr : hidden.getComponent<PathLine>();
    if (!path) continue;
    hidden.setActive(true);
    path->linePoints = points;
    // A line that has started does not run onStart again, so the rebuild has to be asked for.
    path->redraw();
    return path;
  }
  eng::Object* line = eng::instantiate(prefabLine, &object());
  PathLine* path = line ? line->getComponent<PathLine>() : nullptr;
  if (!path) {
    eng::Log::warning("PathLineFactory: the prefab '" + prefabLine + "' gives no PathLine");
    // The useless copy would otherwise stay under the factory.
    if (line) line->destroy();
    return nullptr;
  }
  path->linePoints = points;
  return path;
}

void PathLineFactory::clear() {
  for (eng::Transform* child : transform().children()) child->object().setActive(false);
}

}  // namespace game
