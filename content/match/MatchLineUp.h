#pragma once
// Both teams lined up for one kind of play, as the snap sets them up: used to look at the
// formations (sixman --screenshot FILE --lineup PLAY).
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "game/core/GameTypes.h"

namespace game {
class Stadium;
}

namespace content {

struct LineUpPlay {
  game::GameStep step = game::GameStep::NORMAL;
  game::OffensiveType type = game::OffensiveType::RUN;
  int formation = 0;  // which run or pass preset (0..4)
  // The user's team has the ball (at a kick-off: receives it).
  bool userInPossession = true;
};

// "run", "pass", "fieldgoal", "extrapoint" (the user's team has the ball), "kickoff" (the
// user's team kicks) and "kickreturn" (it receives); run and pass take a preset number
// 1..5 ("pass3"). Nothing for anything else.
std::optional<LineUpPlay> parseLineUpPlay(std::string_view text);
// The spellings parseLineUpPlay knows, for help texts.
std::string lineUpPlayNames();

// Sets the match situation for the play and lines both teams up (formations, waves,
// first roles, route lines, camera).
void lineUpTeams(game::Stadium& stadium, const LineUpPlay& play);

// Lines the teams up once the scene has woken.
class LineUpOnStart : public eng::Component {
 public:
  game::Stadium* stadium = nullptr;
  LineUpPlay play;
  // Then start a play by hand from the line-up (PreviewPlay).
  bool thenPreviewPlay = false;

  void onStart() override;
};

}  // namespace content
