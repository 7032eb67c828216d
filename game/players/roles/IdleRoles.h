#pragma once
// The neutral roles: standing with nothing to do, and walking to a point.
#include "engine/base/Math.h"
#include "game/core/Regulator.h"
#include "game/players/BaseRole.h"

namespace game {

// Stands idle; joins the tackle when its wave is called and accepts a block.
class WaitRole : public BaseRole {
 public:
  static constexpr float MAX_TACKLE_DELAY = 0.5f;

  void enter(Player& owner) override;
  void onMessage(const Telegram& telegram) override;
  PlayerState getPlayerState() override { return PlayerState::IDLE; }
};

// Runs to the player's targetPos and waits there.
class MoveToPosRole : public BaseRole {
 public:
  void enter(Player& owner) override;
  void update(float deltaTime) override;

  Regulator timeRegulator{0.2f};
  eng::Vec3 startPos{0.0f};
};

}  // namespace game
