#pragma once
// Roles reached only through the player's direct commands (attack, pushOther, bePushed,
// resistOther): a single dive, a shove and its victim, and a blocker variant that holds a
// defender without the handshake's timeout.
#include "engine/base/Math.h"
#include "game/core/Regulator.h"
#include "game/core/State.h"
#include "game/core/StateMachine.h"
#include "game/players/StateMachineRole.h"

namespace game {

class AttackRole : public BaseRole {
 public:
  void enter(Player& owner) override;
  void exit() override;
  void update(float deltaTime) override;
  PlayerState getPlayerState() override { return PlayerState::ATTACKING; }
};

class PushRole : public BaseRole {
 public:
  void enter(Player& owner) override;
  void exit() override;
  void update(float deltaTime) override;
};

class BePushRole : public BaseRole {
 public:
  void enter(Player& owner) override;
  void exit() override;
  void update(float deltaTime) override;

  Regulator timeRegulator{1.0f};
};

class ResistExtraRole : public StateMachineRole<ResistExtraRole> {
 public:
  static constexpr float TOWARDS_HIS_TARGET = 1.0f;  // in front of a standing defender

  ResistExtraRole();

  void start(Player& owner) override;
  void enter(Player& owner) override;
  void exit() override;
  void update(float deltaTime) override;
  void onMessage(const Telegram& telegram) override;
  PlayerState getPlayerState() override { return PlayerState::BLOCKED; }
  // As a blocker's, except that a standing defender is met a metre towards his own target.
  eng::Vec3 pursuePoint() const;

  StateMachine<ResistExtraRole> stateMachine;
  Regulator timeRegulator{0.5f};
  bool canResist = false;
};

class GlobalResistExtraState : public SingletonState<GlobalResistExtraState, ResistExtraRole> {};

class ResistExtraPursueState : public SingletonState<ResistExtraPursueState, ResistExtraRole> {
 public:
  void enter(ResistExtraRole& role) override;
  void update(ResistExtraRole& role, float deltaTime) override;
};

class ResistingExtraState : public SingletonState<ResistingExtraState, ResistExtraRole> {
 public:
  void enter(ResistExtraRole& role) override;
  void update(ResistExtraRole& role, float deltaTime) override;
  void onMessage(ResistExtraRole& role, const Telegram& telegram) override;
};

}  // namespace game
