#pragma once
// Two teams meeting in a knock-out round; either may still be missing.
#include "game/championship/ChampionshipsTeamData.h"

namespace game {

class ChampionshipsMatchPair {
 public:
  ChampionshipsTeamData* team1 = nullptr;
  ChampionshipsTeamData* team2 = nullptr;

  bool isComplete() const { return team1 && team2; }
  void clear() {
    team1 = nullptr;
    team2 = nullptr;
  }
};

}  // namespace game
