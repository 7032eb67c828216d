#pragma once
// The match lengths the game offers, in minutes of play (four quarters of a quarter each).
#include <array>

namespace game {

inline constexpr std::array<int, 3> MATCH_LENGTHS{3, 5, 7};

inline constexpr bool isOfferedMatchLength(int minutes) {
  for (int m : MATCH_LENGTHS)
    if (m == minutes) return true;
  return false;
}

}  // namespace game
