#pragma once
// Play events that players, teams and the match controller tell each other.
#include <cstdint>

namespace game {

enum class MessageType : std::int32_t {
  // The empty telegram's value (the name NULL is taken by the C library's macro).
  NULL_TYPE = -1,
  MSG_RECEIVED_BALL = 0,
  MSG_PASS_TO_ME,
  MSG_PASS_BALL,
  MSG_TOUCH_DOWN,
  MSG_TACKLED,
  MSG_TACKLE_YOU,
  MSG_RESIST_YOU,
  MSG_CAN_RESIST,
  MSG_BALL_OFF_GROUND,
  MSG_START_GAME,
  MSG_SNAP,
  MSG_HAS_SNAP_OUT,
  MSG_KICK_BALL,
  MSG_HAS_KICK_OUT,
  MSG_GOAL,
  MSG_NO_GOAL,
  MSG_BALL_OUT_BOUNDRY,
  MSG_BALL_HOLDER_OUT_BOUNDRY,
  MSG_CHANGE_BALL_HOLDER,
  MSG_UI_CHANGE_ENTER,
  MSG_UI_CHANGE_HALF,
  MSG_UI_CHANGE_EXIT,
  MSG_UI_COUNT_DOWN_OVER,
  MSG_RB_RECEIVE_BALL,
  MSG_TEAM_GO_TACKLE,
  MSG_TEAM_GO_RESIST,
  MSG_TEAM_HAPPY,
  MSG_TEAM_SAD,
  MSG_MID_FOLLOW_RUNPOS,
  MSG_RB_RECEIVED_BALL,
  MSG_GO_TACKLE,
  MSG_COMPLETE_WAVE,
  MSG_START_JUKE,
  MSG_WILL_RECEIVE_BALL,
  MSG_QB_WILL_JUKE,
};

inline constexpr int MESSAGE_TYPE_COUNT = 35;
static_assert(MESSAGE_TYPE_COUNT == static_cast<int>(MessageType::MSG_QB_WILL_JUKE) + 1,
              "MESSAGE_TYPE_COUNT follows the last MessageType");

// The enumerator's name, for logs ("MSG_TACKLED"); "?" for a value outside the list.
const char* messageTypeName(MessageType type);

enum class MessageSendTarget : std::int32_t {
  ALL_PLAYERS = 0,
  ALL_TEAMMATES = 1,
  ALL_OPPONENTS = 2,
  BOTH_TEAMS = 3,
  MY_TEAM = 4,
  OPPONENT_TEAM = 5,
  STADIUM = 6,
  ALL = 7,
};

}  // namespace game
