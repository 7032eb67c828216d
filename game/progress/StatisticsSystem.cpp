#include "game/progress/StatisticsSystem.h"

#include <limits>

namespace game {

namespace {
using S = StatisticsType;
int& counter(StatisticsType type) { return GameData::statistics[static_cast<std::size_t>(toInt(type))]; }
bool isValid(StatisticsType type) { return toInt(type) >= 0 && toInt(type) < STATISTICS_TYPE_COUNT; }
// The counter of the match's mode: quick matches, or every other mode.
StatisticsType byMode(bool isQuickGame, StatisticsType quick, StatisticsType championship) {
  return isQuickGame ? quick : championship;
}
}  // namespace

int StatisticsSystem::get(StatisticsType type) { return isValid(type) ? counter(type) : 0; }

void StatisticsSystem::add(StatisticsType type, int amount) {
  if (!isValid(type) || amount <= 0) return;
  int& c = counter(type);
  constexpr int kMax = std::numeric_limits<int>::max();
  c = c > kMax - amount ? kMax : c + amount;
}

void StatisticsSystem::onGameOver(bool isQuickGame, TeamName opponent, int ourScore, int opponentScore) {
  add(byMode(isQuickGame, S::TOTAL_COMPLETED_GAME_QUICK_GAME, S::TOTAL_COMPLETED_GAME_CHAMPIONSHIPS), 1);
  // Only championship matches are kept in the match history.
  if (!isQuickGame) GameData::addStatMatchData(GameData::userTeam, opponent, ourScore, opponentScore);
}

void StatisticsSystem::onWinGame(bool isQuickGame) {
  add(byMode(isQuickGame, S::WIN_COUNT_QUICK_GAME, S::WIN_COUNT_CHAMPIONSHIPS), 1);
}

void StatisticsSystem::onRunYardUpdate(bool isQuickGame, int yards) {
  add(S::TOTAL_RUN_YARDS, yards);
  add(byMode(isQuickGame, S::TOTAL_YARDS_QUICK_GAME, S::TOATAL_YARDS_CHAMPIONSHIPS), yards);
}

void StatisticsSystem::onPassYardUpdate(bool isQuickGame, int yards) {
  add(byMode(isQuickGame, S::TOTAL_YARDS_QUICK_GAME, S::TOATAL_YARDS_CHAMPIONSHIPS), yards);
}

void StatisticsSystem::onGoal(bool isQuickGame, int count) {
  add(byMode(isQuickGame, S::TOATAL_GOAL_QUICK_GAME, S::TOATAL_GOAL_CHAMPIONSHIPS), count);
}

void StatisticsSystem::onGetCoins(int count) { add(S::TOTAL_COINS, count); }
void StatisticsSystem::onGetChampion() { add(S::CHAMPION_COUNT, 1); }

void StatisticsSystem::onJuke(bool isQuickGame) {
  add(S::TOTAL_JUKE, 1);
  add(byMode(isQuickGame, S::TOATAL_JUKE_SUCCESS_QUICK_GAME, S::TOATAL_JUKE_SUCCESS_CHAMPIONSHIPS), 1);
}

void StatisticsSystem::onSpin(bool isQuickGame) {
  add(S::TOTAL_SPIN, 1);
  add(byMode(isQuickGame, S::TOATAL_SPIN_SUCCESS_QUICK_GAME, S::TOATAL_SPIN_SUCCESS_CHAMPIONSHIPS), 1);
}

void StatisticsSystem::onPass() { add(S::TOTAL_PASS, 1); }

void StatisticsSystem::onTackle(bool isQuickGame) {
  add(byMode(isQuickGame, S::TOATAL_TACKAL_SUCCESS_QUICK_GAME, S::TOATAL_TACKLE_SUCCESS_CHAMPIONSHIPS), 1);
}

}  // namespace game
