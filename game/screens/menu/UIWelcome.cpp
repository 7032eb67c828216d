/*
 * Waits for the launch screen to end, then sends a tap to the main menu or lets the back key quit.
 */
#include "game/screens/menu/UIWelcome.h"

#include "engine/input/Input.h"
#include "game/screens/menu/LaunchWait.h"
#include "game/ui/BackKey.h"
#include "game/ui/Pointer.h"
#include "game/ui/QuitGame.h"
#include "game/ui/SceneScreens.h"

namespace game {

void UIWelcome::onUpdate(float) {
  // The wait is polled first, so it can end even while input is blocked.
  if (!LaunchWait::isOver() || !canReadInput()) return;
  if (BackKey::pressed()) {
    QuitGame::quitApplication();
    return;
  }
  if (primaryPointer().lifted() || eng::Input::getMouseButtonUp(0)) switchToScreen(ScreenId::UIMainMenu);
}

}  // namespace game
