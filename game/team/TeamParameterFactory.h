#pragma once
// The 17 tuning sets: one for each of the 16 teams when the computer plays it, and one for
// the computer-driven team-mates of the user, whichever team the user plays. Built once per
// process and never changed afterwards; a team that needs a stronger set raises its own copy.
#include <array>

#include "game/core/GameTypes.h"
#include "game/team/TeamParameter.h"

namespace game {

class TeamParameterFactory {
 public:
  static std::array<TeamParameter, TEAM_NAME_COUNT> teamsParameter;
  static TeamParameter userTeamParameter;
  static bool isInit;

  static void init();
  // The user's set when `team` is the team the user plays, else that team's own set.
  static const TeamParameter& getTeamParameter(TeamName team, TeamName userTeam);
};

}  // namespace game
