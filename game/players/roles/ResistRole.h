#pragma once
// The blocker: it runs to the front of the defender it is assigned to (its target) and
// engages it by a handshake. It announces itself with MSG_RESIST_YOU; a defender that lets
// itself be held answers MSG_CAN_RESIST, and the blocker slides into place in front of it.
// A defender whose role ignores the handshake is chased again after half a second.
#include "engine/base/Math.h"
#include "game/core/Regulator.h"
#include "game/core/State.h"
#include "game/core/StateMachine.h"
#include "game/players/StateMachineRole.h"

namespace game {

namespace Blocking {

inline constexpr float offsetPursueFromTagetForward = 1.233f;
inline constexpr float ENGAGE_ANGLE = 45.0f;
inline constexpr float SIDE_RANGE = 2.0f;
inline constexpr float SIDE_ANGLE = 70.0f;
inline constexpr float MOVING = 0.1f;  // m/s

// Where blocker B heads to engage defender D: round to D's front on B's own side when B is
// close and beside or behind D; otherwise the point in front of D, led when both move.
eng::Vec3 engagementPoint(const Player& blocker, const Player& defender);
// B stands close in front of D, ready to engage.
bool isAtEngagement(const Player& blocker, const Player& defender);

}  // namespace Blocking

class ResistRole : public StateMachineRole<ResistRole> {
 public:
  static constexpr float offsetPursueFromTagetForward = Blocking::offsetPursueFromTagetForward;
  static constexpr float HANDSHAKE_TIME = 0.5f;
  static constexpr float WAIT_NEAR = 3.0f;  // a diving or rising defender this close is waited out
  static constexpr float SETTLE_DISTANCE = 0.05f;
  static constexpr float SETTLE_ANGLE = 1.0f;

  ResistRole();

  void start(Player& owner) override;
  void enter(Player& owner) override;
  void exit() override;
  void update(float deltaTime) override;
  void onMessage(const Telegram& telegram) override;

  StateMachine<ResistRole> stateMachine;
  Regulator timeRegulator{0.5f};
  bool canResist = false;
  float timeStartResist = 0.0f;
  bool hasFaceTarget = false;
  eng::Vec3 targetFacePos{0.0f};
  bool hasEnterResistZone = false;
};

class GlobalResistState : public SingletonState<GlobalResistState, ResistRole> {};

class ResistPursueState : public SingletonState<ResistPursueState, ResistRole> {
 public:
  void enter(ResistRole& role) override;
  void update(ResistRole& role, float deltaTime) override;
  void onMessage(ResistRole& role, const Telegram& telegram) override;
};

class ResistingState : public SingletonState<ResistingState, ResistRole> {
 public:
  void enter(ResistRole& role) override;
  void update(ResistRole& role, float deltaTime) override;
  void exit(ResistRole& role) override;
  void onMessage(ResistRole& role, const Telegram& telegram) override;
};

}  // namespace game
