/*
 * Folds input events into held flags, one-frame edges, touches and the horizontal axis. A frame
 * runs beginFrame, then apply for each event in order, then finishFrame, after which the state is
 * ready to read. Held flags, positions and the analog value carry over between frames, while the
 * edges last for one.
 */
#include "engine/input/InputState.h"

#include <algorithm>

namespace eng {

void InputState::beginFrame() {
  down_.fill(false);
  up_.fill(false);
  mouseDown_.fill(false);
  mouseUp_.fill(false);
  // Finished touches are removed here rather than when they end, so readers see the final phase
  // for one frame.
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = Vec2{0.0f};
  }
}

Touch* InputState::findTouch(int finger) {
  for (Touch& t : touches_)
    if (t.fingerId == finger) return &t;
  return nullptr;
}

void InputState::apply(const InputEvent& e) {
  using T = InputEvent::Type;
  switch (e.type) {
    case T::KeyDown:
      // Only a change from released to held makes an edge, so repeated key-downs add none. A press
      // and release within one frame leaves both edges set and the key not held.
      if (!held_[index(e.key)]) down_[index(e.key)] = true;
      held_[index(e.key)] = true;
      break;
    case T::KeyUp:
      if (held_[index(e.key)]) up_[index(e.key)] = true;
      held_[index(e.key)] = false;
      break;
    case T::MouseDown:
      if (!valid(e.button)) break;
      mousePosition_ = e.position;
      if (!mouseHeld_[static_cast<std::size_t>(e.button)]) mouseDown_[static_cast<std::size_t>(e.button)] = true;
      mouseHeld_[static_cast<std::size_t>(e.button)] = true;
      break;
    case T::MouseUp:
      if (!valid(e.button)) break;
      mousePosition_ = e.position;
      if (mouseHeld_[static_cast<std::size_t>(e.button)]) mouseUp_[static_cast<std::size_t>(e.button)] = true;
      mouseHeld_[static_cast<std::size_t>(e.button)] = false;
      break;
    case T::MouseMove:
      mousePosition_ = e.position;
      break;
    case T::TouchBegan: {
      Touch* t = findTouch(e.fingerId);
      // A second begin for a known finger restarts its entry, keeping finger ids unique in the
      // list.
      if (!t) {
        touches_.push_back(Touch{e.fingerId, e.position, Vec2{0.0f}, TouchPhase::Began});
      } else {
        t->position = e.position;
        t->phase = TouchPhase::Began;
      }
      break;
    }
    case T::TouchMoved:
      if (Touch* t = findTouch(e.fingerId)) {
        // Summed because several moves may arrive in a frame: x going 10, 14, 20 gives 4 + 6 = 10.
        t->deltaPosition += e.position - t->position;
        t->position = e.position;
        // A touch that begins and moves in the same frame stays Began, so its start is not hidden.
        if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
      }
      break;
    case T::TouchEnded:
    case T::TouchCanceled:
      if (Touch* t = findTouch(e.fingerId)) {
        t->deltaPosition += e.position - t->position;
        t->position = e.position;
        t->phase = e.type == T::TouchEnded ? TouchPhase::Ended : TouchPhase::Canceled;
      }
      break;
    case T::AxisHorizontal:
      analogHorizontal_ = std::clamp(e.value, -1.0f, 1.0f);
      break;
    case T::Acceleration:
      acceleration_ = e.vector;
      break;
    case T::Focus:
    case T::Pause:
    case T::Quit:
      break;  // handled by the frame loop
  }
}

void InputState::finishFrame() {
  float keys = 0.0f;
  if (getKey(Key::D) || getKey(Key::Right)) keys += 1.0f;
  if (getKey(Key::A) || getKey(Key::Left)) keys -= 1.0f;
  // Opposite keys cancel, and the stick adds to what is left: A with analog 0.25 gives -0.75, D
  // with 0.5 is clamped to 1.
  horizontal_ = std::clamp(keys + analogHorizontal_, -1.0f, 1.0f);
}

bool InputState::anyKeyDown() const {
  return std::any_of(down_.begin(), down_.end(), [](bool b) { return b; }) ||
         std::any_of(mouseDown_.begin(), mouseDown_.end(), [](bool b) { return b; });
}

float InputState::getAxis(std::string_view name) const { return name == "Horizontal" ? horizontal_ : 0.0f; }

// Also resets the touch and accelerometer support flags to false, so they must be set again
// afterwards.
void InputState::clear() { *this = InputState{}; }

}  // namespace eng
