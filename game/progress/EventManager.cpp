#include "game/progress/EventManager.h"

#include "game/core/MathHelper.h"
#include "game/progress/AchievementsHint.h"
#include "game/progress/AchievementsSystem.h"
#include "game/progress/StatisticsSystem.h"

namespace game {

namespace {
using M = AchievementMeasure;
int truncatedYards(float meters) { return static_cast<int>(MathHelper::meter2yard(meters)); }
}  // namespace

MatchRewards EventManager::onMatchEnd(const MatchEndReport& r, bool isQuickGame, bool isChampionshipFinal) {
  const AchievementsHint::DeferredSaving oneSaveAtTheEnd;
  onGameOver(isQuickGame, r.opponent, r.ourScore, r.opponentScore);
  if (r.result == MatchReulstType::Win) onWinGame(isQuickGame);
  onRunYardUpdate(isQuickGame, truncatedYards(r.runMeters));
  onPassYardUpdate(isQuickGame, truncatedYards(r.passMeters));
  onGoal(isQuickGame, r.goalCount);

  const MatchFacts facts{r.result, truncatedYards(r.runMeters + r.passMeters), r.ourScore, r.firstDownCount,
                         r.perfectCount};
  const MatchRewards rewards = UserCenter::onGameOver(facts);
  onGetCoins(rewards.coins);
  onGetFans();
  onLevelUpdate();
  if (isChampionshipFinal && r.result == MatchReulstType::Win) onGetChampion();
  return rewards;
}

void EventManager::onGameOver(bool isQuickGame, TeamName opponent, int ourScore, int opponentScore) {
  StatisticsSystem::onGameOver(isQuickGame, opponent, ourScore, opponentScore);
}

void EventManager::onWinGame(bool isQuickGame) {
  StatisticsSystem::onWinGame(isQuickGame);
  AchievementsSystem::check(isQuickGame ? M::QUICK_WINS : M::CHAMPIONSHIP_WINS);
}

void EventManager::onRunYardUpdate(bool isQuickGame, int yards) {
  StatisticsSystem::onRunYardUpdate(isQuickGame, yards);
  AchievementsSystem::check(M::RUN_YARDS);
}

void EventManager::onPassYardUpdate(bool isQuickGame, int yards) { StatisticsSystem::onPassYardUpdate(isQuickGame, yards); }

void EventManager::onGoal(bool isQuickGame, int count) { StatisticsSystem::onGoal(isQuickGame, count); }

void EventManager::onGetCoins(int count) {
  StatisticsSystem::onGetCoins(count);
  AchievementsSystem::check(M::TOTAL_COINS);
}

void EventManager::onGetFans() { AchievementsSystem::check(M::FANS); }
void EventManager::onLevelUpdate() { AchievementsSystem::check(M::LEVEL); }

void EventManager::onGetChampion() {
  StatisticsSystem::onGetChampion();
  AchievementsSystem::check(M::CHAMPIONS);
}

void EventManager::onJuke(bool isQuickGame) {
  StatisticsSystem::onJuke(isQuickGame);
  AchievementsSystem::check(M::JUKES);
}

void EventManager::onSpin(bool isQuickGame) {
  StatisticsSystem::onSpin(isQuickGame);
  AchievementsSystem::check(M::SPINS);
}

void EventManager::onPass() {
  StatisticsSystem::onPass();
  AchievementsSystem::check(M::PASSES);
}

void EventManager::onTackle(bool isQuickGame) { StatisticsSystem::onTackle(isQuickGame); }

void EventManager::onSkillUpgrade(SkillType) { AchievementsSystem::check(M::MAXED_SKILLS); }

}  // namespace game
