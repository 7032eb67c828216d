#pragma once
// The match camera's ball chaser: while it is enabled (the camera follows the ball in
// flight, or lets it roll out of bounds) it moves the camera rig, once per physics step,
// behind the ball along the rig's own heading and a little above it, and turns the rig to
// look at it. Its pull starts firm and slackens, so a long kick drifts away from the view
// instead of dragging it along.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace eng {
class Rigidbody;
}

namespace game {

class CameraController;

class CameraFlyFollow : public eng::Component {
 public:
  // After this long the pull starts to slacken, by this much per second, down to the floor.
  static constexpr float DAMPING_HOLD_TIME = 0.5f;
  static constexpr float DAMPING_FALL_RATE = 3.0f;
  static constexpr float MIN_POS_DAMPING = 1.0f;
  static constexpr float START_POS_DAMPING = 5.0f;
  // The ball spins on slower while the camera chases it (it reads better).
  static constexpr float FOLLOWED_BALL_ANGULAR_DRAG = 0.8f;

  eng::Ref<eng::Rigidbody> objectToFollow;
  float distance = 2.0f;
  float height = 0.5f;
  bool isLookAt = true;
  bool isSmoothLookat = false;
  float lookAtDamping = 1.0f;
  float posDamping = START_POS_DAMPING;
  float startFlyTime = 0.0f;
  // Whose isUpdate lets the follower move (null: always).
  CameraController* controller = nullptr;

  // Puts the rig `distance` behind the ball along its flight, `height` above it, looking at it.
  void forceToFollowPos();

  void onEnable() override;
  void onUpdate(float deltaTime) override;
  void onPhysicsStep(float fixedDeltaTime) override;

 private:
  bool allowedToMove() const;
};

}  // namespace game
