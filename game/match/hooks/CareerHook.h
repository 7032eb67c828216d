#pragma once
// What the rules read from the user's career: which team the user plays, how many
// championships the user has won, and what the user's pass skills allow. The default
// answers are those of a fresh career (first team, nothing won, every skill at level 0).
#include "engine/base/Math.h"
#include "game/core/GameTypes.h"

namespace game {

class CareerHook {
 public:
  virtual ~CareerHook() = default;
  virtual TeamName userTeam() const { return TeamName::Team01; }
  virtual int championCount() const { return 0; }
  // Catch speed of the user's receivers, by the pass skill.
  virtual float userReceiveMaxSpeed() const { return 5.5f; }
  // Longest pass of the user's quarterback, by the pass-distance skill (yards).
  virtual float userMaxPassDistance() const { return 15.0f; }
  // (near, far) edge of the user's receivers' route area ahead of the line (yards).
  virtual eng::Vec2 userRouteAreaYards() const { return {5.0f, 12.0f}; }
};

}  // namespace game
