#pragma once
// One of the twelve players of a match. The player holds its motion state and role
// history; everything it decides is done by its current role.
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "game/players/RoleType.h"

namespace game {

class BaseRole;
class Player;
class Team;
struct Telegram;

// Where players get their role objects from (the role pool). Until one is registered a
// role change only records the type the player should now play.
class RoleSource {
 public:
  virtual ~RoleSource() = default;
  virtual BaseRole* createRole(RoleType type, Player& owner) = 0;
  virtual void recycle(BaseRole* role) = 0;
};

class Player : public eng::Component {
 public:
  // Not owned; null until the role pool is registered.
  static inline RoleSource* roleSource = nullptr;

  RoleType currentType = RoleType::WAIT;
  BaseRole* currentRole = nullptr;
  BaseRole* preRole = nullptr;
  Team* team = nullptr;
  float maxSpeed = 6.0f;
  float midSpeed = 4.0f;
  float slowSpeed = 2.0f;
  Player* target = nullptr;
  eng::Vec3 targetPos{0.0f};
  float speed = 0.0f;
  eng::Vec2 direction{0.0f, 1.0f};
  int indexInTeam = 0;
  RoleType originType = RoleType::WAIT;
  int readyIdleType = 0;
  bool isVisible = false;
  bool isActive = false;
  PosType posType = PosType::MIDDLE;
  bool isInMoveAnimation = false;

  bool isPaused = false;

  // The old role exits and goes back to the pool, then a role of `type` is entered.
  void changeRole(RoleType type);
  // The match pause: no per-frame or per-step work while paused.
  void pause();
  void exitPause();
  float getPosZ() const;

  // Hands the telegram to the current role; a player without a role drops it.
  void handleMessage(const Telegram& telegram);

  // This player is its team's ball holder.
  bool isHoldBall() const;
  // The team's quarterback may still throw in this play.
  bool canPass() const;
  bool isOffensive() const;
  bool isUser() const;

  // (direction.x * speed, 0, direction.y * speed).
  eng::Vec3 velocity() const { return {direction.x * speed, 0.0f, direction.y * speed}; }
};

}  // namespace game
