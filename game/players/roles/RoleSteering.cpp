/*
 * Stateless helpers that read players and return a heading, a point or a yes or no; blendBySpeed
 * alone acts, on the animation it is given.
 */
#include "game/players/roles/RoleSteering.h"

#include "engine/scene/Transform.h"
#include "game/players/Player.h"
#include "game/presentation/AnimationController.h"
#include "game/team/Team.h"

namespace game::RoleSteering {

eng::Vec2 groundHeading(const eng::Vec3& from, const eng::Vec3& to) {
  return eng::safeNormalize(eng::Vec2{to.x - from.x, to.z - from.z});
}

eng::Vec3 leadPoint(const eng::Vec3& from, const eng::Vec3& point, const eng::Vec3& velocity, float closingSpeed) {
  // Avoids dividing by zero when neither side moves.
  if (closingSpeed <= 1e-5f) return point;
  // A 12 m gap closing at 8 m/s takes 1.5 s, so a point moving at 4 m/s is led by 6 m. The time is
  // measured to the present point, not refined for the led one.
  const float t = glm::length(point - from) / closingSpeed;
  return point + velocity * t;
}

void blendBySpeed(AnimationController& animation, float speed) {
  if (speed < 0.1f)
    animation.blendIdle();
  else if (speed < 1.0f)
    animation.blendWalk();
  else if (speed < 2.0f)
    animation.blendSlowRun();
  else
    animation.blendRun();
}

bool isTiedUp(const Player& player) {
  return player.isRole(RoleType::BLOCKED) || player.isRole(RoleType::GET_RID_OF_RESIST);
}

bool isOpponent(const Player& me, const Player* other) { return other && other->team != me.team; }

const Team* userTeam(const Player& player) {
  if (!player.team) return nullptr;
  return player.team->isUserTeam ? player.team : player.team->opponent;
}

bool isPastCarrier(const Player& player, const Player& carrier) {
  const float mine = player.getPosZ();
  const float his = carrier.getPosZ();
  // Strict comparisons: a player level with the carrier is not past him.
  return player.getAttackDireciton() == AttackDirection::FORWARD ? mine > his : mine < his;
}

}  // namespace game::RoleSteering
