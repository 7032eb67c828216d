#pragma once
// The screen the game opens with once a team has been chosen: after the host's launch
// screen, any tap goes on to the main menu. The back key leaves the game.
#include "game/core/MonoInstance.h"
#include "game/ui/UIScreen.h"

namespace game {

class UIWelcome : public MonoInstance<UIWelcome, UIScreen> {
 public:
  UIWelcome() : MonoInstance(ScreenId::UIWelcome) {}

  void onUpdate(float deltaTime) override;
};

}  // namespace game
