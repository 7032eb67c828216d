#include "engine/base/Rounding.h"

#include <cmath>
#include <limits>

namespace eng {

double roundHalfEven(double v) {
  if (!std::isfinite(v)) return v;
  // nearbyint follows the current rounding mode, which is round-to-nearest-even unless
  // someone changed it; do it by hand so the rule never depends on global state.
  const double floorV = std::floor(v);
  const double diff = v - floorV;
  if (diff < 0.5) return floorV;
  if (diff > 0.5) return floorV + 1.0;
  return std::fmod(floorV, 2.0) == 0.0 ? floorV : floorV + 1.0;
}

namespace {
template <typename Int>
Int clampToInt(double r) {
  if (std::isnan(r)) return 0;
  if (r <= static_cast<double>(std::numeric_limits<Int>::min())) return std::numeric_limits<Int>::min();
  if (r >= static_cast<double>(std::numeric_limits<Int>::max())) return std::numeric_limits<Int>::max();
  return static_cast<Int>(r);
}
}  // namespace

int roundToInt(double v) { return clampToInt<int>(roundHalfEven(v)); }
std::int64_t roundToInt64(double v) { return clampToInt<std::int64_t>(roundHalfEven(v)); }
int ceilToInt(double v) { return clampToInt<int>(std::ceil(v)); }

}  // namespace eng
