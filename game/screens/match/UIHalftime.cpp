#include "game/screens/match/UIHalftime.h"

#include "engine/scene/Object.h"
#include "game/host/GameController.h"
#include "game/match/Stadium.h"
#include "game/progress/GameData.h"
#include "game/screens/match/UIPause.h"
#include "game/ui/MyButton.h"

namespace game {

void UIHalftime::show() {
  if (UIPause* pause = uiPause.get()) pause->show();
  if (eng::Object* o = imgPauseTitle.get()) o->setActive(false);
  if (eng::Object* o = ojPauseButtons.get()) o->setActive(false);
  UIScreen::show();
  // The advertisement waits until the rating invitation has had its turn.
  if (!GameData::ReadShouldShowRating()) GameController::showFullScreenSmall();
}

void UIHalftime::hide() {
  UIScreen::hide();
  if (UIPause* pause = uiPause.get()) pause->hide();
}

bool UIHalftime::isShowing() const {
  // Up with the pause screen under it; the pause screen alone is not half time.
  const UIPause* pause = uiPause.get();
  return UIScreen::isShowing() && (!pause || pause->isShowing());
}

void UIHalftime::onUpdate(float) {
  MyButton* resume = btResume.get();
  if (!resume || !resume->isClick) return;
  resume->isClick = false;
  if (!canReadInput()) return;
  if (Stadium* s = Stadium::instance) s->isButtonSecondHalf = true;
}

}  // namespace game
