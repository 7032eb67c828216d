/*
 * Both functions pass the two transforms and the target's speed and facing to
 * MathHelper::getHitPos, and differ only in the speed given to the pursuer.
 */
#include "game/players/PlayerMath.h"

#include "engine/scene/Transform.h"
#include "game/core/MathHelper.h"
#include "game/players/Player.h"

namespace game {

eng::Vec3 PlayerMath::getDashTargetPos(const Player& tackler, const Player& target, float dashSpeed) {
  // The tackler's current speed plays no part, only dashSpeed.
  return MathHelper::getHitPos(tackler.transform(), target.transform(), dashSpeed, target.speed,
                               target.transform().forward());
}

eng::Vec3 PlayerMath::getHitTargetPos(const Player& me, const Player& target) {
  return MathHelper::getHitPos(me.transform(), target.transform(), me.speed, target.speed,
                               target.transform().forward());
}

}  // namespace game
