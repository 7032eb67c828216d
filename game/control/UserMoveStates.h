#pragma once
// The user's short moves, each carried by its clip's root motion: the running jukes and
// spins that dodge a tackler, the quarterback's standing jukes, the stumble after a near
// miss, and shrugging off a blocker.
#include "game/core/State.h"

namespace game {

class AnimationController;
class UserRole;

// A dodge while running: where a defender would end up (in his right and forward axes),
// the clip, and what it is.
struct DodgeMove {
  float side;
  float ahead;
  void (AnimationController::*clip)();
  bool isSpin;
};

namespace UserDodge {
void enter(UserRole& role, const DodgeMove& move);
void update(UserRole& role, const DodgeMove& move);
void exit(UserRole& role);
}  // namespace UserDodge

template <typename Derived>
class UserDodgeState : public SingletonState<Derived, UserRole> {
 public:
  void enter(UserRole& role) override { UserDodge::enter(role, Derived::move()); }
  void update(UserRole& role, float /*deltaTime*/) override { UserDodge::update(role, Derived::move()); }
  void exit(UserRole& role) override { UserDodge::exit(role); }
};

class UserJukeLeftState : public UserDodgeState<UserJukeLeftState> {
 public:
  static const DodgeMove& move();
};
class UserJukeRightState : public UserDodgeState<UserJukeRightState> {
 public:
  static const DodgeMove& move();
};
class UserSpinLeftState : public UserDodgeState<UserSpinLeftState> {
 public:
  static const DodgeMove& move();
};
class UserSpinRightState : public UserDodgeState<UserSpinRightState> {
 public:
  static const DodgeMove& move();
};

// The quarterback's jukes while he stands ready to throw.
namespace UserIdleJuke {
void enter(UserRole& role, bool right);
void update(UserRole& role);
void exit(UserRole& role);
}  // namespace UserIdleJuke

class UserIdleJukeLeftState : public SingletonState<UserIdleJukeLeftState, UserRole> {
 public:
  void enter(UserRole& role) override { UserIdleJuke::enter(role, false); }
  void update(UserRole& role, float /*deltaTime*/) override { UserIdleJuke::update(role); }
  void exit(UserRole& role) override { UserIdleJuke::exit(role); }
};
class UserIdleJukeRightState : public SingletonState<UserIdleJukeRightState, UserRole> {
 public:
  void enter(UserRole& role) override { UserIdleJuke::enter(role, true); }
  void update(UserRole& role, float /*deltaTime*/) override { UserIdleJuke::update(role); }
  void exit(UserRole& role) override { UserIdleJuke::exit(role); }
};

class UserDrunkState : public SingletonState<UserDrunkState, UserRole> {
 public:
  void enter(UserRole& role) override;
  void update(UserRole& role, float deltaTime) override;
  void exit(UserRole& role) override;
};

class UserGetRidOfState : public SingletonState<UserGetRidOfState, UserRole> {
 public:
  void enter(UserRole& role) override;
  void update(UserRole& role, float deltaTime) override;
};

}  // namespace game
