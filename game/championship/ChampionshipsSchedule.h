#pragma once
// Where the season stands: the number of completed schedule steps c (0-6) kept in GameData.
#include "game/championship/ChampionshipsTypes.h"

namespace game {

class ChampionshipsSchedule {
 public:
  static constexpr int maxMatchCount = 6;
  static constexpr int maxGroupMatchCount = 3;

  static ScheduleType getCurrentSchedule();
  // The coming step is the last group matchday.
  static bool isGroupToBeOver();
  static bool isGroupOver();
  static bool isChampionshipsOver();
  static int getCompletedMatchCount();
  static void completeMatch();
  static void reset();
};

}  // namespace game
