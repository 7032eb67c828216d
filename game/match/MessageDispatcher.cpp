/*
 * Routes play messages to players, teams and the match controller by direct calls. Each public
 * send first tells the single registered observer, then looks up the teams through the current
 * Stadium and hands a Telegram to each receiver in turn. Because the calls nest, a message sent
 * from inside a handler is delivered in full before the outer one reaches its next receiver. Where
 * a team or the Stadium is absent, that part of the delivery is skipped.
 */
#include "game/match/MessageDispatcher.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "game/core/Telegram.h"
#include "game/match/Stadium.h"
#include "game/players/Player.h"
#include "game/team/Team.h"

namespace game {

namespace {
Team* redTeam() {
  Stadium* s = Stadium::instance;
  return s ? s->redTeam : nullptr;
}
Team* blueTeam() {
  Stadium* s = Stadium::instance;
  return s ? s->blueTeam : nullptr;
}
// The sender's side: red when its team is the red team, blue otherwise.
Team* ownTeam(const Player* sender) {
  if (!sender) return nullptr;
  return MessageDispatcher::isInRedTeam(sender) ? redTeam() : blueTeam();
}
Team* otherTeam(const Player* sender) {
  if (!sender) return nullptr;
  // The sender's side is decided by the red team alone: a player who isn't in it counts as blue,
  // so blue's opponents are red.
  return MessageDispatcher::isInRedTeam(sender) ? blueTeam() : redTeam();
}
// One pointer shared by all the static functions and not owned, so an observer must unregister
// before it is destroyed.
MessageObserver* g_observer = nullptr;

void notify(const Player* sender, const Player* receiver, MessageSendTarget target, MessageType type) {
  if (g_observer) g_observer->onSend(sender, receiver, target, type);
}

// Targets relative to the sender can't be resolved without one; the message is logged and dropped.
void logMissingSender(MessageSendTarget target, MessageType type) {
  eng::Log::debug(std::string("broadcast target ") + std::to_string(static_cast<int>(target)) + " needs a sender; " +
                  messageTypeName(type) + " not delivered");
}
}  // namespace

// Empty places in a team's player list are passed over here, so callers needn't test for them. The
// time is read anew for each receiver.
void MessageDispatcher::deliver(Player* sender, Player* receiver, MessageType type, std::optional<eng::Vec3> extra) {
  if (!receiver) return;
  receiver->handleMessage(Telegram(sender, receiver, type, eng::Time::time(), extra));
}

void MessageDispatcher::setObserver(MessageObserver* observer) { g_observer = observer; }
MessageObserver* MessageDispatcher::observer() { return g_observer; }

void MessageDispatcher::sendMessage(Player* sender, Player* receiver, MessageType type) {
  // The target is only a filler when a receiver is given; an observer should look at the receiver
  // first, as MatchLog does.
  notify(sender, receiver, MessageSendTarget::ALL_PLAYERS, type);
  deliver(sender, receiver, type, std::nullopt);
}

void MessageDispatcher::sendMessage(Player* sender, Player* receiver, MessageType type, const eng::Vec3& extraInfo) {
  notify(sender, receiver, MessageSendTarget::ALL_PLAYERS, type);
  deliver(sender, receiver, type, extraInfo);
}

bool MessageDispatcher::isInRedTeam(const Player* player) {
  // The test of player->team matters when there is no Stadium: redTeam() is then null, and a
  // player without a team would otherwise match it.
  return player && player->team && player->team == redTeam();
}

bool MessageDispatcher::isInBlueTeam(const Player* player) {
  return player && player->team && player->team == blueTeam();
}

void MessageDispatcher::broadcastToTeamPlayers(Team* team, Player* sender, MessageType type) {
  if (!team) return;
  // The current role is read at delivery, so a handler that switches a later player's role
  // decides which role hears this telegram.
  for (std::size_t i = 0; i < team->players.size(); ++i) deliver(sender, team->players[i], type, std::nullopt);
}

void MessageDispatcher::sendToTeam(Team* team, Player* sender, MessageType type) {
  if (!team) return;
  // A telegram to a team names no receiver.
  team->handleMessage(Telegram(sender, nullptr, type, eng::Time::time()));
}

void MessageDispatcher::broadcastToRedTeam(Player* sender, MessageType type) {
  // The observer is told ALL_PLAYERS although only one side receives this; the target doesn't say
  // which.
  notify(sender, nullptr, MessageSendTarget::ALL_PLAYERS, type);
  broadcastToTeamPlayers(redTeam(), sender, type);
}
void MessageDispatcher::broadcastToBlueTeam(Player* sender, MessageType type) {
  notify(sender, nullptr, MessageSendTarget::ALL_PLAYERS, type);
  broadcastToTeamPlayers(blueTeam(), sender, type);
}
void MessageDispatcher::sendToRedTeam(Player* sender, MessageType type) {
  notify(sender, nullptr, MessageSendTarget::BOTH_TEAMS, type);
  sendToTeam(redTeam(), sender, type);
}
void MessageDispatcher::sendToBlueTeam(Player* sender, MessageType type) {
  notify(sender, nullptr, MessageSendTarget::BOTH_TEAMS, type);
  sendToTeam(blueTeam(), sender, type);
}

void MessageDispatcher::sendToStadium(Player* sender, MessageType type) {
  notify(sender, nullptr, MessageSendTarget::STADIUM, type);
  deliverToStadium(sender, type);
}

// Does the delivery without onSend(), so that broadcastMessage() can use it after its own notice.
void MessageDispatcher::deliverToStadium(Player* sender, MessageType type) {
  Stadium* s = Stadium::instance;
  if (!s) return;
  const Telegram telegram(sender, nullptr, type, eng::Time::time());
  // The observer goes first because the controller's handler may change the state or the scores;
  // MatchLog must see them as they were when the message arrived.
  if (g_observer) g_observer->onStadiumMessage(telegram);
  s->handleMessage(telegram);
}

void MessageDispatcher::broadcastMessage(Player* sender, MessageSendTarget target, MessageType type) {
  // Told once per broadcast whatever the number of receivers, and even when a missing sender means
  // nothing is delivered.
  notify(sender, nullptr, target, type);
  switch (target) {
    case MessageSendTarget::ALL_PLAYERS:
      broadcastToTeamPlayers(redTeam(), sender, type);
      broadcastToTeamPlayers(blueTeam(), sender, type);
      return;
    case MessageSendTarget::ALL_TEAMMATES:
      // Without this test ownTeam() would return null and the message would vanish with no trace
      // in the log.
      if (!sender) return logMissingSender(target, type);
      broadcastToTeamPlayers(ownTeam(sender), sender, type);
      return;
    case MessageSendTarget::ALL_OPPONENTS:
      if (!sender) return logMissingSender(target, type);
      broadcastToTeamPlayers(otherTeam(sender), sender, type);
      return;
    case MessageSendTarget::BOTH_TEAMS:
      sendToTeam(redTeam(), sender, type);
      sendToTeam(blueTeam(), sender, type);
      return;
    case MessageSendTarget::MY_TEAM:
      if (!sender) return logMissingSender(target, type);
      sendToTeam(ownTeam(sender), sender, type);
      return;
    case MessageSendTarget::OPPONENT_TEAM:
      if (!sender) return logMissingSender(target, type);
      sendToTeam(otherTeam(sender), sender, type);
      return;
    case MessageSendTarget::STADIUM:
      deliverToStadium(sender, type);
      return;
    case MessageSendTarget::ALL:
      // Players come before their teams and the controller last, so by the time the controller
      // reacts everyone else has handled the message.
      broadcastToTeamPlayers(redTeam(), sender, type);
      broadcastToTeamPlayers(blueTeam(), sender, type);
      sendToTeam(redTeam(), sender, type);
      sendToTeam(blueTeam(), sender, type);
      deliverToStadium(sender, type);
      return;
  }
  // A value outside the enumeration delivers nothing.
}

}  // namespace game
