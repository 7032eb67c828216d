#pragma once
// The computer's tackler: it runs an interception course to the ball carrier, steps round
// team-mates tied up with blockers, and dives when the carrier is close, on screen and no
// other tackler is in the air. Its contact trips the carrier (the carrier's role sees it).
// It also decides whether a blocker that reaches it holds it or is shed.
#include <array>

#include "engine/base/Math.h"
#include "game/core/Regulator.h"
#include "game/core/State.h"
#include "game/core/StateMachine.h"
#include "game/players/StateMachineRole.h"
#include "game/presentation/AnimationController.h"

namespace game {

class TackleRole : public StateMachineRole<TackleRole> {
 public:
  // Points ahead of a team-mate at which it stands in the way.
  static constexpr float IN_MY_WAY_NEAR = 0.616f;
  static constexpr float IN_MY_WAY_FAR = 1.233f;
  static constexpr float IN_MY_WAY_RANGE = 1.5f;  // while following
  static constexpr float IN_MY_WAY_ANGLE = 45.0f;
  static constexpr float NEAR_DASH_DISTANCE = 1.9f;
  static constexpr float MAX_DASH_DISTANCE = 5.0f;
  static constexpr float CORRIDOR_HALF_WIDTH = 0.7f;
  static constexpr float NEAR_DASH_SPEED_FACTOR = 1.2f;
  static constexpr float DASH_CLIP_SPEED = 0.8f;
  static constexpr float DASH_TIME_OUT = 2.375f;
  static constexpr float SPEED_EASING = 5.0f;
  static constexpr float TURN_RATE = 10.0f;
  // Per DashType: only the computer's own dive is listed.
  static constexpr std::array<float, 1> dashLengthList{2.701595f};
  static constexpr std::array<float, 1> dashTimeList{0.6333333f};
  static constexpr std::array<float, 1> dashSpeedList{6.572959f};

  TackleRole();

  void start(Player& owner) override;
  void enter(Player& owner) override;
  // Leaves the state it is in as it is (a dive's clip runs on).
  void exit() override;
  void onMessage(const Telegram& telegram) override;
  PlayerState getPlayerState() override;
  bool isInTackleDive() const override;

  void randomDashType();
  // Unit ground heading on the interception course to the carrier; zero without one.
  eng::Vec2 getTargetDirection() const;
  bool isCanAttack();
  // A team-mate tied up with a blocker in the way within `range`, if any.
  Player* tiedUpTeamMateInMyWay(float range) const;
  // The point lies within `range` and less than 45 degrees off the facing (or at the feet).
  bool isPosInMyWay(const eng::Vec3& point, float range) const;
  // The wave rules of a tackler the carrier has got past; true when it switched away.
  bool leaveWhenBeaten();
  // The attacking part of the dive is over (or cut short): the dive no longer counts.
  void endDash();
  // Launches the dive: aim, clip, the word to the carrier.
  void startDash();
  // What a blocker B reaching this tackler meets.
  void meetBlocker(Player& blocker);

  StateMachine<TackleRole> stateMachine;
  Regulator timeRegulator{1.0f};
  eng::Vec3 centerOfRoll{0.0f};
  bool isRollRight = false;
  Player* blockerInMyWay = nullptr;
  bool isDash = false;
  bool hasDashOver = false;
  float dashTimeFlag = 0.0f;
  bool isDashTimeOut = false;
  float dashTime = 0.7916666f;
  float timeToHit = 0.5208333f;
  float dashLength = 4.0f;
  float dashFactor = 1.0f;
  float dashSpeed = 7.0f;
  DashType dashType = DashType::MIDDLE;
  bool isNearDash = false;
  eng::Vec3 dashDirection{0.0f, 0.0f, 1.0f};

 private:
  void lookForCarrier();
  // In this team's wave now, and active.
  bool isActiveInCurrentWave() const;
  bool isInTeamList = false;
};

class GlobalTackleState : public SingletonState<GlobalTackleState, TackleRole> {};

class TackleIdleState : public SingletonState<TackleIdleState, TackleRole> {
 public:
  void enter(TackleRole& role) override;
  void update(TackleRole& role, float deltaTime) override;
};

class TackleFollowState : public SingletonState<TackleFollowState, TackleRole> {
 public:
  void enter(TackleRole& role) override;
  void update(TackleRole& role, float deltaTime) override;
};

// Circling a team-mate tied up with a blocker.
class TackleRollState : public SingletonState<TackleRollState, TackleRole> {
 public:
  void enter(TackleRole& role) override;
  void update(TackleRole& role, float deltaTime) override;
};

// The dive.
class TackleState : public SingletonState<TackleState, TackleRole> {
 public:
  void enter(TackleRole& role) override;
  void update(TackleRole& role, float deltaTime) override;
  void exit(TackleRole& role) override;
};

}  // namespace game
