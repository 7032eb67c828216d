#include "game/players/Player.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "game/core/Telegram.h"
#include "game/players/BaseRole.h"
#include "game/players/RoleFactory.h"
#include "game/presentation/AnimationController.h"

namespace game {

Player::Player() { pendingRoleChanges_.reserve(4); }

Player::~Player() = default;

void Player::onCreate() {
  ensureAnimationCtrl();
  body_ = object().getComponent<eng::Rigidbody>();
}

AnimationController& Player::ensureAnimationCtrl() {
  if (animationCtrl) return *animationCtrl;
  animationCtrl = object().getComponent<AnimationController>();
  if (!animationCtrl) {
    // Roles always have a driver to talk to; without the model it plays nothing.
    eng::Log::debug(object().name() + " has no animation controller");
    animationCtrl = object().addComponent<AnimationController>();
  }
  return *animationCtrl;
}

void Player::onDestroy() { dropRole(); }

// ---------------------------------------------------------------- role switching

void Player::initRole(RoleType type) {
  // A new play starts from scratch: the role current before gets no exit, but goes back
  // to the pool so the next draw need not build one.
  if (currentRole) RoleFactory::recycle(std::move(currentRole));
  currentRole = RoleFactory::createRole(type, this);
  if (currentRole) {
    currentType = currentRole->type;
    currentRole->enter(*this);
  }
  preRole.reset();
}

void Player::changeRole(RoleType type) {
  std::optional<RoleType> old;
  if (currentRole) {
    old = currentRole->type;
    // The old role may be the one running this call: it goes to the pool (still alive)
    // and must not touch the player afterwards.
    BaseRole& leaving = *currentRole;
    leaving.exit();
    RoleFactory::recycle(std::move(currentRole));
  }
  preRole = old;
  currentRole = RoleFactory::createRole(type, this);
  if (currentRole) {
    currentType = currentRole->type;
    currentRole->enter(*this);
  }
}

void Player::delayChangeRole(RoleType type, float delay) {
  eng::TaskId id = invoke(delay, [this, type] {
    // This call is no longer pending; forget it (and any others that have run).
    eng::Scheduler& s = eng::Engine::current().scheduler();
    std::erase_if(pendingRoleChanges_, [&s](eng::TaskId t) { return !s.isPending(t); });
    changeRole(type);
  });
  pendingRoleChanges_.push_back(id);
}

void Player::cancelDelayedRoleChanges() {
  for (eng::TaskId id : pendingRoleChanges_) cancelInvoke(id);
  pendingRoleChanges_.clear();
}

void Player::revertToOrigeRole() {
  changeRole(originType);
  preRole.reset();
}

void Player::revertToPreRole() {
  if (preRole) changeRole(*preRole);
}

void Player::changeRoleOrdinal(std::span<Player* const> players, std::span<const RoleType> types) {
  const std::size_t n = std::min(players.size(), types.size());
  if (players.size() != types.size()) eng::Log::warning("changeRoleOrdinal: as many players as roles are needed");
  // Everyone leaves first, so no new role sees another player's old one.
  for (std::size_t i = 0; i < n; ++i) {
    Player* p = players[i];
    if (!p) continue;
    if (p->currentRole) {
      p->preRole = p->currentRole->type;
      p->currentRole->exit();
      RoleFactory::recycle(std::move(p->currentRole));
    } else {
      p->preRole.reset();
    }
  }
  for (std::size_t i = 0; i < n; ++i) {
    Player* p = players[i];
    if (!p) continue;
    p->currentRole = RoleFactory::createRole(types[i], p);
    if (p->currentRole) {
      p->currentType = p->currentRole->type;
      p->currentRole->enter(*p);
    }
  }
}

void Player::changeRoleOrdinal(Player& p1, RoleType type1, Player& p2, RoleType type2) {
  Player* players[] = {&p1, &p2};
  const RoleType types[] = {type1, type2};
  changeRoleOrdinal(players, types);
}

bool Player::isRole(RoleType type) const { return currentRole && currentRole->type == type; }

void Player::dropRole() {
  cancelDelayedRoleChanges();
  // No exit: it would reach into a scene that is being torn down.
  if (currentRole) RoleFactory::recycle(std::move(currentRole));
}

void Player::changeRoleAgainst(Player& other, RoleType type) {
  target = &other;
  changeRole(type);
}

void Player::pursue(Player& other) { changeRoleAgainst(other, RoleType::PURSUE); }
void Player::pushOther(Player& other) { changeRoleAgainst(other, RoleType::PUSH); }
void Player::bePushed(Player& other) { changeRoleAgainst(other, RoleType::BE_PUSHED); }
void Player::attack(Player& other) { changeRoleAgainst(other, RoleType::ATTACK); }
void Player::resistOther(Player& other) { changeRoleAgainst(other, RoleType::RESIST_EXTRA); }

void Player::moveToPos(const eng::Vec3& position) {
  targetPos = position;
  changeRole(RoleType::MOVE_TO_POS);
}

// ---------------------------------------------------------------- events

void Player::handleMessage(const Telegram& telegram) {
  if (currentRole) currentRole->onMessage(telegram);
}

void Player::onCollisionEnter(const eng::Collision& collision) {
  if (currentRole) currentRole->onCollisionEnter(collision);
}

void Player::onTriggerEnter(eng::Collider& other) {
  if (currentRole) currentRole->onTriggerEnter(other);
}

PlayerState Player::getPlayerState() const { return currentRole ? currentRole->getPlayerState() : PlayerState::IDLE; }

int Player::getCurrentRoleState() const { return currentRole ? currentRole->getRoleState() : -1; }

eng::Vec3 Player::getMoveAnimationVelocity() const {
  return currentRole ? currentRole->getMoveAnimationVelocity() : velocity();
}

// ---------------------------------------------------------------- frames

void Player::onUpdate(float deltaTime) {
  if (isPaused) return;
  if (currentRole) {
    currentType = currentRole->type;
    currentRole->update(deltaTime);
  } else {
    eng::Log::debug("currentRole is null");
  }
  applyRunStopRule();
}

void Player::onPhysicsStep(float fixedDeltaTime) {
  if (isPaused) return;
  if (body_) body_->setVelocity(eng::Vec3{0.0f});
  // Roles never push the body: all motion is speed along the heading.
  transform().translate(eng::Vec3{direction.x, 0.0f, direction.y} * (speed * fixedDeltaTime));
  if (timeRegulator.isReady(fixedDeltaTime)) testOffField();
}

}  // namespace game
