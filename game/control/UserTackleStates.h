#pragma once
// The user's dive (his tackle on defence, a lunge on offence), and his fall after a tackle:
// the trip that ends the play and the stand-up that ends his control.
#include "engine/base/Math.h"
#include "game/core/Regulator.h"
#include "game/core/State.h"

namespace game {

class Player;
class UserRole;

class UserDashState : public SingletonState<UserDashState, UserRole> {
 public:
  // The interception course is worked out for a dive this fast.
  static constexpr float DASH_AIM_SPEED = 8.5f;
  // The dive is aimed only at a carrier this close in front.
  static constexpr float AIM_RANGE = 7.0f;

  void enter(UserRole& role) override;
  void update(UserRole& role, float deltaTime) override;
  void exit(UserRole& role) override;

  // The role's target is down: the tackle worked. False without a target.
  static bool isTargetTripping(const UserRole& role);

  float dashTime = 0.6333333f;
  float dashTimeFlag = 0.0f;
  bool hasDashOver = false;
  bool isWillFixToTargetDirection = false;
  bool willSetDirection = false;
  float maxDashFixAngle = 45.0f;

 private:
  // Turns the user onto the interception course when it is within reach of his facing;
  // true when the dive is aimed.
  bool aimAt(UserRole& role, const Player& target);
};

class UserTripState : public SingletonState<UserTripState, UserRole> {
 public:
  static constexpr float FALL_TIME = 1.0f;

  void enter(UserRole& role) override;
  void update(UserRole& role, float deltaTime) override;

  Regulator timeRegulator{FALL_TIME};
  bool hasTripOver = false;
};

class UserStandUpState : public SingletonState<UserStandUpState, UserRole> {
 public:
  void enter(UserRole& role) override;
  void update(UserRole& role, float deltaTime) override;
};

}  // namespace game
