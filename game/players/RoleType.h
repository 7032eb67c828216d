#pragma once
// What a player can be doing: one role kind at a time, and how others see it.
#include <cstdint>

namespace game {

enum class RoleType : std::int32_t {
  WAIT = 0, USER, TACKLE, RUN_POSITION, MAN_MARK, RECEIVE, FAKE_RECEIVE, RESIST, BLOCKED, HAPPY,
  SAD, QB, GET_RID_OF_RESIST, BE_GOTTEN_RID_OF_RESIST, SNAP_READY, SNAP_RECEIVE, KICK, CENTER, HOLDER,
  ZONE_DEFENSE, RB_RECEIVE, TOUCH_DOWN_HAPPY, LB, PURSUE, MOVE_TO_POS, PUSH, BE_PUSHED, ATTACK,
  RESIST_EXTRA, LB_RUN_TO_POS, ZONE_DEFENSE_PURSUE, TE, BLITZ, FAKE_RESIST, AFTER_RECEIVE_SLOW_FOLLOW,
  PASSING_SHOW, MOVE_TO_FORWARD, TRIP, PASS_AWAY_FROM_USER, WALK_AROUND,
};

inline constexpr int ROLE_TYPE_COUNT = 40;
static_assert(static_cast<int>(RoleType::WALK_AROUND) + 1 == ROLE_TYPE_COUNT, "ROLE_TYPE_COUNT follows the last role");

inline constexpr bool isRoleTypeValue(int value) { return value >= 0 && value < ROLE_TYPE_COUNT; }

// The enumerator's name, for logs ("TACKLE"); "?" for a value outside the list.
const char* roleTypeName(RoleType type);

enum class PlayerState : std::int32_t {
  MOVING = 0, ATTACKING = 1, BLOCKED = 2, IDLE = 3, STAND_UP = 4, RUNPOS_LEFT_RIGHT = 5, TRIP = 6,
};

enum class PosType : std::int32_t { SIDE = 0, MIDDLE = 1 };

}  // namespace game
