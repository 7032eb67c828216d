#pragma once
// The team's states, one per side of each kind of play. They do nothing per frame; when a
// play ends they apply the rules of play (lines, downs, points, possession, next step) and
// hand over to TeamIdleState until the next play starts.
#include "game/core/State.h"

namespace game {

class Team;

class GlobalTeamState : public SingletonState<GlobalTeamState, Team> {};

class TeamIdleState : public SingletonState<TeamIdleState, Team> {
 public:
  void enter(Team& team) override;
};

// Offence in a normal down.
class TeamOffensiveState : public SingletonState<TeamOffensiveState, Team> {
 public:
  void enter(Team& team) override;
  void exit(Team& team) override;
  void onMessage(Team& team, const Telegram& telegram) override;
};

// Defence in a normal down.
class TeamDefensiveState : public SingletonState<TeamDefensiveState, Team> {
 public:
  void enter(Team& team) override;
  void onMessage(Team& team, const Telegram& telegram) override;
};

// The kicking team at a kick-off.
class TeamKickOffState : public SingletonState<TeamKickOffState, Team> {
 public:
  void enter(Team& team) override;
  void onMessage(Team& team, const Telegram& telegram) override;
};

// The receiving team at a kick-off.
class TeamReturnState : public SingletonState<TeamReturnState, Team> {
 public:
  void enter(Team& team) override;
  void onMessage(Team& team, const Telegram& telegram) override;
};

// Offence in an extra-point try.
class TeamExtraOffensiveState : public SingletonState<TeamExtraOffensiveState, Team> {
 public:
  void enter(Team& team) override;
  void exit(Team& team) override;
  void onMessage(Team& team, const Telegram& telegram) override;
};

// Defence in an extra-point try.
class TeamExtraDefensiveState : public SingletonState<TeamExtraDefensiveState, Team> {
 public:
  void enter(Team& team) override;
  void onMessage(Team& team, const Telegram& telegram) override;
};

// The intercepting team while it returns the ball.
class TeamInterceptionOffensiveState : public SingletonState<TeamInterceptionOffensiveState, Team> {
 public:
  void enter(Team& team) override;
  void onMessage(Team& team, const Telegram& telegram) override;
};

// The team that threw the interception, while the ball is returned.
class TeamInterceptionDefensiveState : public SingletonState<TeamInterceptionDefensiveState, Team> {
 public:
  void enter(Team& team) override;
  void onMessage(Team& team, const Telegram& telegram) override;
};

}  // namespace game
