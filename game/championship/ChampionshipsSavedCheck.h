#pragma once
// Whether a rebuilt season agrees with itself: the completed-step counter against every
// team's current slot, which records are played, who met whom and the bracket. A hand-edited
// or damaged file can hold a counter that says one thing and records that say another; played
// on, such a season pairs a team with itself or crowns a team that never reached the final.
#include <string>

namespace game {

class ChampionshipsSavedCheck {
 public:
  // Empty when the saved season can be played on; else the first disagreement found. Reads
  // GameData and the groups and pairs ChampionshipsController rebuilt from it.
  static std::string disagreement();
};

}  // namespace game
