#pragma once
// The twenty lifetime counters and how each career event moves them. The counters live in
// GameData::statistics and reach the file with the rest of the saved data.
#include "game/core/GameTypes.h"
#include "game/progress/StatisticsType.h"

namespace game {

class StatisticsSystem {
 public:
  static int get(StatisticsType type);
  // Counters only grow: a negative amount (a match that lost yards) adds nothing, and a
  // counter stops at the largest int instead of wrapping to a value the file would reject.
  static void add(StatisticsType type, int amount);

  static void onGameOver(bool isQuickGame, TeamName opponent, int ourScore, int opponentScore);
  static void onWinGame(bool isQuickGame);
  static void onRunYardUpdate(bool isQuickGame, int yards);
  static void onPassYardUpdate(bool isQuickGame, int yards);
  static void onGoal(bool isQuickGame, int count);
  static void onGetCoins(int count);
  static void onGetChampion();
  static void onJuke(bool isQuickGame);
  static void onSpin(bool isQuickGame);
  static void onPass();
  static void onTackle(bool isQuickGame);
};

}  // namespace game
