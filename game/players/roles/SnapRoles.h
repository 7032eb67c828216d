#pragma once
// The roles that turn the snap into a live play: everybody's ready stance (SnapReadyRole),
// the center's snap (CenterRole), the snap receiver's drop-back (SnapReceiveRole) and the
// hand-off to the running back on a run play (RBReceiveRole). Each ends by switching its
// player into the role that plays the down.
#include "engine/base/Math.h"
#include "game/core/Regulator.h"
#include "game/core/State.h"
#include "game/core/StateMachine.h"
#include "game/players/BaseRole.h"
#include "game/players/StateMachineRole.h"

namespace game {

// --------------------------------------------------------------------------------------

class SnapReadyRole : public BaseRole {
 public:
  // A formation's ready pose that is taken at once rather than after a moment.
  static constexpr int IMMEDIATE_READY_TYPE = 3;
  static constexpr float MAX_READY_DELAY = 0.5f;
  static constexpr eng::Vec2 START_DELAY{0.3f, 0.8f};

  void enter(Player& owner) override;
  void update(float deltaTime) override;
  void onMessage(const Telegram& telegram) override;
  PlayerState getPlayerState() override { return PlayerState::IDLE; }

  Regulator timeRegulator{1.0f};
  bool isStartGame = false;
  bool delayStarIdleOver = false;

 private:
  void armStart();
  RoleType playRole() const;
};

// --------------------------------------------------------------------------------------

class CenterRole : public StateMachineRole<CenterRole> {
 public:
  static constexpr float SNAP_RELEASE_TIME = 0.16666667f;

  CenterRole();
  void enter(Player& owner) override;

  StateMachine<CenterRole> stateMachine;
  float snapStartTime = 0.0f;
  bool hasThrowOut = false;
};

class CenterReadyState : public SingletonState<CenterReadyState, CenterRole> {
 public:
  void enter(CenterRole& role) override;
  void onMessage(CenterRole& role, const Telegram& telegram) override;
};

class CenterSnapState : public SingletonState<CenterSnapState, CenterRole> {
 public:
  void enter(CenterRole& role) override;
  void update(CenterRole& role, float deltaTime) override;
  void onMessage(CenterRole& role, const Telegram& telegram) override;
};

// --------------------------------------------------------------------------------------

class SnapReceiveRole : public StateMachineRole<SnapReceiveRole> {
 public:
  // In the center's frame (x right, z forward, metres).
  static constexpr eng::Vec3 snapReceiverOffsetFromCenter{0.0f, 0.0f, -1.002f};
  // In the snap receiver's frame.
  static constexpr eng::Vec3 snapReceiveGoBackOffset{0.0f, 0.0f, -1.457f};
  static constexpr eng::Vec3 offsetBallHandPassFromSnapReceiver_left{-0.723f, 0.0f, -0.512f};
  static constexpr eng::Vec3 offsetBallHandPassFromSnapReceiver_right{0.696f, 0.0f, -0.157f};
  // The running back starts this far from the hand-off point.
  static constexpr float RB_START_DISTANCE = 4.0f;

  SnapReceiveRole();
  void enter(Player& owner) override;
  // Run plays: the side of the hand-off and where it happens; puts the running back 4 m
  // from that point.
  void setRBReceiveType();

  StateMachine<SnapReceiveRole> stateMachine;
  bool isRightPass = false;
  eng::Vec3 receivePos{0.0f};
  eng::Vec3 receiveDirection{0.0f, 0.0f, 1.0f};
};

class SnapReciveReadyState : public SingletonState<SnapReciveReadyState, SnapReceiveRole> {
 public:
  void enter(SnapReceiveRole& role) override;
  void onMessage(SnapReceiveRole& role, const Telegram& telegram) override;
};

class SnapReciveGoBackState : public SingletonState<SnapReciveGoBackState, SnapReceiveRole> {
 public:
  void enter(SnapReceiveRole& role) override;
  void update(SnapReceiveRole& role, float deltaTime) override;
};

// --------------------------------------------------------------------------------------

class RBReceiveRole : public StateMachineRole<RBReceiveRole> {
 public:
  static constexpr float MAX_SPEED = 4.0f;  // the run-up to the hand-off
  static constexpr float snapReceiverGoBackTime = 0.53333336f;
  static constexpr float timeReceive = 0.26666668f;
  // The receive ends by here even if its clip runs on.
  static constexpr float RECEIVE_END_TIME = 1.0666666f;

  RBReceiveRole();
  void enter(Player& owner) override;

  StateMachine<RBReceiveRole> stateMachine;
  Regulator timeRegulator{1.0f};
  eng::Vec3 receivePos{0.0f};
  eng::Vec3 receiveDirection{0.0f, 0.0f, 1.0f};
  float receiveTimeFlag = 0.0f;
  // Where the run-up started; the first route point after the hand-off.
  eng::Vec3 startPos{0.0f};
  bool hasReceive = false;
  eng::Vec3 nextPathPoint{0.0f};
};

class RBReceiveReadyState : public SingletonState<RBReceiveReadyState, RBReceiveRole> {
 public:
  void enter(RBReceiveRole& role) override;
  void onMessage(RBReceiveRole& role, const Telegram& telegram) override;
};

class RBReceiveGoToQBState : public SingletonState<RBReceiveGoToQBState, RBReceiveRole> {
 public:
  void enter(RBReceiveRole& role) override;
  void update(RBReceiveRole& role, float deltaTime) override;
  void onMessage(RBReceiveRole& role, const Telegram& telegram) override;
};

class RBRecieveState : public SingletonState<RBRecieveState, RBReceiveRole> {
 public:
  void enter(RBReceiveRole& role) override;
  void update(RBReceiveRole& role, float deltaTime) override;
};

}  // namespace game
