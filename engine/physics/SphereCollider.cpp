/*
 * Places the sphere in world space; one scale factor for the radius keeps it round under uneven
 * object scaling.
 */
#include "engine/physics/SphereCollider.h"

#include <cmath>

#include "engine/scene/Transform.h"

namespace eng {

void SphereCollider::computeWorldShape(WorldShape& out) const {
  const Mat4& m = transform().localToWorld();
  out.type = ShapeType::Sphere;
  out.center = Vec3{m * Vec4{center, 1.0f}};
  out.radius = std::fabs(radius) * largestAxisScale(transform());
}

}  // namespace eng
