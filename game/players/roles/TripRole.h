#pragma once
// A receiver knocked down while catching: he falls, the play ends with him (a touchdown
// when he lies in the end zone his team attacks, else a tackle), and he gets up.
#include "game/core/Regulator.h"
#include "game/core/State.h"
#include "game/core/StateMachine.h"
#include "game/players/BaseRole.h"

namespace game {

class TripRole : public BaseRole {
 public:
  static constexpr float FALL_TIME = 1.0f;

  TripRole();

  void enter(Player& owner) override;
  void update(float deltaTime) override;
  // A falling player hears nothing: he has already ended the play.
  void onMessage(const Telegram& /*telegram*/) override {}
  PlayerState getPlayerState() override { return PlayerState::TRIP; }

  StateMachine<TripRole> stateMachine;
  bool isTouchDown = false;
  // Kept per role, not in the shared state, so two falls at once time themselves apart.
  Regulator fallTimer{FALL_TIME};
};

// On the way down.
class TripState : public SingletonState<TripState, TripRole> {
 public:
  void enter(TripRole& role) override;
  void update(TripRole& role, float deltaTime) override;
};

// Getting up; then the celebration or the despair.
class TripStandUpState : public SingletonState<TripStandUpState, TripRole> {
 public:
  void enter(TripRole& role) override;
  void update(TripRole& role, float deltaTime) override;
};

}  // namespace game
