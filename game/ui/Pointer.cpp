/*
 * Each call polls the input afresh and turns it into one PointerSample, with nothing remembered
 * between calls. The readers differ in which finger they accept and when they report none. Without
 * touch support, primaryPointer and buttonPointer both end in mousePointer, so widgets need no
 * separate mouse path.
 */
#include "game/ui/Pointer.h"

#include "engine/input/Input.h"
#include "game/ui/UIController.h"

namespace game {

namespace {

PointerSample fromTouch(const eng::Touch& t) { return {true, t.phase, t.position}; }

}  // namespace

PointerSample mousePointer() {
  PointerSample p;
  // Filled in even with no button down, so callers must check `present` before using the position.
  p.position = eng::Input::mousePosition();
  // A press and release inside one frame counts as the release, as a finger's would.
  if (eng::Input::getMouseButtonUp(0)) {
    p.present = true;
    p.phase = eng::TouchPhase::Ended;
  } else if (eng::Input::getMouseButtonDown(0)) {
    p.present = true;
    p.phase = eng::TouchPhase::Began;
  } else if (eng::Input::getMouseButton(0)) {
    p.present = true;
    p.phase = eng::TouchPhase::Moved;
  }
  return p;
}

PointerSample primaryPointer() {
  if (!eng::Input::touchSupported()) return mousePointer();
  if (eng::Input::touchCount() < 1) return {};
  return fromTouch(eng::Input::getTouch(0));
}

PointerSample listPointer() {
  // To a list or pager in mid-drag, an absent finger is the same as a lifted one, so it runs its
  // release path.
  if (const UIController* ui = UIController::instance; ui && ui->isChangingUI) return {};
  return primaryPointer();
}

PointerSample buttonPointer(bool twoFingers) {
  if (!eng::Input::touchSupported()) return mousePointer();
  const int n = eng::Input::touchCount();
  if (n == 1) return fromTouch(eng::Input::getTouch(0));
  if (n == 2 && twoFingers) return fromTouch(eng::Input::getTouch(1));
  return {};
}

}  // namespace game
