/*
 * Fills in a world-space box from the local centre and size, taking directions from the matrix and
 * lengths from the scale.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/scene/Transform.h"

namespace eng {

void BoxCollider::computeWorldShape(WorldShape& out) const {
  const Mat4& m = transform().localToWorld();
  static const Vec3 kAxes[3] = {kRight, kUp, kForward};
  out.type = ShapeType::Box;
  out.center = Vec3{m * Vec4{center, 1.0f}};
  const Vec3 scale = glm::abs(transform().lossyScale());
  for (int i = 0; i < 3; ++i) {
    const Vec3 column{m[i]};
    const float len = glm::length(column);
    // An axis scaled to zero has no direction left, so the world axis stands in and avoids a
    // division by zero.
    out.axes[i] = len > 1e-12f ? column / len : kAxes[i];
    out.halfExtents[i] = 0.5f * std::fabs(size[i]) * scale[i];
  }
}

}  // namespace eng
