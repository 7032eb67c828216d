/*
 * Moves a body through its transform and measures the velocity of driven ones. A dynamic body
 * keeps its position in double precision between steps: syncFromTransform adopts outside moves,
 * integrate advances it, and writeTransform publishes it.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Object.h"

namespace eng {

Vec3 Rigidbody::position() const { return transform().position(); }

void Rigidbody::setPosition(const Vec3& p) {
  transform().setPosition(p);
  // Forces a reload next step, even if p equals the position last written.
  positionValid_ = false;
}

Quat Rigidbody::rotation() const { return transform().rotation(); }
void Rigidbody::setRotation(const Quat& q) { transform().setRotation(q); }

Vec3 Rigidbody::pointVelocity() const {
  switch (kind) {
    case BodyKind::Dynamic: return velocity();
    case BodyKind::Driven: return drivenVelocity_;
    case BodyKind::Static: break;
  }
  return Vec3{0.0f};
}

void Rigidbody::onEnable() {
  positionValid_ = false;
  // Makes the first measured velocity zero instead of a jump from an old position.
  hasLastStep_ = false;
  if (PhysicsWorld* w = PhysicsWorld::find()) w->addBody(*this);
}

void Rigidbody::onDisable() {
  if (world_) world_->removeBody(*this);
}

void Rigidbody::syncFromTransform() {
  const Vec3 p = transform().position();
  // If nobody moved the transform, the double value is kept; reloading would round it to float
  // every step.
  if (!positionValid_ || p != writtenPosition_) {
    position_ = glm::dvec3{p};
    positionValid_ = true;
  }
}

void Rigidbody::integrate(double dt, const glm::dvec3& gravity) {
  // p += v dt + g dt^2 / 2 and v += g dt: after n steps exactly p0 + v0 t + g t^2 / 2.
  const glm::dvec3 g = useGravity ? gravity : glm::dvec3{0.0};
  position_ += velocity_ * dt + g * (0.5 * dt * dt);
  velocity_ += g * dt;
  // Dividing by 1 + drag * dt slows the body but cannot reverse it, however large the step.
  if (drag > 0.0f) velocity_ *= 1.0 / (1.0 + static_cast<double>(drag) * dt);

  const float fdt = static_cast<float>(dt);
  Vec3 w = angularVelocity_;
  const float speed = glm::length(w);
  if (speed > maxAngularSpeed && speed > 0.0f) w *= maxAngularSpeed / speed;
  const float angle = glm::length(w) * fdt;
  if (angle > 0.0f) transform().setRotation(glm::normalize(glm::angleAxis(angle, w / glm::length(w)) * transform().rotation()));
  if (angularDrag > 0.0f) angularVelocity_ *= 1.0f / (1.0f + angularDrag * fdt);
  writeTransform();
}

void Rigidbody::writeTransform() {
  transform().setPosition(Vec3{position_});
  // Read back, so rounding inside the transform is not mistaken for an outside move.
  writtenPosition_ = transform().position();
}

void Rigidbody::measureDrivenMotion(float dt) {
  const Vec3 p = transform().position();
  drivenVelocity_ = hasLastStep_ && dt > 0.0f ? (p - lastStepPosition_) / dt : Vec3{0.0f};
}

void Rigidbody::endStep() {
  lastStepPosition_ = transform().position();
  hasLastStep_ = true;
}

}  // namespace eng
