#pragma once
// The one random source of the process. Seedable, portable (same draws on every platform
// and compiler), and the only place in the code that makes random numbers.
#include <cstdint>

#include "engine/base/Math.h"

namespace eng {

class Random {
 public:
  static void seed(std::uint64_t seed);
  static std::uint64_t currentSeed();

  // Whole number in [a, b); a when b <= a.
  static int range(int a, int b);
  // Real number in [a, b], both ends reachable.
  static float range(float a, float b);
  // Real number in [0, 1].
  static float value();
  // Uniform point inside the unit disc.
  static Vec2 insideUnitCircle();
  // Uniform point on the unit sphere.
  static Vec3 onUnitSphere();

  // Raw 64 random bits.
  static std::uint64_t nextBits();
  // How many draws were made since the last seed (diagnostics and determinism tests).
  static std::uint64_t drawCount();
};

}  // namespace eng
