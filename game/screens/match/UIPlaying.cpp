/*
 * Works out which action buttons suit the play and puts them in that state. operationFor() reads
 * the Stadium, changeOperation() stores the type and applies its row of buttonMatrix(), and
 * enableButtons() uses the stored type to restore the same row after the buttons were off. The
 * screen also starts the match music when shown and sounds the trumpet at random intervals while
 * it is updated.
 */
#include "game/screens/match/UIPlaying.h"

#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "game/match/Stadium.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/progress/GameItem.h"
#include "game/screens/match/UIGameOver.h"
#include "game/team/Team.h"
#include "game/tutorial/OperationHint.h"
#include "game/ui/MyButton.h"

namespace game {

namespace {

bool slowMotionOffered() {
  return GameItem::isItemEquiped(GameItem::Type::SLOW_MOTION) && GameItem::hasItem(GameItem::Type::SLOW_MOTION);
}

}  // namespace

// One flag covers both buttons of a pair. PASS gives {true, false, false, false}, so the two jukes
// are on while both spins, speed up and tackle are dimmed.
std::array<bool, 4> UIPlaying::buttonMatrix(OperationType type) {
  switch (type) {
    case OperationType::RUN_OFFENSIVE: return {true, true, true, false};
    case OperationType::RUN_DEFENSIVE: return {false, false, true, true};
    case OperationType::PASS: return {true, false, false, false};
    case OperationType::NULL_TYPE: break;
  }
  return {false, false, false, false};
}

OperationType UIPlaying::operationFor() {
  const Stadium* s = Stadium::instance;
  if (!s || !s->blueTeam) return OperationType::NULL_TYPE;
  const bool userAttacks = s->blueTeam->isOffensive;
  // These two steps are settled by side alone, before canPass and offensiveType are looked at, so
  // a FIELD_GOAL type does not take the buttons away during them.
  if (s->gameStep == GameStep::KICK_OFF || s->gameStep == GameStep::INTERCEPTION)
    return userAttacks ? OperationType::RUN_OFFENSIVE : OperationType::RUN_DEFENSIVE;
  if (userAttacks) {
    // Asked before the field goal test, so a team that can pass gets PASS whatever the offensive
    // type is.
    if (s->currentCtrlTeam && s->currentCtrlTeam->canPass) return OperationType::PASS;
    if (s->offensiveType == OffensiveType::FIELD_GOAL) return OperationType::NULL_TYPE;
    return OperationType::RUN_OFFENSIVE;
  }
  if (s->offensiveType == OffensiveType::FIELD_GOAL) return OperationType::NULL_TYPE;
  return OperationType::RUN_DEFENSIVE;
}

std::array<MyButton*, 6> UIPlaying::actionButtons() const {
  return {btJukeLeft.get(), btJukeRight.get(), btSpinLeft.get(), btSpinRight.get(), btSpeedUp.get(), btTackle.get()};
}

void UIPlaying::refreshOperation() { changeOperation(operationFor()); }

void UIPlaying::changeOperation(OperationType type) {
  // Stored before the early return, because enableButtons() later decides by it, NULL_TYPE
  // included.
  operationType = type;
  eng::Object* group = ojOperation.get();
  if (type == OperationType::NULL_TYPE) {
    // Only the group is hidden; the six buttons keep the states they had.
    if (group) group->setActive(false);
    return;
  }
  if (group) group->setActive(true);
  const auto on = buttonMatrix(type);
  setButtonState(btJukeLeft.get(), on[0]);
  setButtonState(btJukeRight.get(), on[0]);
  setButtonState(btSpinLeft.get(), on[1]);
  setButtonState(btSpinRight.get(), on[1]);
  setButtonState(btSpeedUp.get(), on[2]);
  setButtonState(btTackle.get(), on[3]);
}

void UIPlaying::setButtonState(MyButton* button, bool enabled) {
  if (!button) return;
  // The state first: the normal look puts the button's own tint back.
  button->setState(enabled ? ButtonState::Normal : ButtonState::Disable);
  button->setAlpha(enabled ? ENABLE_ALPHA : DISABLE_ALPHA);
}

void UIPlaying::refreshButtonsState() {
  // btSpeedUp is left out on purpose of the list: its press is not a one-shot, so a held sprint
  // carries on.
  for (MyButton* b : {btJukeLeft.get(), btJukeRight.get(), btSpinLeft.get(), btSpinRight.get(), btTackle.get()})
    if (b) b->isPress = false;
}

void UIPlaying::enableButtons() {
  for (MyButton* b : {btPause.get(), btSlowMotion.get()})
    if (b) b->setState(ButtonState::Normal);
  // The action buttons a play does not offer stay off, whatever turns the screen back on.
  if (operationType == OperationType::NULL_TYPE) {
    // With no play set there is no row to follow, so all six go back to Normal; changeOperation()
    // sets the right ones once a type is known.
    for (MyButton* b : actionButtons())
      if (b) b->setState(ButtonState::Normal);
  } else {
    // disableButtons() turned all six off but left operationType alone, so applying the stored
    // type again brings back just the buttons of this play.
    changeOperation(operationType);
  }
}

void UIPlaying::disableButtons() {
  for (MyButton* b : {btPause.get(), btSlowMotion.get()})
    if (b) b->setState(ButtonState::Disable);
  for (MyButton* b : actionButtons())
    if (b) b->setState(ButtonState::Disable);
}

void UIPlaying::show() {
  UIScreen::show();
  // Asked at each show, so the button follows what is equipped and held at that moment.
  if (MyButton* b = btSlowMotion.get()) b->object().setActive(slowMotionOffered());
  MatchHooks::sound().playSound(AudioName::MATCH_BACK);
  enableButtons();
}

void UIPlaying::hide() {
  if (OperationHint* hint = OperationHint::instance)
    for (OperationHintType t : {OperationHintType::TACKLE, OperationHintType::JUKE, OperationHintType::SPIN, OperationHintType::STEER})
      hint->stopHint(t);
  // Width and height go to zero and z is kept. btSpeedUp is not in the list and keeps its size.
  for (MyButton* b : {btTackle.get(), btJukeLeft.get(), btJukeRight.get(), btSpinLeft.get(), btSpinRight.get()})
    if (b) b->transform().setLocalScale({0.0f, 0.0f, b->transform().localScale().z});
  UIScreen::hide();
}

void UIPlaying::onUpdate(float deltaTime) {
  UIGameOver::shouldShowAdss = true;
  if (timeRegulator.isReady(deltaTime)) {
    MatchHooks::sound().playSound(AudioName::TRUMPET);
    // The integer range leaves out its upper end, hence the + 1: range(5, 10) gives 5 to 9
    // seconds. A new wait is drawn after each trumpet; only the first is fixed, at FIRST_TRUMPET.
    timeRegulator.setTimePeriod(static_cast<float>(eng::Random::range(TRUMPET_MIN, TRUMPET_MAX + 1)));
  }
}

}  // namespace game
