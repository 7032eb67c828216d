#pragma once
// A pass receiver before the ball is thrown: it runs the route the formation drew, then
// keeps getting open by side-stepping and running to new spots inside the team's route
// area. A flag over its head shows whether a man marker is on it.
#include <array>

#include "engine/base/Math.h"
#include "engine/base/Rect.h"
#include "game/core/Regulator.h"
#include "game/core/State.h"
#include "game/core/StateMachine.h"
#include "game/players/BaseRole.h"

namespace game {

// Where the next spot lies from the receiver: UP is towards +z, RIGHT towards +x.
enum class RunPosPosType : int { UP = 0, DOWN = 1, LEFT = 2, RIGHT = 3 };
inline constexpr int RUN_POS_POS_TYPE_COUNT = 4;
static_assert(static_cast<int>(RunPosPosType::RIGHT) + 1 == RUN_POS_POS_TYPE_COUNT, "the count follows the last type");

class RunPosRole : public BaseRole {
 public:
  using RunDirections = std::array<eng::Vec3, 9>;  // the carrier's
  using PosTypeFlags = std::array<bool, RUN_POS_POS_TYPE_COUNT>;

  // A marker this near covers the receiver.
  static constexpr float COVER_DISTANCE = 2.0f;
  // Side-stepping pace.
  static constexpr float SLOW_SPEED = 2.5f;
  // Nearer the rectangle's side than this, the receiver does not head for that side.
  static constexpr float EDGE_MARGIN = 11.0f;
  // How far ahead a free heading must stay inside the field.
  static constexpr float LOOK_AHEAD = 5.0f;
  // Opponents this close to a heading's line block it.
  static constexpr float BLOCKED_ANGLE = 11.25f;
  // Beyond this from the passer, headings back across the field score.
  static constexpr float COME_BACK_ANGLE = 89.0f;

  // The nine headings about an attack direction: straight, then 22.5, 45, 67.5 and 90
  // degrees to each side (+ then -).
  static const RunDirections& runDirectionsForward();
  static const RunDirections& runDirectionsBack();

  RunPosRole();

  void start(Player& owner) override;
  void enter(Player& owner) override;
  void exit() override;
  void update(float deltaTime) override;
  void onMessage(const Telegram& telegram) override;
  PlayerState getPlayerState() override;

  // --- the drawn route ---
  // Towards the current route point (counting the receiver out of range when it lies beyond
  // the passer's reach); a free heading without a route.
  eng::Vec2 getTargetDirection();
  // Past the current route point: true when it was the last.
  bool setNextPathPoint();
  bool isArrivePathPoint() const;
  bool isArrivePos(const eng::Vec3& point) const;

  // --- free headings and new spots ---
  eng::Vec2 calculateDirection() const;
  bool checkDistanceFromBallHolder(const eng::Vec3& d) const;
  bool checkEmptyPosFromOpponents(const eng::Vec3& d) const;
  bool checkBeyondBoundry(const eng::Vec3& d) const;
  // The next spot to run to inside the route area (its centre when nothing better fits).
  eng::Vec3 getRunPosPoint();
  // The directions not to take from here: UP or DOWN (whichever half he is in), and each
  // side he is near.
  PosTypeFlags getCurPosTypeFlags() const;
  RunPosPosType getWantedPosType(const PosTypeFlags& flags) const;
  // A spot on the rectangle's edge in that direction; sets getTargetPosOk.
  eng::Vec3 getTargetPos(RunPosPosType type);
  static eng::Vec3 getRandomDirectionBetweenTwo(const eng::Vec3& d1, const eng::Vec3& d2);

  // --- the flag and the shared counts ---
  // Covered when a marker of the other side is within reach; flags and counts follow.
  void updateCoverFlag();
  // Counts the receiver as heading out of the passer's range, or uncounts it.
  void countOutOfRange(bool outOfRange);
  void countOpen(bool open);

  StateMachine<RunPosRole> stateMachine;
  Regulator timeRegulator{2.0f};
  Regulator timeRegulatorForFlag;
  float maxDistanceFromBallHolder = 15.0f;
  float maxDistanceForEmptyPos = 20.0f;
  eng::Vec3 prePathPoint{0.0f};
  int pathIndex = 0;
  int flagIndex = -1;
  bool isPresetPathRunOver = false;
  bool isSlowRightFirst = false;
  bool isCompleteOnceSlow = false;
  eng::Vec3 targetPos{0.0f};
  Player* ballHolder = nullptr;
  float maxPassDistance = 0.0f;
  bool isPreRunNotReceived = false;
  bool isPreGreen = false;
  eng::Rect curRunPosRect{-12.0f, 0.0f, 24.0f, 15.0f};
  bool getTargetPosOk = false;

 private:
  eng::Vec3 spotTowardsEdge(bool towardsTop);
  eng::Vec3 spotTowardsSide(bool towardsLeft);
  bool isBeyondPassRange(const eng::Vec3& point) const;
};

// Reads the flag timer: open or covered.
class GlobalRunPosState : public SingletonState<GlobalRunPosState, RunPosRole> {
 public:
  void update(RunPosRole& role, float deltaTime) override;
};

// Running: the route, then to each new spot.
class RunPosState : public SingletonState<RunPosState, RunPosRole> {
 public:
  void enter(RunPosRole& role) override;
  void update(RunPosRole& role, float deltaTime) override;
};

// Side-stepping one way, then the other, before setting off again.
class RunPosSlowLeftRightState : public SingletonState<RunPosSlowLeftRightState, RunPosRole> {
 public:
  void enter(RunPosRole& role) override;
  void update(RunPosRole& role, float deltaTime) override;
};

}  // namespace game
