#pragma once
// The players who are not going for a thrown ball: they watch it, drift towards where it
// comes down, or follow the receiver (PassingShowRole); and once it is caught the
// defenders close in on the new carrier for a moment before they tackle
// (AfterReceivedSlowFollowRole).
#include "engine/base/Math.h"
#include "game/core/Regulator.h"
#include "game/core/State.h"
#include "game/core/StateMachine.h"
#include "game/players/BaseRole.h"

namespace game {

class PassingShowRole : public BaseRole {
 public:
  // Drifting towards the ball stops this far from where it comes down.
  static constexpr float LOOK_DISTANCE = 4.0f;
  // Within this distance of the receiver the follower keeps his pace.
  static constexpr float FOLLOW_DISTANCE = 2.0f;

  PassingShowRole();

  void enter(Player& owner) override;
  void update(float deltaTime) override;
  void onMessage(const Telegram& telegram) override;

  StateMachine<PassingShowRole> stateMachine;
  Regulator timeRegulator{1.0f};
  Player* receiver = nullptr;
  eng::Vec3 ballDestination{0.0f};
  float ballFlyTime = 0.0f;
  float targetSpeed = 0.0f;
};

// Standing, turning slowly to where the ball comes down.
class PassingShowLookBallState : public SingletonState<PassingShowLookBallState, PassingShowRole> {
 public:
  void enter(PassingShowRole& role) override;
  void update(PassingShowRole& role, float deltaTime) override;
};

// Drifting towards the landing point, to arrive about when the ball does.
class PassingShowSlowRunToBallState : public SingletonState<PassingShowSlowRunToBallState, PassingShowRole> {
 public:
  void enter(PassingShowRole& role) override;
  void update(PassingShowRole& role, float deltaTime) override;
};

// Running after the receiver, at his pace once close.
class PassingShowFollowReceiverState : public SingletonState<PassingShowFollowReceiverState, PassingShowRole> {
 public:
  static constexpr float AIM_PERIOD = 0.1f;

  void enter(PassingShowRole& role) override;
  void update(PassingShowRole& role, float deltaTime) override;
};

class AfterReceivedSlowFollowRole : public BaseRole {
 public:
  // The ball is caught: `defender` closes in on whoever holds it now.
  static void closeInOnCatcher(Player& defender);

  void enter(Player& owner) override;
  void update(float deltaTime) override;
  void onMessage(const Telegram& telegram) override;

  // Heads for where the carrier will be when the two meet.
  void aim();

  Regulator timeRegulator{0.2f};
  float timeFlag = 0.0f;
  float timeSlowFollow = 1.0f;
};

}  // namespace game
