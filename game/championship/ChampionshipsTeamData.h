#pragma once
// One team's view of the season: its row of the saved grid and its entries in the per-team
// lists of GameData. It holds no copies, so it always shows the saved state.
#include <array>

#include "game/championship/ChampionshipsTypes.h"
#include "game/progress/SeasonRecords.h"

namespace game {

class ChampionshipsTeamData {
 public:
  static constexpr int SLOT_COUNT = 6;

  explicit ChampionshipsTeamData(TeamName teamName = TeamName::Team01) : name(teamName) {}

  TeamName name;

  std::array<MatchData, SLOT_COUNT>& matchDatas() const;
  // The record of a slot the team has reached; null for any other slot.
  MatchData* getMatch(int slot) const;
  int getCurrentMatchIndex() const;
  void setCurrentMatchIndexToNext();
  ScheduleType getCurrentSchedule() const;
  void setOpponent(int slot, const ChampionshipsTeamData& team);
  // The team recorded as the opponent of a slot 0-5; null for other slots.
  ChampionshipsTeamData* getOpponent(int slot) const;
  GroupType getGroupType() const;
  void setGroupType(GroupType type);
  int getGroupRank() const;
  void setGroupRank(int rank);
  // Sums over the group matches played so far (an unplayed one adds nothing).
  int getGroupPoints() const;
  int getGroupTotalGoalDifference() const;
  int getGroupTotalScore() const;

 private:
  int index() const { return toInt(name); }
  int lastGroupSlotReached() const;
};

}  // namespace game
