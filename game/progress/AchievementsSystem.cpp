/*
 * Tests achievements against their thresholds and grants them. A check reads one measure from the
 * statistics or UserCenter, walks the condition table and hands each achievement that has reached
 * its threshold to obtainAchievement. That sets the flag in GameData, then lets AchievementsHint
 * credit the bonus and queue the pop-up. Conditions, contents and flags share one index, so the
 * tables must keep the same order.
 */
#include "game/progress/AchievementsSystem.h"

#include <string>

#include "engine/base/Log.h"
#include "game/progress/AchievementsHint.h"
#include "game/progress/SkillType.h"
#include "game/progress/StatisticsSystem.h"
#include "game/progress/UserCenter.h"

namespace game {

namespace {
std::size_t slot(AchievementsType type) { return static_cast<std::size_t>(toInt(type)); }
bool isValid(AchievementsType type) { return toInt(type) >= 0 && toInt(type) < ACHIEVEMENTS_TYPE_COUNT; }

int maxedSkillCount() {
  int count = 0;
  for (int s = 0; s < SKILL_TYPE_COUNT; ++s) count += UserCenter::isSkillFullUpgrade(static_cast<SkillType>(s));
  return count;
}
}  // namespace

// The fallback is static, so the returned reference stays valid; an index out of range gets empty
// texts and a bonus of 0.
const AchievementsContent& AchievementsSystem::content(AchievementsType type) {
  static constexpr AchievementsContent kNone{};
  return isValid(type) ? achievementsContents[slot(type)] : kNone;
}

bool AchievementsSystem::isObtained(AchievementsType type) {
  return isValid(type) && GameData::achivements[slot(type)];
}

void AchievementsSystem::obtainAchievement(AchievementsType type) {
  if (!isValid(type) || isObtained(type)) return;
  eng::Log::debug("------->>>>>>Obtain achievement:" + std::string(content(type).name), eng::LogLevel::Info);
  // The flag goes in before the hint runs, because the hint may save all data at once and the file
  // should then hold both flag and coins.
  GameData::obtainAchievement(toInt(type));
  AchievementsHint::onObtainAchievement(type);
}

double AchievementsSystem::value(AchievementMeasure measure) {
  using S = StatisticsType;
  switch (measure) {
    case AchievementMeasure::QUICK_WINS: return StatisticsSystem::get(S::WIN_COUNT_QUICK_GAME);
    case AchievementMeasure::CHAMPIONSHIP_WINS: return StatisticsSystem::get(S::WIN_COUNT_CHAMPIONSHIPS);
    case AchievementMeasure::CHAMPIONS: return StatisticsSystem::get(S::CHAMPION_COUNT);
    case AchievementMeasure::MAXED_SKILLS: return maxedSkillCount();
    case AchievementMeasure::TOTAL_COINS: return StatisticsSystem::get(S::TOTAL_COINS);
    case AchievementMeasure::FANS: return UserCenter::getFans();
    case AchievementMeasure::LEVEL: return UserCenter::getLevel();
    case AchievementMeasure::RUN_YARDS: return StatisticsSystem::get(S::TOTAL_RUN_YARDS);
    case AchievementMeasure::JUKES: return StatisticsSystem::get(S::TOTAL_JUKE);
    case AchievementMeasure::SPINS: return StatisticsSystem::get(S::TOTAL_SPIN);
    case AchievementMeasure::PASSES: return StatisticsSystem::get(S::TOTAL_PASS);
  }
  return 0.0;
}

// With 60 quick wins the thresholds 5 and 50 pass and 100 does not; those obtained earlier are
// dropped inside obtainAchievement, so repeated checks are harmless.
void AchievementsSystem::check(AchievementMeasure measure) {
  const double now = value(measure);
  for (int i = 0; i < ACHIEVEMENTS_TYPE_COUNT; ++i) {
    const AchievementCondition& c = conditions[static_cast<std::size_t>(i)];
    if (c.measure == measure && now >= c.threshold) obtainAchievement(static_cast<AchievementsType>(i));
  }
}

}  // namespace game
