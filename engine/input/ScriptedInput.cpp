/*
 * Builds a timeline that maps a frame number to a list of events, then copies a frame's list out
 * when provide is asked for it. The scripting calls end in at, which appends, so events on the
 * same frame come out in the order they were added. They return the object itself so that calls
 * can be chained.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>

namespace eng {

ScriptedInput& ScriptedInput::at(std::uint64_t frame, const InputEvent& e) {
  events_[frame].push_back(e);
  return *this;
}

ScriptedInput& ScriptedInput::keyPress(std::uint64_t frame, Key key, std::uint64_t holdFrames) {
  at(frame, InputEvent::keyDown(key));
  // A hold of 0 counts as 1, so the release falls on a later frame than the press: frame 5 with
  // hold 0 gives down on 5, up on 6.
  return at(frame + std::max<std::uint64_t>(1, holdFrames), InputEvent::keyUp(key));
}

ScriptedInput& ScriptedInput::tap(std::uint64_t frame, Vec2 p, std::uint64_t holdFrames, int finger) {
  const std::uint64_t up = frame + std::max<std::uint64_t>(1, holdFrames);
  at(frame, InputEvent::touch(InputEvent::Type::TouchBegan, finger, p));
  at(up, InputEvent::touch(InputEvent::Type::TouchEnded, finger, p));
  // mouseClick clamps holdFrames the same way, so both releases share a frame.
  return mouseClick(frame, p, holdFrames);
}

ScriptedInput& ScriptedInput::mouseClick(std::uint64_t frame, Vec2 p, std::uint64_t holdFrames) {
  at(frame, InputEvent::mouseDown(0, p));
  return at(frame + std::max<std::uint64_t>(1, holdFrames), InputEvent::mouseUp(0, p));
}

ScriptedInput& ScriptedInput::swipe(std::uint64_t frame, Vec2 from, Vec2 to, std::uint64_t frames, int finger) {
  frames = std::max<std::uint64_t>(1, frames);
  at(frame, InputEvent::touch(InputEvent::Type::TouchBegan, finger, from));
  at(frame, InputEvent::mouseDown(0, from));
  // With frames = 4, t runs 0.25, 0.5, 0.75, 1, so the last move lands on the target and the lift
  // follows at frame + 5.
  for (std::uint64_t i = 1; i <= frames; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(frames);
    const Vec2 p = from + (to - from) * t;
    at(frame + i, InputEvent::touch(InputEvent::Type::TouchMoved, finger, p));
    at(frame + i, InputEvent::mouseMove(p));
  }
  at(frame + frames + 1, InputEvent::touch(InputEvent::Type::TouchEnded, finger, to));
  return at(frame + frames + 1, InputEvent::mouseUp(0, to));
}

ScriptedInput& ScriptedInput::axis(std::uint64_t frame, float value) { return at(frame, InputEvent::axis(value)); }

ScriptedInput& ScriptedInput::acceleration(std::uint64_t frame, Vec3 g) { return at(frame, InputEvent::acceleration(g)); }

void ScriptedInput::provide(std::uint64_t frame, double, std::vector<InputEvent>& out) {
  auto it = events_.find(frame);
  // Using find instead of indexing avoids creating empty entries, which would alter empty and
  // lastFrame.
  if (it == events_.end()) return;
  out.insert(out.end(), it->second.begin(), it->second.end());
}

}  // namespace eng
