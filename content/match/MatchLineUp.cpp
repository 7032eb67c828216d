/*
 * Sets up a chosen play without playing up to it. parseLineUpPlay turns a word into a LineUpPlay,
 * lineUpTeams writes that into the stadium, the teams, the formation and the camera, and
 * LineUpOnStart does so when its scene starts. The match situation is set before the teams form
 * up, and both teams stand in formation before either prepares for the snap.
 */
#include "content/match/MatchLineUp.h"

#include "content/match/PreviewPlay.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "game/match/Stadium.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/presentation/CameraController.h"
#include "game/team/FormationController.h"
#include "game/team/Team.h"

namespace content {

using game::GameStep;
using game::OffensiveType;

// Whole words are tried first, then "run" or "pass" with an optional number. Presets count from 1
// in the text and from 0 in the result: "pass3" leaves "3" and gives formation 2, while plain
// "pass" gives 0. A number out of range or other trailing text gives nothing. Passes are held to
// the run formations' count as well.
std::optional<LineUpPlay> parseLineUpPlay(std::string_view text) {
  if (text == "fieldgoal") return LineUpPlay{GameStep::NORMAL, OffensiveType::FIELD_GOAL, 0};
  if (text == "kickoff") return LineUpPlay{GameStep::KICK_OFF, OffensiveType::RUN, 0, false};
  if (text == "kickreturn") return LineUpPlay{GameStep::KICK_OFF, OffensiveType::RUN, 0, true};
  if (text == "extrapoint") return LineUpPlay{GameStep::EXTRA_POINT, OffensiveType::FIELD_GOAL, 0};
  for (const auto& [name, type] : {std::pair{std::string_view("run"), OffensiveType::RUN},
                                   std::pair{std::string_view("pass"), OffensiveType::PASS}}) {
    if (text.substr(0, name.size()) != name) continue;
    const std::string_view rest = text.substr(name.size());
    if (rest.empty()) return LineUpPlay{GameStep::NORMAL, type, 0};
    const auto n = eng::parseInt(rest);
    if (n && *n >= 1 && *n <= game::FormationController::FORMATION_COUNT_RUN)
      return LineUpPlay{GameStep::NORMAL, type, *n - 1};
  }
  return std::nullopt;
}

// Written out by hand, so it has to be changed together with parseLineUpPlay.
std::string lineUpPlayNames() { return "run, run1-run5, pass, pass1-pass5, fieldgoal, extrapoint, kickoff, kickreturn"; }

void lineUpTeams(game::Stadium& stadium, const LineUpPlay& play) {
  game::Team* user = stadium.blueTeam;
  game::Team* computer = stadium.redTeam;
  // Checked before anything is written, so the stadium stays as it was if a team is missing.
  if (!user || !computer) return eng::Log::warning("line-up before the teams exist");
  stadium.gameStep = play.step;
  stadium.offensiveType = play.type;
  user->isOffensive = play.userInPossession;
  computer->isOffensive = !play.userInPossession;
  // At a kick-off the offence is the receiving side: for "kickoff" that is the computer's team,
  // although the user's team kicks.
  game::Team* offence = play.userInPossession ? user : computer;
  stadium.currentCtrlTeam = offence;
  stadium.downCount = 1;
  stadium.scrimmageLine = play.step == GameStep::EXTRA_POINT ? offence->getExtraPointScrimmageLine()
                                                             : offence->getStartScrimmageLine();
  // Takes no arguments, so the scrimmage line and the team in possession are set before it.
  stadium.setTargetLine();
  game::FormationController::setFormation(play.type, play.formation);
  // The camera is optional; without one the teams and markers are still set up.
  game::CameraController* camera = game::CameraController::instance;
  if (camera) camera->reset();
  // The defence lines up last: its markers hand the route runners their targets.
  game::Team* defence = offence->opponent;
  offence->setFormation();
  defence->setFormation();
  offence->snapPrepare();
  defence->snapPrepare();
  // Kicks are watched from behind the kicker, everything else from behind the line with
  // the user's player marked.
  const bool kick = play.step == GameStep::KICK_OFF || play.type == OffensiveType::FIELD_GOAL;
  // The user's player is marked unless the play is a kick, and the lines are shown only for a
  // normal step. A field goal therefore gets the lines but no user flag, and an extra point gets
  // neither.
  game::FieldMarkersHook& markers = game::MatchHooks::fieldMarkers();
  if (!kick) markers.showUserFlag();
  if (play.step == GameStep::NORMAL) markers.showLine();
  if (!camera) return;
  camera->setState(kick ? game::CameraState::FOLLOW_PLAYER : game::CameraState::FULL_VIEW);
  if (kick) camera->forceToTargePlayer();
}

// `stadium` must be set before the scene starts, otherwise nothing happens. The preview play comes
// second because it starts from the line-up.
void LineUpOnStart::onStart() {
  if (!stadium) return;
  lineUpTeams(*stadium, play);
  if (thenPreviewPlay) startPreviewPlay(*stadium);
}

}  // namespace content
