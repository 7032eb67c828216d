#pragma once
// The user's six upgradable skills and their levels.
#include <cstdint>

namespace game {

enum class SkillType : std::int32_t { SPIN = 0, JUKE = 1, SPEED = 2, PASS = 3, MAX_PASS_DISTANCE = 4, KICK = 5 };
inline constexpr int SKILL_TYPE_COUNT = 6;

enum class UpgradeLevel : std::int32_t { LEVEL_0 = 0, LEVEL_1, LEVEL_2, LEVEL_3, LEVEL_4, LEVEL_5 };
inline constexpr int UPGRADE_LEVEL_COUNT = 6;
inline constexpr int MAX_UPGRADE_LEVEL = 5;

}  // namespace game
