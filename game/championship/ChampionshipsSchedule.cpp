/*
 * Tells where the season stands by comparing one shared counter, GameData::completedMatchCount,
 * with the step limits, and moves that counter on.
 */
#include "game/championship/ChampionshipsSchedule.h"

#include <string>

#include "engine/base/Log.h"
#include "game/progress/GameData.h"

namespace game {

ScheduleType ChampionshipsSchedule::getCurrentSchedule() { return scheduleOfSlot(GameData::completedMatchCount); }
// True at a count of 2, with two matchdays done; isGroupOver takes over from 3.
bool ChampionshipsSchedule::isGroupToBeOver() { return GameData::completedMatchCount == maxGroupMatchCount - 1; }
bool ChampionshipsSchedule::isGroupOver() { return GameData::completedMatchCount > maxGroupMatchCount - 1; }
bool ChampionshipsSchedule::isChampionshipsOver() { return GameData::completedMatchCount > maxMatchCount - 1; }
int ChampionshipsSchedule::getCompletedMatchCount() { return GameData::completedMatchCount; }

void ChampionshipsSchedule::completeMatch() {
  // Stops at maxMatchCount, so a call after the final leaves the count at 6.
  if (GameData::completedMatchCount < maxMatchCount) ++GameData::completedMatchCount;
  eng::Log::debug("completedMatchCount: " + std::to_string(GameData::completedMatchCount), eng::LogLevel::Info);
}

void ChampionshipsSchedule::reset() { GameData::completedMatchCount = 0; }

}  // namespace game
