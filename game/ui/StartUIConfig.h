#pragma once
// Which screen the menu scene opens with. The match scene sets `startType` before it fades
// back to the menus; a user who never chose a team always starts at the team choice.
#include "game/ui/UIScreenTable.h"
#include "game/ui/UITypes.h"

namespace game {

class StartUIConfig {
 public:
  // A fresh launch opens the welcome screen.
  static constexpr StartUIType LAUNCH_START_TYPE = StartUIType::WELCOM;
  static inline StartUIType startType = LAUNCH_START_TYPE;

  static ScreenId startScreen(bool hasSelectTeam, StartUIType type);
};

}  // namespace game
