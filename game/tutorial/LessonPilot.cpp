/*
 * Picks the input that moves the tutorial on, by matching the tutorial's current state to one
 * LessonMove. It keeps no memory and changes nothing, so the same move is returned until the
 * tutorial's own flags, such as hasActed or isActionOver, show that it worked. An empty move means
 * wait.
 */
#include "game/tutorial/LessonPilot.h"

#include "engine/base/Screen.h"
#include "engine/render/ScreenPicture.h"
#include "engine/scene/Object.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/tutorial/Tutorial.h"
#include "game/tutorial/TutorialStates.h"
#include "game/ui/MyButton.h"

namespace game::LessonPilot {

namespace {

using Kind = LessonMove::Kind;

template <typename S>
bool in(const Tutorial& t) {
  return t.stateMachine.isInState(S::getInstance());
}

// The panel has come in and holds still: what it asks for can be done.
bool panelReady(const Tutorial& t) { return t.step.isPanelIn && !t.isPanelAnimating(); }

// Centred and slightly below the middle: on an 800 by 600 screen the tap lands at 400, 270.
LessonMove tapField() {
  return {Kind::TAP, {static_cast<float>(eng::Screen::width()) * 0.5f, static_cast<float>(eng::Screen::height()) * 0.45f}};
}

LessonMove tapButton(const eng::Ref<MyButton>& ref) {
  // A button that is gone, disabled, hidden or without a picture gives an empty move, so the pilot
  // waits for it to become usable.
  const MyButton* b = ref.get();
  if (!b || b->state == ButtonState::Disable || !b->object().activeInHierarchy() || !b->picture()) return {};
  const eng::Rect r = b->picture()->screenRect().normalized();
  return {Kind::TAP, {r.x + r.width * 0.5f, r.y + r.height * 0.5f}};
}

}  // namespace

LessonMove next(const Tutorial& t) {
  if (t.isShowDialog || MatchHooks::screens().isChanging()) return {};
  if (in<TutorialRunSteerState>(t)) {
    LessonMove m;
    // Holds 1 until isTiltLeft is set, then -1 until isTiltRight is set, then 0. This comes before
    // the panel check, so a moving panel does not interrupt the steering.
    m.tilt = !t.isTiltLeft ? 1.0f : !t.isTiltRight ? -1.0f : 0.0f;
    return m;
  }
  if (t.isPanelAnimating()) return {};
  if (in<TutorialWelcomeState>(t) || in<TutorialPassGreatState>(t) || in<TutorialKickGoodState>(t) ||
      in<TutorialNoPuntState>(t) || in<TutorialEndState>(t))
    return panelReady(t) ? tapField() : LessonMove{};
  if (in<TutorialSnapState>(t)) return panelReady(t) && !t.step.hasActed ? tapField() : LessonMove{};
  if (in<TutorialPassState>(t) || in<TutorialKickState>(t))
    return panelReady(t) && !t.step.hasActed ? LessonMove{Kind::FLICK} : LessonMove{};
  if (in<TutorialActionSpinState>(t)) return t.isActionOver ? LessonMove{} : tapButton(t.btSpinLeft);
  if (in<TutorialActionJukeState>(t)) return t.isActionOver ? LessonMove{} : tapButton(t.btJukeRight);
  if (in<TutorialActionSpeedUpState>(t)) return t.step.hasActed ? LessonMove{} : tapButton(t.btSpeedUp);
  if (in<TutorialTackleState>(t)) return t.step.hasActed ? LessonMove{} : tapButton(t.btTackle);
  return {};
}

}  // namespace game::LessonPilot
