#pragma once
// Synchronous delivery of play events: a send returns after every receiver has handled
// its telegram (receivers may send further messages meanwhile). Broadcast order is fixed:
// red players, blue players, red team, blue team, match controller.
#include <optional>

#include "engine/base/Math.h"
#include "game/core/MessageType.h"

namespace game {

class Player;
class Team;
struct Telegram;

// Sees every send as it is made and every telegram as it reaches the match controller (the
// match log keeps its record and its hash from these). At most one is registered.
class MessageObserver {
 public:
  virtual ~MessageObserver() = default;
  // Before any receiver runs; `receiver` is set for a send to one player, `target` otherwise.
  virtual void onSend(const Player* sender, const Player* receiver, MessageSendTarget target, MessageType type) = 0;
  // After the players and teams had theirs, just before the match controller's state sees it.
  virtual void onStadiumMessage(const Telegram& telegram) = 0;
};

class MessageDispatcher {
 public:
  static void sendMessage(Player* sender, Player* receiver, MessageType type);
  static void sendMessage(Player* sender, Player* receiver, MessageType type, const eng::Vec3& extraInfo);
  static void broadcastMessage(Player* sender, MessageSendTarget target, MessageType type);

  static bool isInRedTeam(const Player* player);
  static bool isInBlueTeam(const Player* player);

  static void broadcastToRedTeam(Player* sender, MessageType type);
  static void broadcastToBlueTeam(Player* sender, MessageType type);
  static void sendToRedTeam(Player* sender, MessageType type);
  static void sendToBlueTeam(Player* sender, MessageType type);
  static void sendToStadium(Player* sender, MessageType type);

 // The observer (not owned); null to stop.
  static void setObserver(MessageObserver* observer);
  static MessageObserver* observer();

 private:
  static void deliver(Player* sender, Player* receiver, MessageType type, std::optional<eng::Vec3> extra);
  static void broadcastToTeamPlayers(Team* team, Player* sender, MessageType type);
  static void sendToTeam(Team* team, Player* sender, MessageType type);
  static void deliverToStadium(Player* sender, MessageType type);
};

}  // namespace game
