#pragma once
// A press of the pointer laid out frame by frame, as a stand-in for a person makes it: down
// at the first point, on through the others a frame each, up at the last. It is at once
// touch 0 and mouse button 0, so it reaches whichever the game reads.
#include <array>
#include <cstddef>
#include <vector>

#include "engine/input/InputTypes.h"

namespace game {

class PointerStroke {
 public:
  static constexpr std::size_t MAX_POINTS = 12;

  bool isActive() const { return count_ > 0; }
  // Starts a stroke (the one running is dropped); points past MAX_POINTS are left out.
  void start(eng::Vec2 at);
  void add(eng::Vec2 to);
  // This frame's events of the stroke, if one is running.
  void provide(std::vector<eng::InputEvent>& out);

 private:
  std::array<eng::Vec2, MAX_POINTS> points_{};
  std::size_t count_ = 0;
  std::size_t next_ = 0;
};

}  // namespace game
