#include "engine/render/Bounds.h"

#include <algorithm>

namespace eng {

void Bounds::encapsulate(const Vec3& p) {
  if (empty) {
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
  for (int i = 0; i < 8; ++i) {
    const Vec3 corner{(i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y, (i & 4) ? max.z : min.z};
    out.encapsulate(Vec3(m * Vec4(corner, 1.0f)));
  }
  return out;
}

}  // namespace eng
