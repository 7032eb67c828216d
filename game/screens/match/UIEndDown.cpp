/*
 * Keeps the continue prompt hidden for PROMPT_DELAY seconds after each showing, and closes the end
 * camera on hiding.
 */
#include "game/screens/match/UIEndDown.h"

#include "engine/scene/Object.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/ui/MyText.h"

namespace game {

void UIEndDown::show() {
  UIScreen::show();
  isButtonShow = false;
  shownFor_ = 0.0f;
  if (MyText* t = txtContinue.get()) t->setActive(false);
}

void UIEndDown::hide() {
  UIScreen::hide();
  MatchHooks::camera().closeEndCamera();
}

void UIEndDown::onUpdate(float deltaTime) {
  // Once the prompt is up the clock stops; show restarts both.
  if (isButtonShow) return;
  shownFor_ += deltaTime;
  if (shownFor_ < PROMPT_DELAY) return;
  isButtonShow = true;
  if (MyText* t = txtContinue.get()) t->setActive(true);
}

}  // namespace game
