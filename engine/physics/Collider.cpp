/*
 * Ties a collider's enabled state to its membership in the physics world and caches its world
 * shape with the bounds around it.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"

namespace eng {

bool Collider::isMobile() const { return body_ && body_->kind != BodyKind::Static; }

void Collider::refreshWorldShape() {
  computeWorldShape(shape_);
  // Must follow computeWorldShape, since the bounds are taken from the shape just written.
  bounds_ = boundsOf(shape_);
}

void Collider::onEnable() {
  if (PhysicsWorld* w = PhysicsWorld::find()) w->addCollider(*this);
}

void Collider::onDisable() {
  if (world_) world_->removeCollider(*this);
}

float largestAxisScale(const Transform& t) {
  const Vec3 s = glm::abs(t.lossyScale());
  return std::max({s.x, s.y, s.z});
}

}  // namespace eng
