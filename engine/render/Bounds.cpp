/*
 * Grows, tests and moves axis-aligned boxes. The empty flag, not the corner values, tells whether
 * a box holds anything, so the operations check it before using min and max.
 */
#include "engine/render/Bounds.h"

#include <algorithm>
#include <cmath>

namespace eng {

void Bounds::encapsulate(const Vec3& p) {
  if (empty) {
    // The first point replaces the default corners; otherwise the origin would be drawn into the
    // box.
    min = max = p;
    empty = false;
    return;
  }
  min = glm::min(min, p);
  max = glm::max(max, p);
}

void Bounds::encapsulate(const Bounds& b) {
  if (b.empty) return;
  encapsulate(b.min);
  encapsulate(b.max);
}

void Bounds::expand(float amount) {
  if (empty) return;
  min -= Vec3(amount);
  max += Vec3(amount);
}

float Bounds::distanceTo(const Vec3& p) const {
  if (empty) return 0.0f;
  return glm::length(p - glm::clamp(p, min, max));
}

bool Bounds::contains(const Vec3& p) const {
  return !empty && p.x >= min.x && p.y >= min.y && p.z >= min.z && p.x <= max.x && p.y <= max.y && p.z <= max.z;
}

Bounds Bounds::transformed(const Mat4& m) const {
  Bounds out;
  if (empty) return out;
  // The box round the eight moved corners, from the moved centre and the absolute matrix.
  const Vec3 centre = (min + max) * 0.5f;
  const Vec3 half = (max - min) * 0.5f;
  const Vec3 c = Vec3(m * Vec4(centre, 1.0f));
  // Taking absolute values picks the corner signs that reach furthest: a quarter turn about y
  // makes half sizes (1,2,3) into (3,2,1).
  Vec3 h{0.0f};
  for (int col = 0; col < 3; ++col)
    for (int row = 0; row < 3; ++row) h[row] += std::fabs(m[col][row]) * half[col];
  out.min = c - h;
  out.max = c + h;
  out.empty = false;
  return out;
}

}  // namespace eng
