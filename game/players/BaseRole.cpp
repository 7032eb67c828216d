#include "game/players/BaseRole.h"

#include "game/players/Player.h"

namespace game {

eng::Vec3 BaseRole::getMoveAnimationVelocity() {
  if (!player) return eng::Vec3{0.0f};
  return player->velocity();
}

}  // namespace game
