/*
 * Derives a plane's world normal and offset from its transform, such that dot(normal, p) equals
 * offset on it.
 */
#include "engine/physics/PlaneCollider.h"

#include "engine/scene/Transform.h"

namespace eng {

void PlaneCollider::computeWorldShape(WorldShape& out) const {
  const Mat4& m = transform().localToWorld();
  out.type = ShapeType::Plane;
  const Vec3 up = safeNormalize(Vec3{m[1]});
  out.normal = up == Vec3{0.0f} ? kUp : up;
  out.offset = glm::dot(out.normal, Vec3{m[3]});
}

}  // namespace eng
