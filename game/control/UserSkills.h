#pragma once
// What each upgrade level of the user's skills buys, level 0..5. The user's role reads the
// running, dodging and pass tables; the user's team reads the pass tables through the career.
#include <algorithm>
#include <array>
#include <cstddef>

namespace game {

struct UserSkills {
  static constexpr int LEVEL_COUNT = 6;
  using Table = std::array<float, LEVEL_COUNT>;

  // m/s, by SPEED
  static constexpr Table normalSpeedList = std::to_array<float>({4.5f, 4.9f, 5.3f, 5.7f, 6.1f, 6.5f});
  static constexpr Table highSpeedList = std::to_array<float>({6.4f, 6.6f, 6.8f, 7.0f, 7.0f, 7.0f});
  // A juke (by JUKE) or spin (by SPIN) beats a tackler facing at least this many degrees
  // off the line to the user.
  static constexpr Table jukeSensitivityList = std::to_array<float>({90, 50, 40, 30, 20, 10});
  static constexpr Table spinSensitivityList = std::to_array<float>({90, 50, 40, 30, 20, 10});
  // m, by MAX_PASS_DISTANCE
  static constexpr Table maxPassDistanceList = std::to_array<float>({15, 18, 21, 24, 27, 30});
  // By PASS: the receivers' catch speed (m/s), and their chance in a contested catch.
  static constexpr Table receiverSpeedList = std::to_array<float>({5.5f, 5.8f, 6.1f, 6.4f, 6.7f, 7.0f});
  static constexpr Table weReceiveProbabilityList = std::to_array<float>({0.85f, 0.88f, 0.91f, 0.94f, 0.97f, 1.0f});

  // A level outside 0..5 (a damaged save) reads as the nearest real level.
  static float at(const Table& table, int level) {
    return table[static_cast<std::size_t>(std::clamp(level, 0, LEVEL_COUNT - 1))];
  }
};

}  // namespace game
