/*
 * Dresses the same three choices for a normal play or for an extra-point try, decided at show()
 * from the Stadium's step. Showing lowers the match music and hiding brings it back to full, so
 * each show() needs its hide().
 */
#include "game/screens/match/UISetFormation.h"

#include "engine/scene/Object.h"
#include "game/match/Stadium.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/ui/MyText.h"

namespace game {

void UISetFormation::show() {
  UIScreen::show();
  // Without a Stadium the normal titles and texts are used.
  const bool extraPoint = Stadium::instance && Stadium::instance->gameStep == GameStep::EXTRA_POINT;
  if (eng::Object* o = ojTitleTactics.get()) o->setActive(!extraPoint);
  if (eng::Object* o = ojTitlePat.get()) o->setActive(extraPoint);
  const auto& texts = extraPoint ? patDescribeList : tacticsDescribeList;
  for (std::size_t i = 0; i < txtDescribeList.size(); ++i)
    if (MyText* t = txtDescribeList[i].get()) t->setText(texts[i]);
  MatchHooks::sound().setVolume(AudioName::MATCH_BACK, MUSIC_DOWN_VOLUME);
}

void UISetFormation::hide() {
  MatchHooks::sound().setVolume(AudioName::MATCH_BACK, 1.0f);
  UIScreen::hide();
}

}  // namespace game
