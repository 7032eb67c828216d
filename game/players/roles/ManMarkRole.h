#pragma once
// A defender covering one receiver (its target): a loose start, then pursuit of a spot half
// a metre behind the receiver on the side of the ball, never outrunning him up close and
// walking with him while he side-steps.
#include "engine/base/Math.h"
#include "game/core/Regulator.h"
#include "game/core/State.h"
#include "game/core/StateMachine.h"
#include "game/players/BaseRole.h"

namespace game {

class ManMarkRole : public BaseRole {
 public:
  // How far behind and beside the receiver the marker aims.
  static constexpr float MARK_OFFSET = 0.5f;

  ManMarkRole();

  void start(Player& owner) override;
  void enter(Player& owner) override;
  void exit() override;
  void update(float deltaTime) override;
  void onMessage(const Telegram& telegram) override;

  // Unit heading on the ground to the marking spot; the current heading without a receiver.
  eng::Vec2 calculateDirection() const;
  // The spot itself: behind the receiver and on his ball side.
  eng::Vec3 markingPoint() const;
  // Up close the marker never runs faster than his receiver; true when up close.
  bool holdToReceiverPace();
  bool isReceiverSideStepping() const;
  // Re-aims at `pace` when the aim is due; true once a side-step up close has sent him
  // to walking with the receiver.
  bool chase(float pace, float deltaTime);

  StateMachine<ManMarkRole> stateMachine;
  Regulator timeRegulator{0.5f};
  Regulator timeCount{3.0f};
  float slowDown_DistancFromTarget = 1.5f;
  float followSpeed = 0.0f;
};

class GlobalManMarkState : public SingletonState<GlobalManMarkState, ManMarkRole> {};

// The loose start: a jog or a walk along a fixed heading.
class ManMarkWaitRunPosState : public SingletonState<ManMarkWaitRunPosState, ManMarkRole> {
 public:
  void enter(ManMarkRole& role) override;
  void update(ManMarkRole& role, float deltaTime) override;
};

class ManMarkPursueState : public SingletonState<ManMarkPursueState, ManMarkRole> {
 public:
  void enter(ManMarkRole& role) override;
  void update(ManMarkRole& role, float deltaTime) override;
};

// Walking with a side-stepping receiver.
class ManMarkSlowFollowState : public SingletonState<ManMarkSlowFollowState, ManMarkRole> {
 public:
  void enter(ManMarkRole& role) override;
  void update(ManMarkRole& role, float deltaTime) override;
};

// The receiver set off for a new spot: follow at medium pace for a while.
class ManMarkMidSpeedFollowState : public SingletonState<ManMarkMidSpeedFollowState, ManMarkRole> {
 public:
  void enter(ManMarkRole& role) override;
  void update(ManMarkRole& role, float deltaTime) override;
};

}  // namespace game
