/*
 * Passes a screen's showing and hiding to its object, sets its buttons as a group, and looks up
 * its background, header and title by screen id.
 */
#include "game/ui/UIScreen.h"

#include "engine/scene/Object.h"
#include "game/ui/MyButton.h"
#include "game/ui/UIController.h"

namespace game {

void UIScreen::show() { object().setActive(true); }
void UIScreen::hide() { object().setActive(false); }

void UIScreen::enableButtons() { setButtonsState(buttons, ButtonState::Normal); }
void UIScreen::disableButtons() { setButtonsState(buttons, ButtonState::Disable); }

// A screen under an inactive parent counts as hidden even if it is active itself.
bool UIScreen::isShowing() const { return object().activeInHierarchy(); }

bool UIScreen::canReadInput() const {
  const UIController* c = UIController::instance;
  // Without a controller no switch can be running, so being shown is enough.
  return isShowing() && !(c && c->isChangingUI);
}

BackgroundType UIScreen::getBackgroundType() const { return screenLook(screen_).background; }
UIHeadType UIScreen::getHeadType() const { return screenLook(screen_).head; }
HeadTitleType UIScreen::getHeadTitleType() const { return screenTitle(screen_); }

}  // namespace game
