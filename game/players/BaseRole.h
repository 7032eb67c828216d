#pragma once
// Base of every role a player can play. The pool builds a role once (start) and hands it
// to whichever player needs that kind next (enter), so a role keeps no per-player data
// across enter.
#include "engine/base/Math.h"
#include "engine/scene/Collision.h"
#include "game/players/RoleType.h"

namespace eng {
class Collider;
}

namespace game {

class Player;
struct Telegram;

class BaseRole {
 public:
  static constexpr int ROLE_COUNT = ROLE_TYPE_COUNT;

  virtual ~BaseRole() = default;

  virtual void start(Player& owner) { player = &owner; }
  virtual void enter(Player& owner) { player = &owner; }
  virtual void exit() {}
  virtual void update(float /*deltaTime*/) {}
  virtual void onMessage(const Telegram& /*telegram*/) {}
  virtual void onTriggerEnter(eng::Collider& /*other*/) {}
  virtual void onCollisionEnter(const eng::Collision& /*collision*/) {}
  virtual int getRoleState() { return 0; }
  virtual eng::Vec3 getMoveAnimationVelocity();
  virtual PlayerState getPlayerState() { return PlayerState::MOVING; }
  bool isFree() const { return true; }

  RoleType type = RoleType::WAIT;
  Player* player = nullptr;
};

}  // namespace game
