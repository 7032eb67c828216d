#pragma once
// Read access to the current frame's input state for game code.
#include "engine/input/InputState.h"

namespace eng {

class Input {
 public:
  static const InputState& state();
  static bool getKey(Key k) { return state().getKey(k); }
  static bool getKeyDown(Key k) { return state().getKeyDown(k); }
  static bool getKeyUp(Key k) { return state().getKeyUp(k); }
  static bool getMouseButton(int b) { return state().getMouseButton(b); }
  static bool getMouseButtonDown(int b) { return state().getMouseButtonDown(b); }
  static bool getMouseButtonUp(int b) { return state().getMouseButtonUp(b); }
  static Vec2 mousePosition() { return state().mousePosition(); }
  static int touchCount() { return state().touchCount(); }
  static const Touch& getTouch(int i) { return state().getTouch(i); }
  static float getAxis(std::string_view name) { return state().getAxis(name); }
  static Vec3 acceleration() { return state().acceleration(); }
  static bool touchSupported() { return state().touchSupported(); }
  static bool accelerometerSupported() { return state().accelerometerSupported(); }

  // The frame loop points this at its state; with none bound an empty state is read.
  static void bind(const InputState* state);
};

}  // namespace eng
