#pragma once
// The finger a widget follows this frame, read the same way on a touch screen and on a
// desktop where the first mouse button stands in for it. A mouse button going down is a
// finger beginning, held is a finger moving, released is a finger lifting.
#include "engine/base/Math.h"
#include "engine/input/InputTypes.h"

namespace game {

struct PointerSample {
  bool present = false;
  eng::TouchPhase phase = eng::TouchPhase::Stationary;
  eng::Vec2 position{0.0f};  // pixels, origin at the bottom left

  bool began() const { return present && phase == eng::TouchPhase::Began; }
  bool lifted() const { return present && (phase == eng::TouchPhase::Ended || phase == eng::TouchPhase::Canceled); }
  // Down and not just beginning or lifting: moving or resting.
  bool held() const { return present && (phase == eng::TouchPhase::Moved || phase == eng::TouchPhase::Stationary); }
};

// The first finger (or the mouse).
PointerSample primaryPointer();
// What lists and swipers follow: the first finger, or none while screens are switching
// (a list let go that way settles as it would when released).
PointerSample listPointer();
// A button's finger: the only finger, or the second of exactly two when `twoFingers`;
// nothing with more fingers down. The mouse off touch screens.
PointerSample buttonPointer(bool twoFingers);
// The mouse as a pointer (on any device).
PointerSample mousePointer();

}  // namespace game
