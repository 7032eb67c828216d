#pragma once
// The one rounding rule for numbers that are shown or saved: to the nearest whole number,
// halves to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
#include <cstdint>

namespace eng {

double roundHalfEven(double v);
int roundToInt(double v);
std::int64_t roundToInt64(double v);
// The integer ceiling, as used by count-down clocks.
int ceilToInt(double v);

}  // namespace eng
