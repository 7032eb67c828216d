#pragma once
// A collider's geometry in world space, refreshed from its transform before each step and
// each query. One plain struct for every kind keeps the contact code free of allocations.
#include <cstdint>

#include "engine/base/Math.h"

namespace eng {

enum class ShapeType : std::uint8_t { Sphere, Capsule, Box, Plane };

struct WorldShape {
  ShapeType type = ShapeType::Sphere;
  Vec3 center{0.0f};  // sphere and box centre
  Vec3 axes[3] = {kRight, kUp, kForward};  // box axes, unit length
  Vec3 halfExtents{0.5f};                  // box
  Vec3 a{0.0f}, b{0.0f};                   // capsule segment
  float radius = 0.5f;                     // sphere and capsule
  Vec3 normal = kUp;                       // plane: the points x with dot(normal, x) == offset
  float offset = 0.0f;
};

struct Aabb {
  Vec3 min{0.0f};
  Vec3 max{0.0f};
  bool overlaps(const Aabb& o, float margin) const {
    return min.x - margin <= o.max.x && o.min.x - margin <= max.x && min.y - margin <= o.max.y &&
           o.min.y - margin <= max.y && min.z - margin <= o.max.z && o.min.z - margin <= max.z;
  }
};

Aabb boundsOf(const WorldShape& s);

}  // namespace eng
