#pragma once
// A stick pushed out and let go as a flick of the pointer, so whatever reads flicks from
// the finger or the mouse reads them from a gamepad too. Pushing the stick past kPressAt
// presses the pointer at the middle of the screen; from the next frame on the pointer goes
// out with the stick (a full push reaches kReach screen heights, stick up is screen up);
// easing the stick back lets the pointer go where it got to. A quick push therefore makes a
// fast flick and a slow one a slow flick, as with a finger.
#include <vector>

#include "engine/input/InputTypes.h"

namespace eng {

class StickFlick {
 public:
  static constexpr float kPressAt = 0.35f;
  // Let go once the stick has fallen back below this share of its furthest push.
  static constexpr float kReleaseShare = 0.7f;
  static constexpr float kReach = 0.3f;
  // A finger number no real touch reaches.
  static constexpr int kFinger = 31;

  // Once a frame with the stick's deflection (x right, y up, each -1..1): the pointer
  // events of this frame, as touches on a touch device, else as mouse button 0.
  void step(Vec2 stick, Vec2 screenSize, bool touchDevice, std::vector<InputEvent>& out);
  bool isPressed() const { return pressed_; }

 private:
  void emit(InputEvent::Type touchType, Vec2 at, bool touchDevice, std::vector<InputEvent>& out) const;

  bool pressed_ = false;
  bool touchDevice_ = false;
  Vec2 origin_{0.0f};
  Vec2 pointer_{0.0f};
  float peak_ = 0.0f;
};

}  // namespace eng
