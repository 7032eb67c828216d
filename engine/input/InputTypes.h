/*
 * Defines the keys, touches and events that input sources and InputState share. A source builds an
 * InputEvent through one of the factories, and InputState::apply switches on its type and reads
 * just the fields that type uses. Focus, pause and quit travel the same way but leave the input
 * state unchanged.
 */
#pragma once
// The raw events a backend or a provider feeds into a frame's input state.
#include <cstdint>

#include "engine/base/Math.h"

namespace eng {

// The values index InputState's key arrays, which Count sizes, so Count must stay last. Unknown
// has a slot of its own at 0.
enum class Key : std::uint8_t {
  Unknown,
  Escape, Return, Space, Backspace, Tab, LeftShift, RightShift, LeftControl,
  Left, Right, Up, Down,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Count
};

// A touch still down turns Stationary at the start of each frame until an event changes it; Ended
// and Canceled ones are dropped then.
enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position{0.0f};       // pixels, origin at the bottom left
  Vec2 deltaPosition{0.0f};  // since the previous frame
  TouchPhase phase = TouchPhase::Began;
};

// One flat record serves every type, and fields a type does not use keep their defaults. The
// factories initialize by position, so type and key must remain the first two members.
struct InputEvent {
  enum class Type : std::uint8_t {
    KeyDown, KeyUp,
    MouseDown, MouseUp, MouseMove,
    TouchBegan, TouchMoved, TouchEnded, TouchCanceled,
    AxisHorizontal,   // analog stick or tilt stand-in, value in -1..1
    Acceleration,     // accelerometer in g
    Focus,            // value != 0: focused
    Pause,            // value != 0: paused
    Quit,
  };
  Type type = Type::KeyDown;
  Key key = Key::Unknown;
  int button = 0;     // mouse button
  int fingerId = 0;
  Vec2 position{0.0f};
  Vec3 vector{0.0f};  // acceleration
  float value = 0.0f;

  static InputEvent keyDown(Key k) { return {Type::KeyDown, k}; }
  static InputEvent keyUp(Key k) { return {Type::KeyUp, k}; }
  // InputState accepts buttons 0 to 2 and ignores the whole event, position included, for others.
  static InputEvent mouseDown(int b, Vec2 p) { InputEvent e{Type::MouseDown}; e.button = b; e.position = p; return e; }
  static InputEvent mouseUp(int b, Vec2 p) { InputEvent e{Type::MouseUp}; e.button = b; e.position = p; return e; }
  static InputEvent mouseMove(Vec2 p) { InputEvent e{Type::MouseMove}; e.position = p; return e; }
  // The type is not checked here; it is meant to be one of the four touch types.
  static InputEvent touch(Type t, int finger, Vec2 p) { InputEvent e{t}; e.fingerId = finger; e.position = p; return e; }
  // Stored as given; InputState::apply does the clamping.
  static InputEvent axis(float v) { InputEvent e{Type::AxisHorizontal}; e.value = v; return e; }
  static InputEvent acceleration(Vec3 g) { InputEvent e{Type::Acceleration}; e.vector = g; return e; }
  static InputEvent focus(bool f) { InputEvent e{Type::Focus}; e.value = f ? 1.0f : 0.0f; return e; }
  static InputEvent pause(bool p) { InputEvent e{Type::Pause}; e.value = p ? 1.0f : 0.0f; return e; }
  static InputEvent quit() { return {Type::Quit}; }
};

}  // namespace eng
