/*
 * Answers the match's questions about the user's career by reading the saved skill levels and
 * statistics on each call, and passes the match's events on, with the game mode added where the
 * receiving call takes it. Nothing is cached here.
 */
#include "game/match/SavedCareer.h"

#include <algorithm>

#include "game/championship/ChampionshipsController.h"
#include "game/control/UserSkills.h"
#include "game/host/GameController.h"
#include "game/progress/SkillType.h"
#include "game/progress/StatisticsSystem.h"
#include "game/progress/UserCenter.h"

namespace game {

namespace {
// A level outside 0..5 (a damaged save) reads as the nearest real level.
std::size_t levelOf(SkillType skill) {
  // The clamp works on the signed value before the cast, since -1 cast first would become a huge
  // index. A stored 9 gives 5, and -1 gives 0.
  return static_cast<std::size_t>(std::clamp(UserCenter::getSkillUpgradeLevel(skill), 0, MAX_UPGRADE_LEVEL));
}
bool isQuickGame() { return GameController::gameMode == GameMode::QUICK_GAME; }
}  // namespace

TeamName SavedCareer::userTeam() const { return UserCenter::getTeamName(); }

int SavedCareer::championCount() const { return std::max(0, StatisticsSystem::get(StatisticsType::CHAMPION_COUNT)); }

int SavedCareer::userSkillLevel(SkillType skill) const { return static_cast<int>(levelOf(skill)); }

float SavedCareer::userReceiveMaxSpeed() const {
  return UserSkills::at(UserSkills::receiverSpeedList, userSkillLevel(SkillType::PASS));
}

float SavedCareer::userMaxPassDistance() const {
  return UserSkills::at(UserSkills::maxPassDistanceList, userSkillLevel(SkillType::MAX_PASS_DISTANCE));
}

float SavedCareer::userCatchProbability() const {
  return UserSkills::at(UserSkills::weReceiveProbabilityList, userSkillLevel(SkillType::PASS));
}

int SavedCareer::userKickLevel() const { return static_cast<int>(levelOf(SkillType::KICK)); }

// The clamped level is a valid index into the six entries: level 2 gives {8.5, 18}.
eng::Vec2 SavedCareer::userRouteAreaYards() const { return userTeamRectMinMax[levelOf(SkillType::MAX_PASS_DISTANCE)]; }

MatchRewards SavedCareer::onMatchEnd(const MatchEndReport& report) {
  // The mode is tested first, so the championship controller is asked only while a championship is
  // being played.
  const bool isFinal = isChampionshipMode(GameController::gameMode) && ChampionshipsController::isInSuperbow();
  return EventManager::onMatchEnd(report, isQuickGame(), isFinal);
}

void SavedCareer::onJuke() { EventManager::onJuke(isQuickGame()); }
void SavedCareer::onSpin() { EventManager::onSpin(isQuickGame()); }
void SavedCareer::onPass() { EventManager::onPass(); }
void SavedCareer::onTackle() { EventManager::onTackle(isQuickGame()); }

}  // namespace game
