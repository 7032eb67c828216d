#pragma once
// A timeline of input events by frame number, for tests and scripted scenarios.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/input/InputState.h"

namespace eng {

class ScriptedInput : public InputProvider {
 public:
  // Frames count from 1 (the first frame the engine runs).
  ScriptedInput& at(std::uint64_t frame, const InputEvent& e);
  // Key held from `frame` for `holdFrames` frames.
  ScriptedInput& keyPress(std::uint64_t frame, Key key, std::uint64_t holdFrames = 1);
  // A touch (and the stand-in mouse click) down at `frame`, up `holdFrames` later.
  ScriptedInput& tap(std::uint64_t frame, Vec2 position, std::uint64_t holdFrames = 1, int finger = 0);
  ScriptedInput& mouseClick(std::uint64_t frame, Vec2 position, std::uint64_t holdFrames = 1);
  // A finger drawn from `from` to `to` over `frames` frames, then lifted.
  ScriptedInput& swipe(std::uint64_t frame, Vec2 from, Vec2 to, std::uint64_t frames, int finger = 0);
  ScriptedInput& axis(std::uint64_t frame, float value);
  ScriptedInput& acceleration(std::uint64_t frame, Vec3 g);

  void provide(std::uint64_t frame, double realTime, std::vector<InputEvent>& out) override;
  bool empty() const { return events_.empty(); }
  std::uint64_t lastFrame() const { return events_.empty() ? 0 : events_.rbegin()->first; }

 private:
  std::map<std::uint64_t, std::vector<InputEvent>> events_;
};

}  // namespace eng
