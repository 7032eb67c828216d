#pragma once
// The twenty lifetime counters of the career, by their index in GameData::statistics (saved
// as "statistics_" + index). Quick-match counters count QUICK_GAME matches; the championship
// ones count every other mode.
#include <cstdint>

#include "game/progress/GameData.h"

namespace game {

enum class StatisticsType : std::int32_t {
  TOTAL_COMPLETED_GAME_QUICK_GAME = 0,
  WIN_COUNT_QUICK_GAME,
  TOTAL_YARDS_QUICK_GAME,
  TOATAL_JUKE_SUCCESS_QUICK_GAME,
  TOATAL_SPIN_SUCCESS_QUICK_GAME,
  TOATAL_GOAL_QUICK_GAME,
  TOATAL_TACKAL_SUCCESS_QUICK_GAME,
  TOTAL_COMPLETED_GAME_CHAMPIONSHIPS,
  WIN_COUNT_CHAMPIONSHIPS,
  TOATAL_YARDS_CHAMPIONSHIPS,
  TOATAL_JUKE_SUCCESS_CHAMPIONSHIPS,
  TOATAL_SPIN_SUCCESS_CHAMPIONSHIPS,
  TOATAL_GOAL_CHAMPIONSHIPS,
  TOATAL_TACKLE_SUCCESS_CHAMPIONSHIPS,
  TOTAL_COINS,
  TOTAL_RUN_YARDS,
  TOTAL_JUKE,
  TOTAL_SPIN,
  TOTAL_PASS,
  CHAMPION_COUNT,
};
inline constexpr int STATISTICS_TYPE_COUNT = 20;
static_assert(static_cast<int>(StatisticsType::CHAMPION_COUNT) == STATISTICS_TYPE_COUNT - 1);
static_assert(STATISTICS_TYPE_COUNT == GameData::STATISTICS_COUNT);

inline constexpr int toInt(StatisticsType type) { return static_cast<int>(type); }

}  // namespace game
