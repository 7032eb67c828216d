#pragma once
// The stages of a season and the points a group match gives.
#include <cstdint>

#include "game/core/GameTypes.h"

namespace game {

enum class ScheduleType : std::int32_t { Group = 0, Knockout_8_in_4 = 1, Knockout_4_in_2 = 2, SuperBowl = 3 };

inline constexpr int FIRST_KNOCKOUT_SLOT = 3;
inline constexpr int SEMI_FINAL_SLOT = 4;
inline constexpr int FINAL_SLOT = 5;

// The stage played in a schedule slot (0-2 group matchdays, then the three knock-out rounds).
inline constexpr ScheduleType scheduleOfSlot(int slot) {
  if (slot < FIRST_KNOCKOUT_SLOT) return ScheduleType::Group;
  if (slot == FIRST_KNOCKOUT_SLOT) return ScheduleType::Knockout_8_in_4;
  if (slot == SEMI_FINAL_SLOT) return ScheduleType::Knockout_4_in_2;
  return ScheduleType::SuperBowl;
}

inline constexpr int getPointsByResultType(MatchReulstType result) {
  switch (result) {
    case MatchReulstType::Win: return 3;
    case MatchReulstType::Planish: return 1;
    default: return 0;
  }
}

// The other side's view of a result.
inline constexpr MatchReulstType mirrorResult(MatchReulstType result) {
  switch (result) {
    case MatchReulstType::Win: return MatchReulstType::Lose;
    case MatchReulstType::Lose: return MatchReulstType::Win;
    default: return result;
  }
}

}  // namespace game
