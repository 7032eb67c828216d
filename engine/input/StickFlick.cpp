/*
 * Runs a two-state machine, released or pressed, that turns stick deflection into at most one
 * pointer event per step. While pressed, the furthest push so far decides both where the pointer
 * is and when it lets go.
 */
#include "engine/input/StickFlick.h"

namespace eng {

void StickFlick::emit(InputEvent::Type touchType, Vec2 at, bool touchDevice, std::vector<InputEvent>& out) const {
  using T = InputEvent::Type;
  if (touchDevice) {
    out.push_back(InputEvent::touch(touchType, kFinger, at));
    return;
  }
  switch (touchType) {
    case T::TouchBegan: out.push_back(InputEvent::mouseDown(0, at)); break;
    case T::TouchMoved: out.push_back(InputEvent::mouseMove(at)); break;
    default: out.push_back(InputEvent::mouseUp(0, at)); break;
  }
}

void StickFlick::step(Vec2 stick, Vec2 screenSize, bool touchDevice, std::vector<InputEvent>& out) {
  using T = InputEvent::Type;
  const float push = glm::length(stick);
  if (!pressed_) {
    if (push < kPressAt) return;
    pressed_ = true;
    // Kept until release, so a press that began as a touch also ends as one.
    touchDevice_ = touchDevice;
    origin_ = pointer_ = screenSize * 0.5f;
    peak_ = 0.0f;
    emit(T::TouchBegan, origin_, touchDevice_, out);
    return;
  }
  // After a peak of 1.0 this releases below 0.7; the fixed floor of 0.175 covers small or still
  // unset peaks.
  if (push < peak_ * kReleaseShare || push < kPressAt * 0.5f) {
    pressed_ = false;
    emit(T::TouchEnded, pointer_, touchDevice_, out);
    return;
  }
  if (push <= peak_) return;
  peak_ = push;
  const Vec2 reach = stick * (kReach * screenSize.y);
  pointer_ = origin_ + reach;
  emit(T::TouchMoved, pointer_, touchDevice_, out);
}

}  // namespace eng
