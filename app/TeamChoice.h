#pragma once
// The user's team as the command line confirms it, the way the team-selection screen would
// take it.
#include <optional>

namespace app {

// Saves the choice; true when it changed the team of a career that had one (the saved match
// in progress is then dropped, and the season must start afresh).
bool applyTeamChoice(const std::optional<int>& team);

}  // namespace app
