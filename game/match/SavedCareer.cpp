#include "game/match/SavedCareer.h"

#include <algorithm>

#include "game/progress/GameData.h"
#include "game/progress/SkillType.h"
#include "game/progress/UserCenter.h"

namespace game {

namespace {
// A level outside 0..5 (a damaged save) reads as the nearest real level.
std::size_t levelOf(SkillType skill) {
  return static_cast<std::size_t>(std::clamp(UserCenter::getSkillUpgradeLevel(skill), 0, MAX_UPGRADE_LEVEL));
}
}  // namespace

TeamName SavedCareer::userTeam() const { return UserCenter::getTeamName(); }

int SavedCareer::championCount() const {
  return std::max(0, GameData::statistics[static_cast<std::size_t>(CHAMPION_COUNT_STATISTIC)]);
}

float SavedCareer::userReceiveMaxSpeed() const { return receiverSpeedList[levelOf(SkillType::PASS)]; }

float SavedCareer::userMaxPassDistance() const { return maxPassDistanceList[levelOf(SkillType::MAX_PASS_DISTANCE)]; }

eng::Vec2 SavedCareer::userRouteAreaYards() const { return userTeamRectMinMax[levelOf(SkillType::MAX_PASS_DISTANCE)]; }

}  // namespace game
