#pragma once
// How much memory this process holds, for the memory checks of long offscreen runs and
// the benchmarks. Linux reads /proc; elsewhere the answer is 0 (unknown).
#include <cstddef>

namespace eng {

// Resident set size in bytes, or 0 when it cannot be read.
std::size_t residentBytes();

}  // namespace eng
