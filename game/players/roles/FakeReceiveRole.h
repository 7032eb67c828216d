#pragma once
// A marker going for the ball thrown to his receiver: he runs at the receiver's pace to a
// catch spot near the landing point and plays a catch, but the ball is the receiver's.
// Afterwards he may go straight for the tackle, or close in once the carrier gets away.
#include "engine/base/Math.h"
#include "game/players/BaseRole.h"

namespace game {

class FakeReceiveRole : public BaseRole {
 public:
  // The catch spot lands this far (at most) off the true one, and a little late.
  static constexpr float SPOT_SCATTER = 1.0f;
  static constexpr float MAX_LATE = 0.3f;
  // Once the carrier is this far away the marker closes in on him.
  static constexpr float FOLLOW_DISTANCE = 2.0f;

  void enter(Player& owner) override;
  void exit() override;
  void update(float deltaTime) override;
  void onMessage(const Telegram& telegram) override;

  // A catch the marker could make, without the reach test; -1 when none.
  int getReceiveType();
  // The spot for catch `type` near where a ball at p moving at v is after t, scattered.
  eng::Vec3 getDestination(const eng::Vec3& p, const eng::Vec3& v, float t, int type);
  // One frame of the run: at the receiver's pace until the spot is reached.
  void updateToDestination(float deltaTime);

  int currentReceiveType = -1;
  eng::Vec3 destination{0.0f};
  bool isReceiving = false;
  float receiveHeight = 0.0f;
  float receiveAnimTime = 0.0f;
  eng::Vec2 receiveAnimHorizontalOffset{0.0f};
  float timeLeftBallFly = 0.0f;
  bool hasPlayReceiveAnim = false;
  bool hasReceivedBall = false;
  bool hasArriveDestination = false;

 private:
  void watchInstead();
  void endCatch();
};

}  // namespace game
