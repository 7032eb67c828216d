#pragma once
// The player who goes for a ball in the air (a pass, or the kick-off for its returner):
// it picks one of the nine catches, works out where to stand so the catch's hands meet the
// ball, runs there to arrive just as the catch must begin, plays the catch, and then
// carries the ball. Its marker contests the ball or watches (FakeReceiveRole,
// PassingShowRole).
#include <array>

#include "engine/base/Math.h"
#include "game/core/State.h"
#include "game/core/StateMachine.h"
#include "game/players/BaseRole.h"
#include "game/players/ReceiveAnimTable.h"

namespace game {

class ReceiveRole : public BaseRole {
 public:
  static constexpr int RECEIVE_COUNT = ReceiveAnimTable::RECEIVE_COUNT;
  static constexpr const auto& receiveAnimOffsetList = ReceiveAnimTable::receiveAnimOffsetList;
  static constexpr const auto& receiveAnimTimeList = ReceiveAnimTable::receiveAnimTimeList;
  static constexpr float turnTime = ReceiveAnimTable::turnTime;
  // The chest-high catch every kick-off return uses.
  static constexpr int KICK_OFF_RECEIVE_TYPE = 1;
  // The catch clip the tutorial always shows.
  static constexpr int TUTORIAL_RECEIVE_CLIP = 5;
  // Below this pace a receiver jogs up all the same (receiveDistanceType 0).
  static constexpr float MIN_RUN_SPEED = 3.0f;
  // A catch whose clip never reports its end is complete after this long.
  static constexpr float MAX_CATCH_TIME = 3.0f;
  // A rising tackler knocks a catcher down when it hits him above this height.
  static constexpr float KNOCK_DOWN_HEIGHT = 0.58f;
  // A marker farther away than this never contests the ball.
  static constexpr float CONTEST_DISTANCE = 6.0f;

  // One row of the catch table as the catch uses it.
  struct CatchRow {
    float height;            // of the hands
    float animTime;          // from the start of the clip to the catch
    eng::Vec2 horizontalOffset;  // (x sideways, z reach)
  };
  static CatchRow catchRow(int type);

  // The ground point a ball at `position` moving at `velocity` reaches after `time`.
  static eng::Vec3 landingPoint(const eng::Vec3& position, const eng::Vec3& velocity, float time);
  // Where a catcher facing `facing` stands so that the hands of catch `type` meet `landing`.
  static eng::Vec3 standingPoint(const eng::Vec3& landing, const eng::Vec3& facing, int type);
  // Seconds until the ball now in flight falls to `height` (0 without a ball).
  static float ballTimeTo(const Player& player, float height);

  ReceiveRole();

  void enter(Player& owner) override;
  void exit() override;
  void update(float deltaTime) override;
  void onCollisionEnter(const eng::Collision& collision) override;

  // A catch the player can reach and whose reach is not longer than the way to the ball;
  // -1 when there is none (clears the flags it rules out).
  int getReceiveType();
  // The spot to stand on for a ball at p moving at v that the catch meets after t.
  eng::Vec3 getDestination(const eng::Vec3& p, const eng::Vec3& v, float t);
  // Tells the deep defender where the catch will be and sends the marker after the ball.
  void setTargetRole();

  bool isKickOff() const;
  // Takes catch row `type`: its height, its time and its reach.
  void takeRow(int type);

  StateMachine<ReceiveRole> stateMachine;
  int currentReceiveType = -1;
  eng::Vec3 destination{0.0f};
  eng::Vec3 startPos{0.0f};
  float receiveHeight = 0.0f;
  float receiveAnimTime = 0.0f;
  eng::Vec2 receiveAnimHorizontalOffset{0.0f};
  float timeLeftBallFly = 0.0f;
  bool hasReceivedBall = false;
  bool hasArriveDestination = false;
  bool hasTurn = false;
  float animTimeFlag = 0.0f;
  // The catch has been announced; it is never announced twice.
  bool hasAnnouncedCatch = false;
};

// A ball behind: stop, turn round, then run.
class ReceiveTurnState : public SingletonState<ReceiveTurnState, ReceiveRole> {
 public:
  void enter(ReceiveRole& role) override;
  void update(ReceiveRole& role, float deltaTime) override;
};

// To the catch spot, timed to arrive as the catch must begin.
class ReceiveRunToBallState : public SingletonState<ReceiveRunToBallState, ReceiveRole> {
 public:
  void enter(ReceiveRole& role) override;
  void update(ReceiveRole& role, float deltaTime) override;
  // What the run starts at: on time for the catch, never below the jogging floor.
  static float runSpeed(const ReceiveRole& role);
};

// The catch itself, then the hand-over to the carrier's role.
class ReceiveBallState : public SingletonState<ReceiveBallState, ReceiveRole> {
 public:
  void enter(ReceiveRole& role) override;
  void update(ReceiveRole& role, float deltaTime) override;
};

}  // namespace game
