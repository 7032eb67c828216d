#pragma once
// One delivery of a play event. Made per delivery, never reused.
#include <optional>

#include "engine/base/Math.h"
#include "game/core/MessageType.h"

namespace game {

class Player;

struct Telegram {
  Player* sender = nullptr;    // the player that caused the event; null for the ball, the rules, the tips
  Player* receiver = nullptr;  // the addressed player; null for a team or the match controller
  MessageType message = MessageType::NULL_TYPE;
  float dispatchTime = -1.0f;  // engine time when made
  std::optional<eng::Vec3> extraInfo;  // the pass destination of MSG_WILL_RECEIVE_BALL

  Telegram() = default;
  Telegram(Player* s, Player* r, MessageType m, float time, std::optional<eng::Vec3> extra = std::nullopt)
      : sender(s), receiver(r), message(m), dispatchTime(time), extraInfo(extra) {}
};

}  // namespace game
