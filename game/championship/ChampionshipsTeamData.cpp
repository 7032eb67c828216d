/*
 * Reads and writes one team's entries in the GameData lists, picked by index(), so a change made
 * through a team is at once a change to the saved season data. The group totals are added up from
 * the match records on each call.
 */
#include "game/championship/ChampionshipsTeamData.h"

#include <algorithm>

#include "engine/base/Rounding.h"
#include "game/championship/ChampionshipsController.h"
#include "game/progress/GameData.h"

namespace game {

// Const, yet it hands out a writable row, because the records belong to GameData.
std::array<MatchData, ChampionshipsTeamData::SLOT_COUNT>& ChampionshipsTeamData::matchDatas() const {
  return GameData::teamsMatchesData[index()];
}

// Null for a slot the team has not reached, so a team that stopped at slot 2 has no match in slot
// 3.
MatchData* ChampionshipsTeamData::getMatch(int slot) const {
  if (slot < 0 || slot > getCurrentMatchIndex() || slot >= SLOT_COUNT) return nullptr;
  return &matchDatas()[slot];
}

int ChampionshipsTeamData::getCurrentMatchIndex() const { return GameData::teamCurrentMatchIndexList[index()]; }

void ChampionshipsTeamData::setCurrentMatchIndexToNext() {
  int& slot = GameData::teamCurrentMatchIndexList[index()];
  // The final is the last slot; going past it would leave the grid.
  if (slot < SLOT_COUNT - 1) ++slot;
}

ScheduleType ChampionshipsTeamData::getCurrentSchedule() const { return scheduleOfSlot(getCurrentMatchIndex()); }

// Accepts slots ahead of the team's current one, since the group opponents are set when the season
// starts.
void ChampionshipsTeamData::setOpponent(int slot, const ChampionshipsTeamData& team) {
  if (slot < 0 || slot >= SLOT_COUNT) return;
  matchDatas()[slot].opponent = toInt(team.name);
}

ChampionshipsTeamData* ChampionshipsTeamData::getOpponent(int slot) const {
  if (slot < 0 || slot >= SLOT_COUNT) return nullptr;
  return ChampionshipsController::getTeam(matchDatas()[slot].opponent);
}

GroupType ChampionshipsTeamData::getGroupType() const { return GameData::teamGroupTypeList[index()]; }
void ChampionshipsTeamData::setGroupType(GroupType type) { GameData::teamGroupTypeList[index()] = type; }
int ChampionshipsTeamData::getGroupRank() const { return GameData::teamGroupRankList[index()]; }
void ChampionshipsTeamData::setGroupRank(int rank) { GameData::teamGroupRankList[index()] = rank; }

// Keeps knock-out matches out of the group totals for a team that has gone further.
int ChampionshipsTeamData::lastGroupSlotReached() const {
  return std::min(getCurrentMatchIndex(), FIRST_KNOCKOUT_SLOT - 1);
}

int ChampionshipsTeamData::getGroupPoints() const {
  int points = 0;
  for (int j = 0; j <= lastGroupSlotReached(); ++j) points += getPointsByResultType(matchDatas()[j].matchResult);
  return points;
}

int ChampionshipsTeamData::getGroupTotalGoalDifference() const {
  int difference = 0;
  for (int j = 0; j <= lastGroupSlotReached(); ++j) {
    const MatchData& m = matchDatas()[j];
    // Rounds each score before subtracting: 20.6 to 10.4 counts as 21 - 10 = 11.
    if (m.isPlayed()) difference += eng::roundToInt(m.score.first) - eng::roundToInt(m.score.second);
  }
  return difference;
}

int ChampionshipsTeamData::getGroupTotalScore() const {
  int total = 0;
  for (int j = 0; j <= lastGroupSlotReached(); ++j) {
    const MatchData& m = matchDatas()[j];
    if (m.isPlayed()) total += eng::roundToInt(m.score.first);
  }
  return total;
}

}  // namespace game
