#pragma once
// The other side of a block: the defender held (BlockedRole) and shedding it
// (GetRidOfResistRole), the blocker that was shed (BeGottenRidOfResistRole), the blocker
// only shadowing a defender of the attacking wave (FakeResistRole), and the tight end, who
// becomes a blocker when the play starts (TERole).
#include "game/core/Regulator.h"
#include "game/players/BaseRole.h"

namespace game {

// A defender lets the blocker hold it: the reply, then the held role.
void acceptBlock(Player& defender, Player* blocker);
// The defender breaks free; the blocker, if there still is one, is shaken off.
void shedBlock(Player& defender, Player* blocker);

class BlockedRole : public BaseRole {
 public:
  static constexpr float HOLD_TIME = 1.0f;
  static constexpr float MAX_RELEASE_DELAY = 0.5f;

  void enter(Player& owner) override;
  void exit() override;
  void update(float deltaTime) override;
  void onMessage(const Telegram& telegram) override;
  PlayerState getPlayerState() override { return PlayerState::BLOCKED; }
  // Breaks free now, taking the blocker along only while it still blocks this player.
  void breakFree();

  bool willGetRidOf = true;
  Regulator timeRegulator{HOLD_TIME};
  // The wave called this player: it breaks free once the delay has run out.
  bool isReleaseCalled = false;
  float releaseDelay = 0.0f;
};

class GetRidOfResistRole : public BaseRole {
 public:
  static constexpr float CLIP_GUARD = 1.1f;
  static constexpr float RANDOM_SIDE_ANGLE = 10.0f;

  void enter(Player& owner) override;
  void exit() override;
  void update(float deltaTime) override;

  Regulator timeRegulator{CLIP_GUARD};
  bool isTimeOut = false;
};

class BeGottenRidOfResistRole : public BaseRole {
 public:
  static constexpr float CLIP_GUARD = 1.1f;
  static constexpr float FREEZE_BY_USER = 5.0f;

  void enter(Player& owner) override;
  void exit() override;
  void update(float deltaTime) override;

  Regulator timeRegulator{1.0f};  // the freeze
  Regulator animRegulatorHelper{CLIP_GUARD};
  bool isTimeOut = false;
  bool isPlayAnimation = false;
};

class FakeResistRole : public BaseRole {
 public:
  static constexpr float BEHIND = 1.5f;
  static constexpr float NEAR = 3.0f;
  static constexpr float MAX_BLOCK_DELAY = 0.5f;

  void enter(Player& owner) override;
  void update(float deltaTime) override;
  void onMessage(const Telegram& telegram) override;
  PlayerState getPlayerState() override { return PlayerState::IDLE; }

  Regulator timeRegulator{0.1f};
};

class TERole : public BaseRole {
 public:
  void enter(Player& owner) override;
  // Only the start of play: the end-of-play reactions do not apply before it.
  void onMessage(const Telegram& telegram) override;
};

}  // namespace game
