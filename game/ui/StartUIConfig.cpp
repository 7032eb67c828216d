#include "game/ui/StartUIConfig.h"

namespace game {

ScreenId StartUIConfig::startScreen(bool hasSelectTeam, StartUIType type) {
  if (!hasSelectTeam) return ScreenId::UISelectTeam;
  switch (type) {
    case StartUIType::MAIN_MENU: return ScreenId::UIMainMenu;
    case StartUIType::CHAMPINSHIPS: return ScreenId::UIChampionships;
    case StartUIType::TEAM_VS: return ScreenId::UITeamVS;
    case StartUIType::WELCOM: break;
  }
  return ScreenId::UIWelcome;
}

}  // namespace game
