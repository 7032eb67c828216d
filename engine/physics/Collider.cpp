#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

bool Collider::isMobile() const { return body_ && body_->kind != BodyKind::Static; }

void Collider::refreshWorldShape() {
  computeWorldShape(shape_);
  bounds_ = boundsOf(shape_);
}

void Collider::onEnable() {
  if (PhysicsWorld* w = PhysicsWorld::find()) w->addCollider(*this);
}

void Collider::onDisable() {
  if (world_) world_->removeCollider(*this);
}

float largestAxisScale(const Mat4& m) {
  return std::max({glm::length(Vec3{m[0]}), glm::length(Vec3{m[1]}), glm::length(Vec3{m[2]})});
}

}  // namespace eng
