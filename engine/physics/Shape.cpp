/*
 * Turns a world shape into an axis-aligned box that encloses it; planes get the largest finite
 * range, so they are not culled by position.
 */
#include "engine/physics/Shape.h"

#include <cmath>
#include <limits>

namespace eng {

Aabb boundsOf(const WorldShape& s) {
  switch (s.type) {
    case ShapeType::Sphere:
      return {s.center - Vec3{s.radius}, s.center + Vec3{s.radius}};
    case ShapeType::Capsule:
      return {glm::min(s.a, s.b) - Vec3{s.radius}, glm::max(s.a, s.b) + Vec3{s.radius}};
    case ShapeType::Box: {
      Vec3 r{0.0f};
      // At 45 degrees about up, unit half extents reach 0.707 + 0.707 = 1.414 along x.
      for (int i = 0; i < 3; ++i) r += glm::abs(s.axes[i]) * s.halfExtents[i];
      return {s.center - r, s.center + r};
    }
    case ShapeType::Plane:
      break;
  }
  // A plane is unbounded.
  const float big = std::numeric_limits<float>::max();
  return {Vec3{-big}, Vec3{big}};
}

}  // namespace eng
