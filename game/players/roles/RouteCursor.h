#pragma once
// Where a player is on the route drawn for it (its runPath): the point it runs to next, and
// the place it reached the previous one, from which "passing a point" is judged.
#include "engine/base/Math.h"

namespace game {

class Player;

struct RouteCursor {
  int pathIndex = 0;
  eng::Vec3 prePathPoint{0.0f};

  // Back to the first point, judged from where the player stands now.
  void start(const Player& player);
  // The point run to now; null without a route.
  const eng::Vec3* current(const Player& player) const;
  // The player has crossed the point, seen from prePathPoint; always true without a route.
  bool hasPassed(const Player& player) const;
  // On to the next point, judging it from `from`: false without a route or at its last
  // point (prePathPoint still moves to `from` when there is a route).
  bool advance(const Player& player, const eng::Vec3& from);
};

}  // namespace game
