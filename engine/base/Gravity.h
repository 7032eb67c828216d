#pragma once
#include "engine/base/Math.h"

namespace eng {

// World gravity in m/s^2; the physics world integrates with it and game code reads it.
class Gravity {
 public:
  static Vec3 value();
  static void set(const Vec3& g);
  static constexpr float kStandard = -9.81f;
};

}  // namespace eng
