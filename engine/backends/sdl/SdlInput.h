#pragma once
// SDL events as the engine's input events: mouse button 0 stands in for the finger (left
// button), keys keep their meaning, gamepad buttons press the same keys as the keyboard,
// the left stick drives the "Horizontal" axis, touches become touches, window focus
// reaches the focus callbacks. Pixels have their origin at the bottom left.
#include <SDL2/SDL.h>

#include <array>
#include <vector>

#include "engine/input/InputTypes.h"
#include "engine/input/StickFlick.h"

namespace eng::sdl {

struct SurfaceSize {
  int windowWidth = 800;   // SDL's window coordinates
  int windowHeight = 480;
  int pixelWidth = 800;    // the drawable
  int pixelHeight = 480;
};

Key keyFromSdl(SDL_Keycode key);
// The key a gamepad button presses (Unknown: none).
Key keyFromGamepadButton(Uint8 button);
// A stick value in -32768..32767 as -1..1 with a dead zone around the centre.
float stickValue(Sint16 raw);
// Window coordinates to engine pixels (origin bottom left).
Vec2 toPixels(int x, int y, const SurfaceSize& size);

// Appends the engine events for one SDL event (none for events it does not concern).
void translateEvent(const SDL_Event& e, const SurfaceSize& size, std::vector<InputEvent>& out);

// What a gamepad's events do not say by themselves: the analog triggers press their keys
// once pulled (with some play), the right stick flicks once a frame.
class PadAxes {
 public:
  // A controller axis event; trigger presses and releases are appended.
  void axis(Uint8 axis, Sint16 value, std::vector<InputEvent>& out);
  // After the frame's events: the right stick's flick.
  void endFrame(const SurfaceSize& size, std::vector<InputEvent>& out);
  // A pad was unplugged: what it held is let go.
  void release(std::vector<InputEvent>& out);

 private:
  std::array<bool, 2> triggers_{};
  Vec2 rightStick_{0.0f};
  StickFlick flick_;
};

}  // namespace eng::sdl
