#pragma once
// The user's player on his feet: running by tilt (with the chase assist on defence and the
// automatic tackle), standing after a tackle that worked, and the tutorial's straight run
// at the quarterback.
#include "engine/base/Math.h"
#include "game/core/State.h"

namespace game {

class UserRole;

class UserRunState : public SingletonState<UserRunState, UserRole> {
 public:
  // The automatic tackle: this close in front of the carrier, this close behind him, and
  // the carrier within this angle of the user's facing.
  static constexpr float AUTO_TACKLE_FRONT = 1.5f;
  static constexpr float AUTO_TACKLE_BEHIND = 1.0f;
  static constexpr float AUTO_TACKLE_ANGLE = 60.0f;

  void enter(UserRole& role) override;
  void update(UserRole& role, float deltaTime) override;
  void exit(UserRole& role) override;

 private:
  static void chaseCarrier(UserRole& role, float deltaTime);
  static void fixDirection(UserRole& role, float deltaTime);
  // The first move asked for this frame; true when the state changed.
  static bool startMove(UserRole& role);
  static bool autoTackle(UserRole& role);
  // Out of bounds or over the goal line, each reported once; true when the role ended.
  static bool reportPlayEnd(UserRole& role);
};

class UserIdleState : public SingletonState<UserIdleState, UserRole> {
 public:
  void enter(UserRole& role) override;
  void update(UserRole& role, float deltaTime) override;
};

class UserRobotState : public SingletonState<UserRobotState, UserRole> {
 public:
  static constexpr float SPEED = 5.0f;

  void enter(UserRole& role) override;
  void update(UserRole& role, float deltaTime) override;
};

// `from` turned part of the way (weight 0..1) towards `to`, kept unit length; a blend that
// would cancel out keeps `from`.
eng::Vec2 blendDirection(const eng::Vec2& from, const eng::Vec2& to, float weight);

}  // namespace game
