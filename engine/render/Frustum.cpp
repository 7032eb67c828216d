/*
 * Extracts clip planes from a view-projection matrix and tests points and boxes against them. Each
 * plane adds or subtracts a clip row and the w row, so -w <= x becomes r3 + r0 >= 0.
 */
#include "engine/render/Frustum.h"

namespace eng {

Frustum Frustum::fromMatrix(const Mat4& m) {
  // Rows of the matrix (glm is column-major: m[col][row]).
  auto row = [&](int r) { return Vec4(m[0][r], m[1][r], m[2][r], m[3][r]); };
  const Vec4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
  Frustum f;
  f.planes_[Left] = r3 + r0;
  f.planes_[Right] = r3 - r0;
  f.planes_[Bottom] = r3 + r1;
  f.planes_[Top] = r3 - r1;
  f.planes_[Near] = r3 + r2;
  f.planes_[Far] = r3 - r2;
  for (Vec4& p : f.planes_) {
    const float len = glm::length(Vec3(p));
    // Unit normals turn the plane expression into a true distance; the sign is unaffected.
    if (len > 0.0f) p /= len;
  }
  return f;
}

bool Frustum::contains(const Vec3& point) const {
  for (const Vec4& p : planes_)
    if (glm::dot(Vec3(p), point) + p.w < 0.0f) return false;
  return true;
}

bool Frustum::intersects(const Bounds& box) const {
  if (box.empty) return false;
  for (const Vec4& p : planes_) {
    // The corner furthest along the plane's normal.
    const Vec3 v{p.x >= 0.0f ? box.max.x : box.min.x, p.y >= 0.0f ? box.max.y : box.min.y,
                 p.z >= 0.0f ? box.max.z : box.min.z};
    // If even this corner is outside, the whole box is: for normal (1,0,0), d = 0 and x from -3 to
    // -1, it gives -1.
    if (glm::dot(Vec3(p), v) + p.w < 0.0f) return false;
  }
  return true;
}

}  // namespace eng
