/*
 * Keeps a player close to his target by moving between three states. Pursuit runs at full speed
 * towards a lead point until the target is near, then either waits, if the player is in front of
 * it, or trails it by copying its heading and speed. Waiting turns into trailing once the target
 * moves past, and trailing returns to pursuit when the gap opens or to waiting when the target
 * stops.
 */
#include "game/players/roles/PursueRole.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/scene/Transform.h"
#include "game/players/Player.h"
#include "game/players/roles/RoleSteering.h"
#include "game/presentation/AnimationController.h"

namespace game {

namespace {
constexpr float kTurnRate = 10.0f;
}  // namespace

PursueRole::PursueRole() : stateMachine(*this) {}

void PursueRole::start(Player& owner) {
  BaseRole::start(owner);
  stateMachine.setGlobalState(GlobalPursueState::getInstance());
}

void PursueRole::enter(Player& owner) {
  BaseRole::enter(owner);
  const eng::Vec3 f = transform().forward();
  // Starts from the way the body faces, so there is a heading to turn to before the first aim.
  direction() = eng::safeNormalize(eng::Vec2{f.x, f.z});
  stateMachine.initState(PursuePursueState::getInstance());
}

// The offset is turned by the target's rotation, so it stays at the same place relative to him as
// he turns. Both speeds are summed as the closing speed for the lead.
eng::Vec2 PursueRole::caculateDirection() const {
  const Player* him = target();
  if (!him) return eng::Vec2{0.0f};
  const eng::Vec3 me = transform().position();
  const eng::Vec3 offsetPoint = him->transform().position() + him->transform().rotation() * player->offsetForPursue;
  const eng::Vec3 aim = RoleSteering::leadPoint(me, offsetPoint, him->velocity(), speed() + him->speed);
  return RoleSteering::groundHeading(me, aim);
}

float PursueRole::distanceToTarget() const {
  const Player* him = target();
  return him ? glm::length(him->transform().position() - transform().position()) : 0.0f;
}

bool PursueRole::isInFrontOfTarget() const {
  const Player* him = target();
  return him && glm::dot(transform().position() - him->transform().position(), him->transform().forward()) > 0.0f;
}

void PursuePursueState::enter(PursueRole& role) {
  role.animationCtrl().blendRun();
  role.timeRegulator.setTimePeriod(eng::Random::range(0.1f, 0.3f));
  role.timeRegulator.forceReady();
}

void PursuePursueState::update(PursueRole& role, float deltaTime) {
  if (!role.target()) return;
  if (role.timeRegulator.isReady(deltaTime)) {
    // Set before the heading, which uses speed() in its lead.
    role.speed() = role.player->maxSpeed;
    const eng::Vec2 h = role.caculateDirection();
    if (h != eng::Vec2{0.0f}) role.direction() = h;
  }
  role.smoothFaceCurrentDirection(deltaTime * kTurnRate);
  // Exactly NEAR changes nothing here or in the follow state, so the two do not flip at the limit.
  if (role.distanceToTarget() >= PursueRole::NEAR) return;
  // The cast gives both branches one pointer type, which the conditional needs.
  role.stateMachine.changeState(role.isInFrontOfTarget() ? static_cast<State<PursueRole>*>(PursueWaitState::getInstance())
                                                          : PursueFollowState::getInstance());
}

void PursueWaitState::enter(PursueRole& role) {
  role.animationCtrl().blendIdle();
  role.speed() = 0.0f;
}

void PursueWaitState::update(PursueRole& role, float /*deltaTime*/) {
  const Player* him = role.target();
  if (him && !role.isInFrontOfTarget() && him->speed > PursueRole::MOVING)
    role.stateMachine.changeState(PursueFollowState::getInstance());
}

void PursueFollowState::enter(PursueRole& role) {
  role.animationCtrl().blendRun();
  // The period is still the random one drawn by PursuePursueState, which runs first.
  role.timeRegulator.forceReady();
}

void PursueFollowState::update(PursueRole& role, float deltaTime) {
  const Player* him = role.target();
  if (!him) return;
  if (role.timeRegulator.isReady(deltaTime)) {
    role.speed() = std::min(him->speed, role.player->maxSpeed);
    role.direction() = him->direction;
  }
  if (role.distanceToTarget() > PursueRole::NEAR) {
    role.stateMachine.changeState(PursuePursueState::getInstance());
  } else if (him->speed < PursueRole::MOVING) {
    role.stateMachine.changeState(PursueWaitState::getInstance());
    // Standing now, so he must not go on turning this frame.
    return;
  }
  role.smoothFaceCurrentDirection(deltaTime * kTurnRate);
}

}  // namespace game
