#pragma once
// The computer's ball carrier and passer. On a pass play it waits for its moment and throws;
// otherwise it runs its drawn route, then picks every 0.2 s the clearest of nine headings,
// jukes tacklers that dive at it, reports its own touchdown or step out of bounds, and
// falls when a tackler reaches it.
//
// What the sub-states keep between frames lives here, in the role, so two carriers at once
// (a catch and a return in one play) never share a timer.
#include <array>

#include "engine/animation/Animation.h"
#include "engine/base/Math.h"
#include "game/core/Regulator.h"
#include "game/core/State.h"
#include "game/core/StateMachine.h"
#include "game/players/StateMachineRole.h"
#include "game/players/roles/RouteCursor.h"

namespace game {

class QBRole : public StateMachineRole<QBRole> {
 public:
  static constexpr int RUN_DIRECTION_COUNT = 9;
  static constexpr float SAFE_ANGLE = 33.75f;   // a tackler nearer than this off a heading blocks it
  static constexpr float USER_JUKE_DISTANCE = 4.0f;
  static constexpr float USER_JUKE_AFTER = 1.0f;  // seconds of running before the user is juked
  static constexpr float FREEZE_TIME = 1.0f;
  static constexpr float PASS_WAIT_TIME = 4.5f;
  static constexpr float throwTimeDelay = 0.23333333f;
  static constexpr float FALL_TIME = 1.0f;
  static constexpr float ROBOT_SPEED = 5.0f;
  static constexpr float SHORTEST_PASS = 5.0f;
  // The juke clips' average velocity, in the frame the move started in.
  static inline const eng::Vec3 JUKE_LEFT_VELOCITY{-2.6986506f, 0.0f, 0.76911545f};
  static inline const eng::Vec3 JUKE_RIGHT_VELOCITY{2.6986506f, 0.0f, 1.1274363f};
  using RunDirections = std::array<eng::Vec3, RUN_DIRECTION_COUNT>;

  // Straight, then +22.5, -22.5, +45, -45 ... +90, -90 degrees (positive turns +z to +x).
  static const RunDirections& runDirectionsForward();
  static const RunDirections& runDirectionsBack();

  QBRole();

  void start(Player& owner) override;
  void enter(Player& owner) override;
  void exit() override;
  void update(float deltaTime) override;
  void onMessage(const Telegram& telegram) override;
  void onCollisionEnter(const eng::Collision& collision) override;
  PlayerState getPlayerState() override;
  eng::Vec3 getMoveAnimationVelocity() override;

  // Makes a tackle succeed (the tutorial): the carrier falls to `other`.
  void forceTrip(Player& other);

  // --- the run ---
  eng::Vec3 getTargetDirection() const;
  bool setNextPathPoint();
  bool isArrivePathPoint() const;
  eng::Vec2 calculateRunDirection();
  bool checkSafePosFromTackles(const eng::Vec3& direction) const;
  bool checkBeyondBoundry(const eng::Vec3& direction) const;
  float calculateRunSpeed() const;
  // Dive announced by tackler T: freeze, juke or ignore it.
  void reactToTackle(Player& tackler);
  void jukeAway(Player& tackler);
  // Holds the heading for a second.
  void freezeDirection();
  // The play ends with this carrier on the ground: a touchdown in the end zone it attacks,
  // a tackle anywhere else.
  void endPlayOnTheGround();

  // --- the pass ---
  // Picks the receiver and sets throwDirection and throwSpeed; false without a receiver.
  bool aimPass();
  // Metres from the carrier to the field boundary along a ground direction.
  float distanceToBoundry(const eng::Vec3& direction) const;
  // The range a pass is thrown to for a receiver c metres off (offset included) and a cap e.
  static float passRange(float c, float cap);
  // The launch speed that lands a throw `range` metres away on flat ground.
  static float throwSpeedFor(float range);

  bool isInState(const State<QBRole>* state) const { return stateMachine.isInState(state); }
  bool isTripping() const;

  StateMachine<QBRole> stateMachine;
  Regulator regulator{0.2f};
  float maxDistanceForCheckSafePos = 20.0f;
  bool hasOutBoundry = false;
  bool hasInEndZone = false;
  RouteCursor route;
  bool isPathRun = true;
  Player* wantedPassTo = nullptr;
  Player* playerWillJuke = nullptr;
  bool isTouchDown = false;

  // The run state's own.
  Regulator freezeTimer{FREEZE_TIME};
  bool isFrezzDirection = false;
  eng::Vec2 wantedDirection{0.0f, 1.0f};
  float wantedSpeed = 0.0f;
  // The pass states' own.
  float startTime = 0.0f;
  eng::Vec3 throwDirection{0.0f};
  float throwSpeed = 0.0f;
  float passTimeFlag = 0.0f;
  bool hasThrowOut = false;
  eng::CullingType previousCulling = eng::CullingType::BasedOnRenderers;
  // The trip's own.
  Regulator tripTimer{FALL_TIME};
  bool hasTripOver = false;

 private:
  bool isTutorial() const;
};

class GlobalQBState : public SingletonState<GlobalQBState, QBRole> {};

// Route first, then the free run.
class QBRunState : public SingletonState<QBRunState, QBRole> {
 public:
  void enter(QBRole& role) override;
  void update(QBRole& role, float deltaTime) override;
  void onMessage(QBRole& role, const Telegram& telegram) override;
};

class QBJukeLeftState : public SingletonState<QBJukeLeftState, QBRole> {
 public:
  void enter(QBRole& role) override;
  void update(QBRole& role, float deltaTime) override;
  void exit(QBRole& role) override;
};

class QBJukeRightState : public SingletonState<QBJukeRightState, QBRole> {
 public:
  void enter(QBRole& role) override;
  void update(QBRole& role, float deltaTime) override;
  void exit(QBRole& role) override;
};

// The tutorial's carrier: straight on at a steady pace, no decisions.
class QBRobotState : public SingletonState<QBRobotState, QBRole> {
 public:
  void enter(QBRole& role) override;
};

// Waiting in the pocket for a call, a dive or the end of the wait.
class QBPassPrepareState : public SingletonState<QBPassPrepareState, QBRole> {
 public:
  void enter(QBRole& role) override;
  void update(QBRole& role, float deltaTime) override;
  void onMessage(QBRole& role, const Telegram& telegram) override;
};

class QBPassState : public SingletonState<QBPassState, QBRole> {
 public:
  void enter(QBRole& role) override;
  void update(QBRole& role, float deltaTime) override;
};

class QBTripState : public SingletonState<QBTripState, QBRole> {
 public:
  void enter(QBRole& role) override;
  void update(QBRole& role, float deltaTime) override;
};

class QBStandUpState : public SingletonState<QBStandUpState, QBRole> {
 public:
  void enter(QBRole& role) override;
  void update(QBRole& role, float deltaTime) override;
};

}  // namespace game
