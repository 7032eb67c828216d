#pragma once
// The field markers (player shadows, route lines on the field). The default draws nothing.
#include <vector>

#include "engine/base/Math.h"
#include "game/presentation/PathLine.h"

namespace game {

class FieldMarkersHook {
 public:
  virtual ~FieldMarkersHook() = default;
  // Both teams exist now: pick up their players.
  virtual void init() {}
  // One player's shadow, by side and slot.
  virtual void showShadow(bool /*isUserTeam*/, int /*indexInTeam*/) {}
  virtual void hideShadow(bool /*isUserTeam*/, int /*indexInTeam*/) {}
  // A route line through points (x, z) on the field, at least two.
  virtual void createPath(const std::vector<eng::Vec2>& /*points*/, PathHeadType /*head*/) {}
  // Every route line drawn so far.
  virtual void clearPaths() {}
};

}  // namespace game
