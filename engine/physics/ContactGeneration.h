#pragma once
// Narrow phase: the contact points of two world shapes. The normal points from the second
// shape towards the first; separations are negative while the shapes overlap.
#include <array>

#include "engine/physics/Shape.h"
#include "engine/scene/Collision.h"

namespace eng {

struct ContactManifold {
  static constexpr int kMaxPoints = 8;
  Vec3 normal{0.0f};
  int count = 0;
  std::array<ContactPoint, kMaxPoints> points{};

  void clear() { count = 0; }
  void add(const Vec3& point, const Vec3& pointNormal, float separation);
  float minSeparation() const;
  // Swaps the roles of the two shapes.
  void flip();
};

// Fills `out` with the points whose separation is at most `maxSeparation`; false when
// there is none. Two planes never touch.
bool generateContacts(const WorldShape& a, const WorldShape& b, float maxSeparation, ContactManifold& out);

}  // namespace eng
