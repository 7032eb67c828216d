#pragma once
// The browser's gamepads are polled, not evented: each frame's sample of every pad becomes
// key presses and releases where a button changed, and an axis event where the strongest
// left stick did.
#include <array>
#include <vector>

#include "engine/input/InputTypes.h"

namespace eng::web {

class GamepadEdges {
 public:
  static constexpr int kMaxPads = 4;
  static constexpr int kMaxButtons = 17;

  // One connected pad in the standard mapping: its buttons (by standard number) and the
  // raw left stick deflection.
  void sample(int pad, const bool* buttons, int buttonCount, float stickX, std::vector<InputEvent>& out);
  // A pad that is gone lets go of everything it held.
  void disconnect(int pad, std::vector<InputEvent>& out);

 private:
  void emitAxis(std::vector<InputEvent>& out);

  struct Pad {
    std::array<bool, kMaxButtons> held{};
    float stick = 0.0f;  // after the dead zone
  };
  std::array<Pad, kMaxPads> pads_{};
  float axis_ = 0.0f;
};

}  // namespace eng::web
