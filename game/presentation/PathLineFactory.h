#pragma once
// Makes the route lines shown before the snap, each a copy of the line prefab placed under
// the factory, and takes them all away again. Lines taken away are kept hidden and drawn
// anew for the next play, so a line-up makes no objects once every line has been made.
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "game/core/MonoInstance.h"

namespace game {

class PathLine;

class PathLineFactory : public MonoInstance<PathLineFactory> {
 public:
  // The prefab the lines are copied from (its head type, width and look are authored).
  std::string prefabLine = "PathLine";

  // A line along `points` (x, z): a hidden one drawn anew, or a new copy whose mesh is built
  // when it starts. Null, with a warning, when the prefab is missing or has no PathLine.
  PathLine* createPath(const std::vector<eng::Vec2>& points);
  // Hides every line under the factory.
  void clear();
};

}  // namespace game
