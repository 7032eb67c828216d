/*
 * Each function sends one message type with the given player as sender, and the order of its calls
 * is the order in which the groups are addressed.
 */
#include "game/players/PlayEndMessages.h"

#include "game/match/MessageDispatcher.h"

namespace game {

void broadcastStartGame(Player* starter) {
  MessageDispatcher::broadcastMessage(starter, MessageSendTarget::STADIUM, MessageType::MSG_START_GAME);
  MessageDispatcher::broadcastMessage(starter, MessageSendTarget::ALL_PLAYERS, MessageType::MSG_START_GAME);
}

void broadcastTackled(Player* carrier) {
  MessageDispatcher::broadcastMessage(carrier, MessageSendTarget::ALL_PLAYERS, MessageType::MSG_TACKLED);
  MessageDispatcher::broadcastMessage(carrier, MessageSendTarget::BOTH_TEAMS, MessageType::MSG_TACKLED);
  MessageDispatcher::broadcastMessage(carrier, MessageSendTarget::STADIUM, MessageType::MSG_TACKLED);
}

// A single broadcast to ALL, so unlike broadcastTackled this function sets no order among the
// receivers.
void broadcastTouchDown(Player* carrier) {
  MessageDispatcher::broadcastMessage(carrier, MessageSendTarget::ALL, MessageType::MSG_TOUCH_DOWN);
}

}  // namespace game
