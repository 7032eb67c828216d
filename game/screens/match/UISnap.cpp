/*
 * Decides at show() whether the formation controls are up, and lets that decide where a touch may
 * snap. canChangeFormation() sets the controls' visibility, and isInputRect() then reads that
 * visibility instead of asking the match again.
 */
#include "game/screens/match/UISnap.h"

#include "engine/scene/Object.h"
#include "game/match/Stadium.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/team/Team.h"
#include "game/tutorial/OperationHint.h"

namespace game {

bool UISnap::canChangeFormation() {
  const Stadium* s = Stadium::instance;
  return s && s->gameStep != GameStep::KICK_OFF && s->currentCtrlTeam && s->currentCtrlTeam->isUserTeam &&
         s->offensiveType != OffensiveType::FIELD_GOAL;
}

bool UISnap::isInputRect(const eng::Vec2& point) const {
  const eng::Object* controls = ojChangeFormation.get();
  // With the controls hidden or unset their rectangles mean nothing, so the whole screen may snap.
  if (!controls || !controls->activeInHierarchy()) return true;
  return !excludeRectForTouchContinue_left.contains(point) && !excludeRectForTouchContinue_right.contains(point);
}

void UISnap::show() {
  UIScreen::show();
  MatchHooks::sound().playSound(AudioName::MATCH_BACK);
  const bool change = canChangeFormation();
  if (eng::Object* o = ojChangeFormation.get()) o->setActive(change);
  if (change)
    if (OperationHint* hint = OperationHint::instance) hint->playerHint(OperationHintType::CHANGE_FORMATION);
}

void UISnap::hide() {
  // Stopped without asking canChangeFormation() again, since the match may have moved on since
  // show().
  if (OperationHint* hint = OperationHint::instance) hint->stopHint(OperationHintType::CHANGE_FORMATION);
  UIScreen::hide();
}

}  // namespace game
