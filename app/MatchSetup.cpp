/*
 * Carries a match's settings between the app-wide game state and a plain value, so that one match
 * can be described and later set up again alike.
 */
#include "app/MatchSetup.h"

#include "game/host/GameController.h"
#include "game/progress/GameData.h"

namespace app {

MatchSetup MatchSetup::current(std::uint64_t seed) {
  using game::GameController;
  MatchSetup s;
  s.seed = seed;
  s.mode = GameController::gameMode;
  s.team = game::toInt(game::GameData::userTeam);
  s.opponent = game::toInt(GameController::userOpponetTeam);
  s.minutes = GameController::totalMatchMinute;
  s.aiVsAi = GameController::isAiVsAi;
  return s;
}

// The seed is not put back either; nothing here touches the random source.
void MatchSetup::apply() const {
  using game::GameController;
  GameController::gameMode = mode;
  GameController::userOpponetTeam = static_cast<game::TeamName>(opponent);
  GameController::totalMatchMinute = minutes;
  GameController::isAiVsAi = aiVsAi;
}

}  // namespace app
