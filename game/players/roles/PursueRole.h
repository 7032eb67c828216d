#pragma once
// Following a target player (the pursue command): closing in on a lead point, then waiting
// in front of it or trailing it.
#include "engine/base/Math.h"
#include "game/core/Regulator.h"
#include "game/core/State.h"
#include "game/core/StateMachine.h"
#include "game/players/StateMachineRole.h"

namespace game {

class PursueRole : public StateMachineRole<PursueRole> {
 public:
  static constexpr float NEAR = 2.0f;
  static constexpr float MOVING = 0.1f;  // m/s

  PursueRole();

  void start(Player& owner) override;
  void enter(Player& owner) override;
  void exit() override {}
  // Only the end-of-play reactions: its states hear nothing.
  void onMessage(const Telegram& telegram) override { BaseRole::onMessage(telegram); }

  // Unit ground heading to the target's offset point, led by its velocity; zero without one.
  eng::Vec2 caculateDirection() const;
  float distanceToTarget() const;
  // In front of the target, as it faces.
  bool isInFrontOfTarget() const;

  StateMachine<PursueRole> stateMachine;
  Regulator timeRegulator{0.2f};
};

class GlobalPursueState : public SingletonState<GlobalPursueState, PursueRole> {};

class PursuePursueState : public SingletonState<PursuePursueState, PursueRole> {
 public:
  void enter(PursueRole& role) override;
  void update(PursueRole& role, float deltaTime) override;
};

class PursueWaitState : public SingletonState<PursueWaitState, PursueRole> {
 public:
  void enter(PursueRole& role) override;
  void update(PursueRole& role, float deltaTime) override;
};

class PursueFollowState : public SingletonState<PursueFollowState, PursueRole> {
 public:
  void enter(PursueRole& role) override;
  void update(PursueRole& role, float deltaTime) override;
};

}  // namespace game
