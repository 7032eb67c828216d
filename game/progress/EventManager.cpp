/*
 * Turns match events into statistics and achievement checks. Each handler first adds to its
 * counters and then checks the measure it may have moved, so a threshold reached by this very
 * event counts at once. The match end runs a series of these handlers around the reward
 * calculation in UserCenter; jukes, spins, passes, tackles and skill upgrades have handlers of
 * their own.
 */
#include "game/progress/EventManager.h"

#include "game/core/MathHelper.h"
#include "game/progress/AchievementsHint.h"
#include "game/progress/AchievementsSystem.h"
#include "game/progress/GameData.h"
#include "game/progress/StatisticsSystem.h"

namespace game {

namespace {
using M = AchievementMeasure;
using S = StatisticsType;
using Stats = StatisticsSystem;
// The cast drops the fraction: 9.9 yards count as 9.
int truncatedYards(float meters) { return static_cast<int>(MathHelper::meter2yard(meters)); }
}  // namespace

MatchRewards EventManager::onMatchEnd(const MatchEndReport& r, bool isQuickGame, bool isChampionshipFinal) {
  // Lives until the function returns, so achievements obtained below credit their bonus without
  // each writing the file. Its destructor does not save; that is left to the caller.
  const AchievementsHint::DeferredSaving oneSaveAtTheEnd;
  onGameOver(isQuickGame, r.opponent, r.ourScore, r.opponentScore);
  if (r.result == MatchReulstType::Win) onWinGame(isQuickGame);
  onRunYardUpdate(isQuickGame, truncatedYards(r.runMeters));
  onPassYardUpdate(isQuickGame, truncatedYards(r.passMeters));
  onGoal(isQuickGame, r.goalCount);

  // The two distances are added before truncation: runs and passes worth 5.6 yards each give 11
  // here, while the statistics above get 5 and 5.
  const MatchFacts facts{r.result, truncatedYards(r.runMeters + r.passMeters), r.ourScore, r.firstDownCount,
                         r.perfectCount};
  // Must come before the checks below: the coin total needs the rewards, and the fan and level
  // checks read UserCenter's current values.
  const MatchRewards rewards = UserCenter::onGameOver(facts);
  onGetCoins(rewards.coins);
  onGetFans();
  onLevelUpdate();
  if (isChampionshipFinal && r.result == MatchReulstType::Win) onGetChampion();
  return rewards;
}

void EventManager::onGameOver(bool isQuickGame, TeamName opponent, int ourScore, int opponentScore) {
  Stats::addByMode(isQuickGame, S::TOTAL_COMPLETED_GAME_QUICK_GAME, S::TOTAL_COMPLETED_GAME_CHAMPIONSHIPS, 1);
  // Only championship matches are kept in the match history.
  if (!isQuickGame) GameData::addStatMatchData(GameData::userTeam, opponent, ourScore, opponentScore);
}

void EventManager::onWinGame(bool isQuickGame) {
  Stats::addByMode(isQuickGame, S::WIN_COUNT_QUICK_GAME, S::WIN_COUNT_CHAMPIONSHIPS, 1);
  AchievementsSystem::check(isQuickGame ? M::QUICK_WINS : M::CHAMPIONSHIP_WINS);
}

void EventManager::onRunYardUpdate(bool isQuickGame, int yards) {
  Stats::add(S::TOTAL_RUN_YARDS, yards);
  Stats::addByMode(isQuickGame, S::TOTAL_YARDS_QUICK_GAME, S::TOATAL_YARDS_CHAMPIONSHIPS, yards);
  AchievementsSystem::check(M::RUN_YARDS);
}

// Passing yards join the yards of the mode but not TOTAL_RUN_YARDS, so no achievement check is
// needed.
void EventManager::onPassYardUpdate(bool isQuickGame, int yards) {
  Stats::addByMode(isQuickGame, S::TOTAL_YARDS_QUICK_GAME, S::TOATAL_YARDS_CHAMPIONSHIPS, yards);
}

void EventManager::onGoal(bool isQuickGame, int count) {
  Stats::addByMode(isQuickGame, S::TOATAL_GOAL_QUICK_GAME, S::TOATAL_GOAL_CHAMPIONSHIPS, count);
}

// Achievement bonuses go straight to GameData::coins and do not pass through here, so a bonus does
// not push this total towards the next coin achievement.
void EventManager::onGetCoins(int count) {
  Stats::add(S::TOTAL_COINS, count);
  AchievementsSystem::check(M::TOTAL_COINS);
}

// Fans and level have no counter to add to here; their checks read the live value.
void EventManager::onGetFans() { AchievementsSystem::check(M::FANS); }
void EventManager::onLevelUpdate() { AchievementsSystem::check(M::LEVEL); }

void EventManager::onGetChampion() {
  Stats::add(S::CHAMPION_COUNT, 1);
  AchievementsSystem::check(M::CHAMPIONS);
}

void EventManager::onJuke(bool isQuickGame) {
  Stats::add(S::TOTAL_JUKE, 1);
  Stats::addByMode(isQuickGame, S::TOATAL_JUKE_SUCCESS_QUICK_GAME, S::TOATAL_JUKE_SUCCESS_CHAMPIONSHIPS, 1);
  AchievementsSystem::check(M::JUKES);
}

void EventManager::onSpin(bool isQuickGame) {
  Stats::add(S::TOTAL_SPIN, 1);
  Stats::addByMode(isQuickGame, S::TOATAL_SPIN_SUCCESS_QUICK_GAME, S::TOATAL_SPIN_SUCCESS_CHAMPIONSHIPS, 1);
  AchievementsSystem::check(M::SPINS);
}

void EventManager::onPass() {
  Stats::add(S::TOTAL_PASS, 1);
  AchievementsSystem::check(M::PASSES);
}

void EventManager::onTackle(bool isQuickGame) {
  Stats::addByMode(isQuickGame, S::TOATAL_TACKAL_SUCCESS_QUICK_GAME, S::TOATAL_TACKLE_SUCCESS_CHAMPIONSHIPS, 1);
}

// The skill is ignored because the check counts the maxed skills afresh over all of them; the
// upgrade must already be stored when this is called.
void EventManager::onSkillUpgrade(SkillType) { AchievementsSystem::check(M::MAXED_SKILLS); }

}  // namespace game
