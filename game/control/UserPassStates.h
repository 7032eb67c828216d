#pragma once
// The user's pass: the quarterback stands, aims by tilt and may juke while waiting; an
// upward flick throws. The flick's direction picks the receiver and its speed places the
// throw in that receiver's depth window; the ball leaves the hand at the clip's release
// point with the speed that brings it down 1.8 m lower at the chosen distance.
#include <optional>

#include "engine/animation/AnimationClip.h"
#include "engine/base/Math.h"
#include "engine/base/Rect.h"
#include "game/core/State.h"

namespace game {

class UserRole;

class UserPassPrepareState : public SingletonState<UserPassPrepareState, UserRole> {
 public:
  // Full aiming rate at this sideways tilt, averaged over the samples.
  static constexpr float FULL_AIM_TILT = 0.6f;

  void enter(UserRole& role) override;
  void update(UserRole& role, float deltaTime) override;
  void exit(UserRole& role) override;
};

// What the throw distance is worked out from.
struct FlickPassAim {
  eng::Vec3 passer{0.0f};
  eng::Vec3 throwDirection{0.0f, 0.0f, 1.0f};  // unit, on the ground
  eng::Vec3 attackDirection{0.0f, 0.0f, 1.0f};
  // The receiver the flick points at, and the route area he works in when he is inside it.
  std::optional<eng::Vec3> receiver;
  std::optional<eng::Rect> receiverRunPosRect;
  float flickSpeed = 0.0f;  // screen heights per second
  const eng::FloatCurve* flickCurve = nullptr;
  float maxPassDistance = 15.0f;  // by the pass-distance skill
  eng::Rect field;
};

class UserPassState : public SingletonState<UserPassState, UserRole> {
 public:
  static constexpr float curveMinValue = 1.0f;
  static constexpr float curveMaxValue = 12.0f;
  static constexpr float curveStandardMidValue = 6.0f;
  // A pass with no receiver to aim at, or thrown away from the attack, goes this far.
  static constexpr float DEFAULT_PASS_DISTANCE = 5.0f;
  static constexpr float MAX_AIM_ANGLE = 88.0f;
  // The ball comes down this much lower than it left the hand.
  static constexpr float LANDING_DROP = 1.8f;

  void enter(UserRole& role) override;
  void update(UserRole& role, float deltaTime) override;

  // 1..mid maps onto 1..6 and mid..12 onto 6..12, after clamping to 1..12.
  static float getFixedFlickSpeed(float flickSpeed, float midSpeed);
  // Where a ray from `start` along the unit `direction` leaves the rectangle (x minimum, z
  // minimum, width, length); the sides are taken half a width either side of the start.
  static eng::Vec3 getHitBoundryPos(const eng::Vec3& start, const eng::Vec3& direction, const eng::Rect& rect);
  static float passDistanceFor(const FlickPassAim& aim);
  // The launch speed (along the ground, and 0.7071 of it upwards) that lands `distance`
  // away, LANDING_DROP below the release.
  static float launchSpeed(float distance, float gravity);

  float throwTimeDelay = 0.23333333f;
  eng::Vec3 throwDirection{0.0f, 0.0f, 1.0f};
  float throwSpeed = 8.0f;
  bool hasThrowOut = false;
  float timeFlag = 0.0f;

 private:
  float aimFromFlick(UserRole& role);
  float aimAtLessonReceiver(UserRole& role);
};

}  // namespace game
