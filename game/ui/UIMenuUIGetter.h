#pragma once
// Lets other code of the menu scene reach its two in-scene screens, the main menu and the
// team-versus screen.
#include "engine/scene/Ref.h"
#include "game/core/MonoInstance.h"
#include "game/ui/UIBase.h"

namespace game {

class UIMenuUIGetter : public MonoInstance<UIMenuUIGetter> {
 public:
  eng::Ref<UIBase> uiMainMenu;
  eng::Ref<UIBase> uiTeamVS;
};

}  // namespace game
