#pragma once
// Base of a role whose behaviour is a state machine of its own (`Derived::stateMachine`):
// every frame and every message go to its current state, and leaving the role ends that
// state.
#include "game/core/StateMachine.h"
#include "game/players/BaseRole.h"

namespace game {

template <typename Derived>
class StateMachineRole : public BaseRole {
 public:
  void update(float deltaTime) override { machine().update(deltaTime); }
  void onMessage(const Telegram& telegram) override { machine().handleMessage(telegram); }
  void exit() override { machine().exitState(); }

 protected:
  // The end-of-play reactions every role shares, then the state, unless those reactions
  // have already switched the player to another role.
  void reactThenForward(const Telegram& telegram) {
    BaseRole::onMessage(telegram);
    if (isCurrent()) machine().handleMessage(telegram);
  }

 private:
  StateMachine<Derived>& machine() { return static_cast<Derived&>(*this).stateMachine; }
};

}  // namespace game
