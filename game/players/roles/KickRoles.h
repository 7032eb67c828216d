#pragma once
// The kicks: the holder who takes the snap of a field goal or extra point and puts the ball
// down (HolderRole), and the kicker of field goals, extra points and kick-offs (KickRole).
#include <array>

#include "engine/base/Math.h"
#include "game/core/Regulator.h"
#include "game/core/State.h"
#include "game/core/StateMachine.h"
#include "game/players/BaseRole.h"
#include "game/players/StateMachineRole.h"

namespace game {

// --------------------------------------------------------------------------------------

class HolderRole : public StateMachineRole<HolderRole> {
 public:
  // Where the ball lies relative to the kicker, in the kicker's frame.
  static constexpr eng::Vec3 kickerOffset{1.931f, 0.0f, 5.176f};
  // Where the holder puts the ball down, in the holder's frame.
  static constexpr eng::Vec3 ballPutDownOffset{0.075f, 0.112f, 0.601f};
  // Where the ball ends in the holder's hands, in his frame.
  static constexpr eng::Vec3 receiveAnimOffset{0.492f, 0.874f, 0.006f};
  static constexpr float BALL_MOVE_TIME = 0.2f;

  HolderRole();
  void enter(Player& owner) override;
  // Back to the plain pose; the state is left as it is.
  void exit() override;

  StateMachine<HolderRole> stateMachine;
  // The ball pulled from the snap into the hands.
  bool isUpdateBall = false;
  eng::Vec3 ballStartPos{0.0f};
  eng::Vec3 ballTargetPos{0.0f};
  float ballMoveTime = BALL_MOVE_TIME;
  float ballMoveTimeStep = 0.0f;
};

class HolderReadyState : public SingletonState<HolderReadyState, HolderRole> {
 public:
  void enter(HolderRole& role) override;
  void onMessage(HolderRole& role, const Telegram& telegram) override;
};

class HolderReciveState : public SingletonState<HolderReciveState, HolderRole> {
 public:
  void enter(HolderRole& role) override;
  void update(HolderRole& role, float deltaTime) override;
  void onMessage(HolderRole& role, const Telegram& telegram) override;
};

class HolderPutDownState : public SingletonState<HolderPutDownState, HolderRole> {
 public:
  void enter(HolderRole& role) override;
};

// --------------------------------------------------------------------------------------

class KickRole : public StateMachineRole<KickRole> {
 public:
  static constexpr std::array<float, 6> kickAngleMapFactorList{1.0f / 3, 1.0f / 4, 1.0f / 5,
                                                               1.0f / 6, 1.0f / 7, 1.0f / 8};
  static constexpr std::array<float, 6> kickMaxSpeedList{20.0f, 20.4f, 20.8f, 21.2f, 21.6f, 22.0f};
  // The foot meets the ball this long after the kick starts.
  static constexpr float KICK_CONTACT_TIME = 0.73333335f;
  // The kick-off tee, on the kicking team's own side.
  static constexpr float KICK_OFF_TEE_Z = 22.859999f;
  static constexpr float KICK_OFF_TEE_HEIGHT = 0.14f;
  static constexpr int KICK_OFF_MAX_TURN = 10;  // degrees, either side
  // Distances to the posts over which the kick speed and angle change.
  static constexpr float SHORT_KICK = 10.0f;
  static constexpr float LONG_KICK = 40.0f;
  static constexpr float CAMERA_FIRST_FOLLOW = 0.1f;
  static constexpr float CAMERA_FOLLOW_PERIOD = 5.0f;

  KickRole();
  void enter(Player& owner) override;
  void exit() override;

  // Along the attack direction, from the kicker to the end of the field.
  float distanceToPosts() const;
  eng::Vec3 calculateKickDirection();
  // A skilled kicker's flick errors below 45 degrees are damped.
  float getFixedRandomKickAngle(float angle) const;
  float calculateKickSpeed() const;
  float calculateKickAngle() const;

  // The speed and elevation for a kick from `distance` metres.
  static float kickSpeedFor(float distance, float minSpeed, float maxSpeed);
  static float kickAngleFor(float distance, float minAngle, float maxAngle);
  static float mapFlickAngle(float angle, float factor);

  StateMachine<KickRole> stateMachine;
  float maxKickSpeed = 18.0f;
  float minKickSpeed = 13.0f;
  float minKickAngle = 45.0f;
  float maxKickAngle = 60.0f;
  float kickOffSpeed = 18.0f;
  float kickOffAngle = 50.0f;
  eng::Vec3 kickOffDirection{0.0f, 0.0f, 1.0f};
  Regulator timeRegulator{1.0f};
  // The kick under way.
  bool hasKickOut = false;
  eng::Vec3 kickDirection{0.0f, 0.0f, 1.0f};
  float kickSpeed = 0.0f;
  float kickAngle = 0.0f;
  float timeFlag = 0.0f;

 private:
  void placeKickOffBall();
  int kickLevel() const;
};

class KickReadyState : public SingletonState<KickReadyState, KickRole> {
 public:
  void enter(KickRole& role) override;
  void onMessage(KickRole& role, const Telegram& telegram) override;
};

class KickState : public SingletonState<KickState, KickRole> {
 public:
  void enter(KickRole& role) override;
  void update(KickRole& role, float deltaTime) override;

 private:
  static void kickOut(KickRole& role);
};

}  // namespace game
