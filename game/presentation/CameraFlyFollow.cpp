/*
 * Chases the ball in fixed physics steps, while the frame update weakens the pull those steps use;
 * the two meet in posDamping. Enabling restarts the clock that holds the pull steady at first.
 * forceToFollowPos skips the damping and sets the pose in one go, taking its heading from the
 * ball's velocity where the stepwise chase keeps the rig's own.
 */
#include "game/presentation/CameraFlyFollow.h"

#include <algorithm>

#include "engine/base/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "game/presentation/CameraController.h"

namespace game {

namespace {

// The rig's heading on the ground; straight up or down it keeps the field's forward.
eng::Vec3 groundHeading(const eng::Vec3& forward) {
  const eng::Vec3 flat = eng::safeNormalize(eng::Vec3{forward.x, 0.0f, forward.z});
  return flat == eng::Vec3{0.0f} ? eng::kForward : flat;
}

}  // namespace

bool CameraFlyFollow::allowedToMove() const { return !controller || controller->isUpdate; }

void CameraFlyFollow::onEnable() {
  startFlyTime = eng::Time::time();
  if (eng::Rigidbody* ball = objectToFollow.get()) ball->angularDrag = FOLLOWED_BALL_ANGULAR_DRAG;
}

void CameraFlyFollow::onUpdate(float deltaTime) {
  if (eng::Time::time() - startFlyTime < DAMPING_HOLD_TIME) return;
  // From 5, falling by 3 per second, the floor of 1 is reached about 1.33 s after the hold ends.
  posDamping = std::max(MIN_POS_DAMPING, posDamping - DAMPING_FALL_RATE * deltaTime);
}

void CameraFlyFollow::onPhysicsStep(float fixedDeltaTime) {
  const eng::Rigidbody* ball = objectToFollow.get();
  if (!ball || !allowedToMove()) return;
  eng::Transform& rig = transform();
  const eng::Vec3 b = ball->transform().position();
  const eng::Vec3 w = groundHeading(rig.forward());
  const eng::Vec3 wanted{b.x - w.x * distance, b.y + height, b.z - w.z * distance};
  // With a damping of 5 and a 0.02 s step the rig closes a tenth of the gap; the clamp keeps a
  // long step from overshooting.
  rig.setPosition(glm::mix(rig.position(), wanted, eng::clamp01(posDamping * fixedDeltaTime)));
  if (!isLookAt) return;
  // Aimed from the position just set, so the ball is centred from where the rig now stands.
  const eng::Quat look = eng::lookRotation(b - rig.position());
  rig.setRotation(isSmoothLookat ? glm::slerp(rig.rotation(), look, eng::clamp01(lookAtDamping * fixedDeltaTime)) : look);
}

void CameraFlyFollow::forceToFollowPos() {
  const eng::Rigidbody* ball = objectToFollow.get();
  if (!ball) return;
  eng::Transform& rig = transform();
  const eng::Vec3 b = ball->transform().position();
  const eng::Vec3 v = ball->velocity();
  // A ball at rest has no flight to get behind: keep the rig's own heading.
  eng::Vec3 back = eng::safeNormalize(eng::Vec3{v.x, 0.0f, v.z});
  if (back == eng::Vec3{0.0f}) back = groundHeading(rig.forward());
  rig.setPosition(eng::Vec3{b.x - back.x * distance, b.y + height, b.z - back.z * distance});
  rig.setRotation(eng::lookRotation(b - rig.position()));
}

}  // namespace game
