/*
 * Defines the skills and upgrade levels as consecutive numbers from 0, with matching counts.
 */
#pragma once
// The user's six upgradable skills and their levels.
#include <cstdint>

namespace game {

enum class SkillType : std::int32_t { SPIN = 0, JUKE = 1, SPEED = 2, PASS = 3, MAX_PASS_DISTANCE = 4, KICK = 5 };
inline constexpr int SKILL_TYPE_COUNT = 6;
// The check names KICK, so a skill added after it means changing both this line and the count.
static_assert(SKILL_TYPE_COUNT == static_cast<int>(SkillType::KICK) + 1, "SKILL_TYPE_COUNT follows the last SkillType");

enum class UpgradeLevel : std::int32_t { LEVEL_0 = 0, LEVEL_1, LEVEL_2, LEVEL_3, LEVEL_4, LEVEL_5 };
inline constexpr int UPGRADE_LEVEL_COUNT = 6;
// Levels start at 0, so the highest is one below the count.
inline constexpr int MAX_UPGRADE_LEVEL = 5;
static_assert(UPGRADE_LEVEL_COUNT == static_cast<int>(UpgradeLevel::LEVEL_5) + 1 &&
                  MAX_UPGRADE_LEVEL == static_cast<int>(UpgradeLevel::LEVEL_5),
              "the level counts follow the last UpgradeLevel");

}  // namespace game
