#pragma once
// The twenty lifetime counters, kept in GameData::statistics; they reach the file with the
// rest of the saved data. Which event moves which counter is EventManager's.
#include "game/progress/StatisticsType.h"

namespace game {

class StatisticsSystem {
 public:
  static int get(StatisticsType type);
  // Counters only grow: a negative amount (a match that lost yards) adds nothing, and a
  // counter stops at the largest int instead of wrapping to a value the file would reject.
  static void add(StatisticsType type, int amount);
  // Adds to the quick-match counter in a quick match, else to the championship one.
  static void addByMode(bool isQuickGame, StatisticsType quick, StatisticsType championship, int amount);
};

}  // namespace game
