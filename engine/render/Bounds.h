#pragma once
// An axis-aligned box in world space, used for visibility tests.
#include "engine/base/Math.h"

namespace eng {

struct Bounds {
  Vec3 min{0.0f};
  Vec3 max{0.0f};
  bool empty = true;

  static Bounds fromMinMax(const Vec3& lo, const Vec3& hi) { return Bounds{lo, hi, false}; }
  static Bounds fromCenterExtents(const Vec3& c, const Vec3& e) { return Bounds{c - e, c + e, false}; }

  Vec3 center() const { return (min + max) * 0.5f; }
  Vec3 extents() const { return (max - min) * 0.5f; }
  void encapsulate(const Vec3& p);
  void encapsulate(const Bounds& b);
  void expand(float amount);
  bool contains(const Vec3& p) const;
  // How far `p` is from the nearest point of the box (0 inside it; 0 for an empty box).
  float distanceTo(const Vec3& p) const;
  // The box around this box after `m` (all eight corners transformed).
  Bounds transformed(const Mat4& m) const;
};

}  // namespace eng
