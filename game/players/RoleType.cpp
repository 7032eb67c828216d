/*
 * Turns a role type into its name for the logs by using the enum value as an index into a constant
 * table, after a range check.
 */
#include "game/players/RoleType.h"

#include <array>

namespace game {

namespace {
// Order must match the enum: TACKLE is 2 and reads the third entry. A missing or extra name fails
// to compile because the array sizes differ, but two swapped names would not be noticed.
constexpr std::array<const char*, ROLE_TYPE_COUNT> kNames = std::to_array<const char*>({
    "WAIT",          "USER",
    "TACKLE",        "RUN_POSITION",
    "MAN_MARK",      "RECEIVE",
    "FAKE_RECEIVE",  "RESIST",
    "BLOCKED",       "HAPPY",
    "SAD",           "QB",
    "GET_RID_OF_RESIST", "BE_GOTTEN_RID_OF_RESIST",
    "SNAP_READY",    "SNAP_RECEIVE",
    "KICK",          "CENTER",
    "HOLDER",        "ZONE_DEFENSE",
    "RB_RECEIVE",    "TOUCH_DOWN_HAPPY",
    "LB",            "PURSUE",
    "MOVE_TO_POS",   "PUSH",
    "BE_PUSHED",     "ATTACK",
    "RESIST_EXTRA",  "LB_RUN_TO_POS",
    "ZONE_DEFENSE_PURSUE", "TE",
    "BLITZ",         "FAKE_RESIST",
    "AFTER_RECEIVE_SLOW_FOLLOW", "PASSING_SHOW",
    "MOVE_TO_FORWARD", "TRIP",
    "PASS_AWAY_FROM_USER", "WALK_AROUND"});
}  // namespace

const char* roleTypeName(RoleType type) {
  const int i = static_cast<int>(type);
  return isRoleTypeValue(i) ? kNames[static_cast<std::size_t>(i)] : "?";
}

}  // namespace game
