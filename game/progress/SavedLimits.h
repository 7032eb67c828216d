#pragma once
// The domains of the saved numbers. Each upper bound lies far beyond anything an honest
// career reaches, so a value read from the file is checked against it at load, and every
// addition to a counter saturates at it instead of overflowing.
#include <cstdint>

namespace game {

inline constexpr int kMaxSavedCount = 1'000'000'000;  // coins, fans, item stock, statistics
inline constexpr int kMaxSeasonNumber = 1'000'000;
inline constexpr int kMaxMatchPoints = 999;     // one side's points in one match
inline constexpr int kMaxFieldLineMetres = 1000;  // a saved line, either way from midfield

// value + amount, held within [lo, hi].
constexpr int addCapped(int value, int amount, int lo = 0, int hi = kMaxSavedCount) {
  const std::int64_t sum = static_cast<std::int64_t>(value) + amount;
  if (sum < lo) return lo;
  if (sum > hi) return hi;
  return static_cast<int>(sum);
}

}  // namespace game
