#pragma once
// A group of four and a pairing of the knock-out bracket. Both only point at team views.
#include <array>

#include "game/championship/ChampionshipsTeamData.h"

namespace game {

class ChampionshipsGroup {
 public:
  static constexpr int TEAM_COUNT = 4;

  GroupType type = GroupType::A;
  // In group-rank order once ranked.
  std::array<ChampionshipsTeamData*, TEAM_COUNT> teamsData{};

  void clear() { teamsData.fill(nullptr); }
};

}  // namespace game
