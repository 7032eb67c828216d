#pragma once
// A seedable stream of random draws with the draw shapes the game needs. The process-wide
// source (Random) is one of these. A second stream exists only where a stand-in for a person
// chooses (the autopilot): its choices reach the game as input events, so a recorded run
// replayed without it must leave the game's own draws untouched.
#include <cstdint>

#include "engine/base/Math.h"

namespace eng {

class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed = 0) { reseed(seed); }

  void reseed(std::uint64_t seed);
  std::uint64_t seed() const { return seed_; }
  std::uint64_t drawCount() const { return draws_; }

  // Raw 64 random bits.
  std::uint64_t nextBits();
  // Whole number in [a, b); a when b <= a.
  int range(int a, int b);
  // Real number in [a, b], both ends reachable.
  float range(float a, float b);
  // Real number in [0, 1].
  float value();
  Vec2 insideUnitCircle();
  Vec3 onUnitSphere();

 private:
  // xoshiro256** seeded through splitmix64.
  std::uint64_t s_[4]{};
  std::uint64_t seed_ = 0;
  std::uint64_t draws_ = 0;
};

}  // namespace eng
