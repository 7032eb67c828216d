#pragma once
// The thirty achievements, by their index in GameData::achivements (saved as
// "achivments_" + index), and what the career shows of each one.
#include <cstdint>
#include <string_view>

#include "game/progress/GameData.h"

namespace game {

enum class AchievementsType : std::int32_t {
  Achievement01 = 0, Achievement02, Achievement03, Achievement04, Achievement05, Achievement06,
  Achievement07, Achievement08, Achievement09, Achievement10, Achievement11, Achievement12,
  Achievement13, Achievement14, Achievement15, Achievement16, Achievement17, Achievement18,
  Achievement19, Achievement20, Achievement21, Achievement22, Achievement23, Achievement24,
  Achievement25, Achievement26, Achievement27, Achievement28, Achievement29, Achievement30,
};
inline constexpr int ACHIEVEMENTS_TYPE_COUNT = 30;
static_assert(static_cast<int>(AchievementsType::Achievement30) == ACHIEVEMENTS_TYPE_COUNT - 1);
static_assert(ACHIEVEMENTS_TYPE_COUNT == GameData::ACHIEVEMENT_COUNT);

inline constexpr int toInt(AchievementsType type) { return static_cast<int>(type); }

// The card and pop-up of an achievement; "\n" in a text is a line break.
struct AchievementsContent {
  std::string_view name;
  std::string_view describe;
  int bonus = 0;  // coins credited when it is obtained

  friend constexpr bool operator==(const AchievementsContent&, const AchievementsContent&) = default;
};

}  // namespace game
