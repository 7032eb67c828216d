#pragma once
// The deep defender (the team's zoneDefender). Against a pass it drops beyond the passer's
// range and slides across to where a catch is announced; against a run it mirrors the
// carrier sideways and joins the rush when he comes near; after a kick-off (the kicker)
// it waits for the returner to cross midfield.
#include "engine/base/Math.h"
#include "game/core/Regulator.h"
#include "game/core/State.h"
#include "game/core/StateMachine.h"
#include "game/players/BaseRole.h"

namespace game {

class ZoneDefenseRole : public BaseRole {
 public:
  // Beyond the passer's longest pass by this much (yards).
  static constexpr float DEPTH_MARGIN_YARDS = 10.0f;
  // A catch announced no farther aside than this leaves the defender where he is.
  static constexpr float SLIDE_THRESHOLD = 2.0f;
  // The carrier this near (or this near the defender's own z) calls him into the rush.
  static constexpr float JOIN_DISTANCE = 8.0f;
  static constexpr float JOIN_DEPTH = 1.0f;

  ZoneDefenseRole();

  void start(Player& owner) override;
  void enter(Player& owner) override;
  void update(float deltaTime) override;
  void onMessage(const Telegram& telegram) override;

  // The z the defender drops to against a pass: beyond the offence's range, never past the
  // middle of the end zone it attacks.
  float passDefenceDepth() const;
  // Runs flat out towards `point`, judging arrival from where he stands now.
  void runTo(const eng::Vec3& point);

  StateMachine<ZoneDefenseRole> stateMachine;
  Regulator timeRegulator{0.5f};
  bool isIdle = false;
  eng::Vec3 targetPos{0.0f};
  eng::Vec3 startPos{0.0f};
  // The run state's wait before an extra-point rush; kept per role, not in the shared
  // state, so two defenders never share its time.
  Regulator extraTimeRegulator{1.0f};
};

class GlobalZoneDefenseState : public SingletonState<GlobalZoneDefenseState, ZoneDefenseRole> {};

// The kicker after the kick-off.
class ZoneDefenseKickOffState : public SingletonState<ZoneDefenseKickOffState, ZoneDefenseRole> {
 public:
  void enter(ZoneDefenseRole& role) override;
  void update(ZoneDefenseRole& role, float deltaTime) override;
};

class ZoneDefenseRunOffenseState : public SingletonState<ZoneDefenseRunOffenseState, ZoneDefenseRole> {
 public:
  static constexpr float AIM_PERIOD = 0.2f;

  void enter(ZoneDefenseRole& role) override;
  void update(ZoneDefenseRole& role, float deltaTime) override;
};

class ZoneDefensePassOffenseState : public SingletonState<ZoneDefensePassOffenseState, ZoneDefenseRole> {
 public:
  void enter(ZoneDefenseRole& role) override;
  void update(ZoneDefenseRole& role, float deltaTime) override;
  void onMessage(ZoneDefenseRole& role, const Telegram& telegram) override;
};

}  // namespace game
