#pragma once
// What the rules ask of the match camera. The default camera follows nobody and ignores
// every request.
#include "game/presentation/CameraState.h"

namespace eng {
class Transform;
}

namespace game {

class Player;

class CameraHook {
 public:
  virtual ~CameraHook() = default;
  // Follow this player from now on.
  virtual void changeTarget(Player& /*target*/) {}
  // The end-of-play shot `type` (its clip) at `at`.
  virtual void openEndCamera(int /*type*/, const eng::Transform& /*at*/) {}
  // Back to the match view (the end-of-down screen going away).
  virtual void closeEndCamera() {}
  // A new play: ball follower off, no shake, smooth follow on, no smooth rotation, the
  // pitch the camera was built with.
  virtual void reset() {}
  // To the authored view of both line-ups on the set-formation screen.
  virtual void setCameraAtFormationView() {}
  virtual void setState(CameraState /*state*/) {}
  // The pitch during a kick, and back.
  virtual void setKickEulerAngleX() {}
  virtual void resetEulerAngleX() {}
  virtual void startSmoothFollow() {}
  virtual void endSmoothFollow() {}
  // The flags the kicking and hand-off roles set directly.
  virtual void setAutoSetToFollowPlayer(bool /*on*/) {}
  virtual void setSmoothFollow(bool /*on*/) {}
  virtual void setSmoothRotationSnap(bool /*on*/) {}
  // The user's sprint: the camera trembles and drops back.
  virtual void setShake(bool /*on*/) {}
  // The rig's turns eased instead of copied (the user's aimed dive).
  virtual void setSmoothRotation(bool /*on*/) {}
  // The followed player's facing is not his own (he is being brought down): the camera
  // turns to keep him in sight instead of swinging round with him.
  virtual void setWatchTarget(bool /*on*/) {}
  // The ball follower jumps to its place behind the ball.
  virtual void forceToFollowPos() {}
};

}  // namespace game
