#pragma once
// The six planes of a camera's view volume, for culling boxes against it.
#include <array>

#include "engine/render/Bounds.h"

namespace eng {

class Frustum {
 public:
  enum Plane { Left, Right, Bottom, Top, Near, Far };

  // Planes of a view-projection matrix in the GL convention (clip z in -w..w).
  static Frustum fromMatrix(const Mat4& viewProjection);

  // Plane as (normal, d) with the normal pointing inside: inside when dot(n, p) + d >= 0.
  const Vec4& plane(Plane p) const { return planes_[p]; }
  bool contains(const Vec3& point) const;
  // False only when the box lies wholly outside one plane (conservative near the corners).
  bool intersects(const Bounds& box) const;

 private:
  std::array<Vec4, 6> planes_{};
};

}  // namespace eng
