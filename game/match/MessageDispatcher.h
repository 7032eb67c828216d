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

 private:
  static void deliver(Player* sender, Player* receiver, MessageType type, std::optional<eng::Vec3> extra);
  static void broadcastToTeamPlayers(Team* team, Player* sender, MessageType type);
  static void sendToTeam(Team* team, Player* sender, MessageType type);
};

}  // namespace game
