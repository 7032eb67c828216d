/*
 * Turns a message value into its name by indexing a constant table. The returned text is a string
 * literal, so it stays valid and must not be freed.
 */
#include "game/core/MessageType.h"

#include <array>

namespace game {

const char* messageTypeName(MessageType type) {
  // Entries follow the enumerator order from 0. The array size catches a missing name at compile
  // time, but not a misplaced one.
  static constexpr std::array<const char*, MESSAGE_TYPE_COUNT> names = std::to_array<const char*>({
      "MSG_RECEIVED_BALL",  "MSG_PASS_TO_ME",        "MSG_PASS_BALL",          "MSG_TOUCH_DOWN",
      "MSG_TACKLED",        "MSG_TACKLE_YOU",        "MSG_RESIST_YOU",         "MSG_CAN_RESIST",
      "MSG_BALL_OFF_GROUND", "MSG_START_GAME",       "MSG_SNAP",               "MSG_HAS_SNAP_OUT",
      "MSG_KICK_BALL",      "MSG_HAS_KICK_OUT",      "MSG_GOAL",               "MSG_NO_GOAL",
      "MSG_BALL_OUT_BOUNDRY", "MSG_BALL_HOLDER_OUT_BOUNDRY", "MSG_CHANGE_BALL_HOLDER", "MSG_UI_CHANGE_ENTER",
      "MSG_UI_CHANGE_HALF", "MSG_UI_CHANGE_EXIT",    "MSG_UI_COUNT_DOWN_OVER", "MSG_RB_RECEIVE_BALL",
      "MSG_TEAM_GO_TACKLE", "MSG_TEAM_GO_RESIST",    "MSG_TEAM_HAPPY",         "MSG_TEAM_SAD",
      "MSG_MID_FOLLOW_RUNPOS", "MSG_RB_RECEIVED_BALL", "MSG_GO_TACKLE",        "MSG_COMPLETE_WAVE",
      "MSG_START_JUKE",     "MSG_WILL_RECEIVE_BALL", "MSG_QB_WILL_JUKE"});
  const int i = static_cast<int>(type);
  // The empty value is -1 and has no table slot, so it is answered before the range check would
  // turn it into "?".
  if (type == MessageType::NULL_TYPE) return "NULL";
  if (i < 0 || i >= MESSAGE_TYPE_COUNT) return "?";
  return names[static_cast<std::size_t>(i)];
}

}  // namespace game
