/*
 * One function-local vector, built on first use, holds the gravity that everyone shares.
 */
#include "engine/base/Gravity.h"

namespace eng {

namespace {
Vec3& gravity() {
  static Vec3 g{0.0f, Gravity::kStandard, 0.0f};
  return g;
}
}  // namespace

Vec3 Gravity::value() { return gravity(); }
void Gravity::set(const Vec3& g) { gravity() = g; }

}  // namespace eng
