/*
 * Steps through a player's runPath by index, judging each point from the place where the previous
 * one was left.
 */
#include "game/players/roles/RouteCursor.h"

#include "engine/scene/Transform.h"
#include "game/players/Player.h"

namespace game {

namespace {
bool hasRoute(const Player& p) { return p.runPath && !p.runPath->empty(); }
}  // namespace

void RouteCursor::start(const Player& player) {
  pathIndex = 0;
  prePathPoint = player.transform().position();
}

const eng::Vec3* RouteCursor::current(const Player& player) const {
  if (!hasRoute(player)) return nullptr;
  const auto& route = *player.runPath;
  const std::size_t i = static_cast<std::size_t>(pathIndex);
  // An index beyond a shortened route falls back to its last point.
  return i < route.size() ? &route[i] : &route.back();
}

bool RouteCursor::hasPassed(const Player& player) const {
  const eng::Vec3* point = current(player);
  if (!point) return true;
  // Negative once the point lies between start and player: from z 0 to a point at 10, a player at
  // 11 gives 1 * -10.
  return glm::dot(player.transform().position() - *point, prePathPoint - *point) < 0.0f;
}

bool RouteCursor::advance(const Player& player, const eng::Vec3& from) {
  if (!hasRoute(player)) return false;
  prePathPoint = from;
  if (pathIndex + 1 >= static_cast<int>(player.runPath->size())) return false;
  ++pathIndex;
  return true;
}

}  // namespace game
