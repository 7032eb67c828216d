/*
 * Covers players without a task: one role stands and reacts only to messages, the other runs to
 * targetPos and becomes the standing role on arrival. The run renews its speed and heading at
 * short intervals but tests for arrival and turns the body on every frame.
 */
#include "game/players/roles/IdleRoles.h"

#include "engine/base/Random.h"
#include "engine/scene/Transform.h"
#include "game/core/Telegram.h"
#include "game/match/MessageDispatcher.h"
#include "game/players/Player.h"
#include "game/players/roles/BlockRoles.h"
#include "game/presentation/AnimationController.h"

namespace game {

namespace {
constexpr float kTurnRate = 10.0f;
}

void WaitRole::enter(Player& owner) {
  BaseRole::enter(owner);
  animationCtrl().blendIdle();
  speed() = 0.0f;
}

void WaitRole::onMessage(const Telegram& telegram) {
  BaseRole::onMessage(telegram);
  switch (telegram.message) {
    case MessageType::MSG_GO_TACKLE:
      // The random delay keeps players who get the same call from setting off together.
      player->delayChangeRole(RoleType::TACKLE, eng::Random::range(0.0f, MAX_TACKLE_DELAY));
      break;
    case MessageType::MSG_RESIST_YOU: acceptBlock(*player, telegram.sender); break;
    default: break;
  }
}

void MoveToPosRole::enter(Player& owner) {
  BaseRole::enter(owner);
  animationCtrl().blendRun();
  startPos = transform().position();
  timeRegulator.setTimePeriod(eng::Random::range(0.1f, 0.3f));
  // Entry sets neither speed nor direction, so the first update has to do it without waiting for
  // the period.
  timeRegulator.forceReady();
}

void MoveToPosRole::update(float deltaTime) {
  if (timeRegulator.isReady(deltaTime)) {
    speed() = player->maxSpeed;
    const eng::Vec3 to = player->targetPos - transform().position();
    // Height is dropped, and the safe form copes with a player already standing on the point,
    // where the vector has no length.
    direction() = eng::safeNormalize(eng::Vec2{to.x, to.z});
  }
  if (isArriveDestination(startPos, player->targetPos)) {
    player->changeRole(RoleType::WAIT);
    return;
  }
  smoothFaceCurrentDirection(deltaTime * kTurnRate);
}

}  // namespace game
