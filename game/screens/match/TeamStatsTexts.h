#pragma once
// One side's match figures as the pause and game-over screens show them: passing, rushing
// and total yards (whole yards, halves to even) and first downs, with the team's large logo.
#include "engine/scene/Ref.h"

namespace eng {
class ScreenPicture;
}

namespace game {

class MyText;
class Team;

struct TeamStatsTexts {
  eng::Ref<MyText> txtTotalYards;
  eng::Ref<MyText> txtPassYards;
  eng::Ref<MyText> txtRushYards;
  eng::Ref<MyText> txt1stCount;
  eng::Ref<eng::ScreenPicture> imgLogo;
};

// Fills the texts from the team (nothing without one) and puts its large logo in place.
void fillTeamStats(const TeamStatsTexts& texts, const Team* team);

}  // namespace game
