#pragma once
// The meeting-point searches between two players: each target runs along its facing at its
// own speed. Both set MathHelper::canHit, as the search over transforms does.
#include "engine/base/Math.h"

namespace game {

class Player;

class PlayerMath {
 public:
  // Where a tackler diving at dashSpeed meets the target.
  static eng::Vec3 getDashTargetPos(const Player& tackler, const Player& target, float dashSpeed);
  // Where `me`, at its own speed, meets the target.
  static eng::Vec3 getHitTargetPos(const Player& me, const Player& target);
};

}  // namespace game
