#pragma once
// A ray against one world shape. Rays that start inside a solid shape do not hit it.
#include "engine/physics/Shape.h"

namespace eng {

// `direction` must be of unit length. On a hit within `maxDistance`, sets the distance and
// the surface normal facing the ray's origin.
bool raycastShape(const WorldShape& shape, const Vec3& origin, const Vec3& direction, float maxDistance,
                  float& distance, Vec3& normal);

}  // namespace eng
