/*
 * Produces the world capsule from local end points, which come either from setWorldSegment or from
 * centre, height and direction. Both go through the current matrix.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Transform.h"

namespace eng {

void CapsuleCollider::setWorldSegment(const Vec3& a, const Vec3& b) {
  localA_ = transform().inverseTransformPoint(a);
  localB_ = transform().inverseTransformPoint(b);
  customSegment_ = true;
}

void CapsuleCollider::computeWorldShape(WorldShape& out) const {
  const Mat4& m = transform().localToWorld();
  out.type = ShapeType::Capsule;
  out.radius = std::fabs(radius) * largestAxisScale(transform());
  Vec3 la = localA_, lb = localB_;
  if (!customSegment_) {
    Vec3 axis{0.0f};
    // Height includes the round caps: height 2 and radius 0.5 give a half segment of 0.5. A height
    // below the diameter gives 0, a sphere.
    axis[static_cast<int>(direction)] = std::max(0.0f, 0.5f * height - std::fabs(radius));
    la = center - axis;
    lb = center + axis;
  }
  out.a = Vec3{m * Vec4{la, 1.0f}};
  out.b = Vec3{m * Vec4{lb, 1.0f}};
  out.center = 0.5f * (out.a + out.b);
}

}  // namespace eng
