/*
 * Generates repeatable random numbers from a 64-bit seed. reseed() fills the four state words,
 * nextBits() advances them and counts the draw, and the other shapes are built on nextBits().
 * Changing how many draws a shape takes, or their order, changes all later results for a given
 * seed.
 */
#include "engine/base/RandomStream.h"

#include <cmath>

namespace eng {

namespace {
std::uint64_t splitmix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void RandomStream::reseed(std::uint64_t v) {
  seed_ = v;
  draws_ = 0;
  std::uint64_t x = v;
  // The generator would be stuck on an all-zero state; splitmix yields four different words, so
  // even seed 0 works.
  for (auto& w : s_) w = splitmix(x);
}

std::uint64_t RandomStream::nextBits() {
  ++draws_;
  const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

int RandomStream::range(int a, int b) {
  if (b <= a) return a;
  // Widened first because b - a can overflow an int.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
  // Rejection sampling keeps every value equally likely.
  const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % span + 1) % span;
  // The limit leaves a whole multiple of span: for span 3 only the topmost 64-bit value is drawn
  // again.
  std::uint64_t r;
  do {
    r = nextBits();
  } while (r > limit);
  return static_cast<int>(a + static_cast<std::int64_t>(r % span));
}

float RandomStream::value() {
  // 24 random bits over 2^24 - 1 steps, so 0 and 1 are both reachable.
  const std::uint64_t bits = nextBits() >> 40;
  return static_cast<float>(static_cast<double>(bits) / 16777215.0);
}

float RandomStream::range(float a, float b) { return a + (b - a) * value(); }

Vec2 RandomStream::insideUnitCircle() {
  for (;;) {
    const float x = range(-1.0f, 1.0f);
    const float y = range(-1.0f, 1.0f);
    if (x * x + y * y <= 1.0f) return {x, y};
  }
}

Vec3 RandomStream::onUnitSphere() {
  for (;;) {
    // Braces fix the draws in x, y, z order; function arguments would not.
    const Vec3 p{range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
    const float len2 = glm::dot(p, p);
    // Points outside the ball would favour the cube's corners, and near-zero ones divide badly.
    if (len2 > 1e-6f && len2 <= 1.0f) return p / std::sqrt(len2);
  }
}

}  // namespace eng
