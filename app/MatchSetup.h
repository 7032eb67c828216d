#pragma once
// What sets a match up besides the saved data: the seed, the mode, the two teams, the length
// and who plays the user's team. A recording keeps it, a report prints it.
#include <cstdint>

#include "game/core/GameTypes.h"

namespace app {

struct MatchSetup {
  std::uint64_t seed = 1;
  game::GameMode mode = game::GameMode::QUICK_GAME;
  int team = 0;
  int opponent = 4;
  float minutes = 3.0f;
  bool aiVsAi = false;

  // The match the app-wide settings and the career describe now.
  static MatchSetup current(std::uint64_t seed);
  // Into the app-wide settings (the user's team is the saved data's).
  void apply() const;
};

}  // namespace app
