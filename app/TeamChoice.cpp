/*
 * Settles which team the career uses and saves it only when something changes.
 */
#include "app/TeamChoice.h"

#include "game/progress/GameData.h"

namespace app {

bool applyTeamChoice(const std::optional<int>& team) {
  using game::GameData;
  const auto chosen = team ? static_cast<game::TeamName>(*team) : GameData::userTeam;
  if (GameData::hasSelectTeam && chosen == GameData::userTeam) return false;
  // Read before the flag is set below, so a first choice is saved yet returns false.
  const bool change = GameData::hasSelectTeam;
  GameData::userTeam = chosen;
  GameData::hasSelectTeam = true;
  GameData::saveUserTeam();
  GameData::saveHasSelectTeam();
  GameData::saveData();
  if (change) GameData::hasSavedProgress = false;
  return change;
}

}  // namespace app
