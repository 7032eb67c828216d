/*
 * Ties the carousel list to the screen's buttons: while they are disabled the list ignores input
 * as well.
 */
#include "game/screens/menu/CarouselScreen.h"

#include "game/ui/UIAlignList.h"

namespace game {

void CarouselScreen::enableButtons() {
  UIScreen::enableButtons();
  if (UIAlignList* list = alignList.get()) list->isIgnoreInput = false;
}

void CarouselScreen::disableButtons() {
  UIScreen::disableButtons();
  if (UIAlignList* list = alignList.get()) list->isIgnoreInput = true;
}

}  // namespace game
