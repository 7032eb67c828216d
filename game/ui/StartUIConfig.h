#pragma once
// Puts the menu scene in motion: when its object is made it loads the app-wide settings,
// the saved data and the season, waits out the host's launch screen (or, after the first
// launch, starts the menu music at once) and chooses the screen the scene opens with. The
// match scene sets `startType` before it fades back to the menus; a user who never chose a
// team always starts at the team choice.
#include "engine/scene/Component.h"
#include "game/ui/UIScreenTable.h"
#include "game/ui/UITypes.h"

namespace game {

class StartUIConfig : public eng::Component {
 public:
  // A fresh launch opens the welcome screen.
  static constexpr StartUIType LAUNCH_START_TYPE = StartUIType::WELCOM;
  static inline StartUIType startType = LAUNCH_START_TYPE;
  // Beyond the host's own wait, so its launch screen has surely gone.
  static constexpr float LAUNCH_WAIT_MARGIN = 0.1f;

  static ScreenId startScreen(bool hasSelectTeam, StartUIType type);

  void onCreate() override;

 private:
  void startGame();
};

}  // namespace game
