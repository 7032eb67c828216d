/*
 * Reads and raises the lifetime counters in GameData::statistics, ignoring types outside the enum.
 */
#include "game/progress/StatisticsSystem.h"

#include "game/progress/SavedLimits.h"

namespace game {

namespace {
// Does no range check itself; callers must test isValid first.
int& counter(StatisticsType type) { return GameData::statistics[static_cast<std::size_t>(toInt(type))]; }
bool isValid(StatisticsType type) { return toInt(type) >= 0 && toInt(type) < STATISTICS_TYPE_COUNT; }
}  // namespace

int StatisticsSystem::get(StatisticsType type) { return isValid(type) ? counter(type) : 0; }

void StatisticsSystem::add(StatisticsType type, int amount) {
  if (!isValid(type) || amount <= 0) return;
  int& c = counter(type);
  // Saturates at kMaxSavedCount, the default upper bound of addCapped.
  c = addCapped(c, amount);
}

void StatisticsSystem::addByMode(bool isQuickGame, StatisticsType quick, StatisticsType championship, int amount) {
  add(isQuickGame ? quick : championship, amount);
}

}  // namespace game
