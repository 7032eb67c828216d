#pragma once
// One frame's input: what is held, what went down or up this frame, touches, the
// "Horizontal" axis and the accelerometer.
#include <array>
#include <string_view>
#include <vector>

#include "engine/input/InputTypes.h"

namespace eng {

class InputState {
 public:
  // Starts a frame: clears the one-frame edges and ages the touches.
  void beginFrame();
  void apply(const InputEvent& e);
  // Derives the axis from the keys and the analog value once all events are in.
  void finishFrame();

  bool getKey(Key k) const { return held_[index(k)]; }
  bool getKeyDown(Key k) const { return down_[index(k)]; }
  bool getKeyUp(Key k) const { return up_[index(k)]; }
  bool anyKeyDown() const;

  bool getMouseButton(int b) const { return valid(b) && mouseHeld_[static_cast<std::size_t>(b)]; }
  bool getMouseButtonDown(int b) const { return valid(b) && mouseDown_[static_cast<std::size_t>(b)]; }
  bool getMouseButtonUp(int b) const { return valid(b) && mouseUp_[static_cast<std::size_t>(b)]; }
  Vec2 mousePosition() const { return mousePosition_; }

  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& getTouch(int i) const { return touches_[static_cast<std::size_t>(i)]; }
  const std::vector<Touch>& touches() const { return touches_; }

  // "Horizontal" is the only named axis: keys A/D and left/right plus the analog value,
  // clamped to -1..1. Unknown names read 0.
  float getAxis(std::string_view name) const;
  float horizontal() const { return horizontal_; }
  Vec3 acceleration() const { return acceleration_; }

  bool touchSupported() const { return touchSupported_; }
  void setTouchSupported(bool v) { touchSupported_ = v; }
  // Whether the acceleration comes from a real tilt sensor; without one the game steers by
  // the "Horizontal" axis.
  bool accelerometerSupported() const { return accelerometerSupported_; }
  void setAccelerometerSupported(bool v) { accelerometerSupported_ = v; }

  void clear();

 private:
  static std::size_t index(Key k) { return static_cast<std::size_t>(k); }
  static bool valid(int b) { return b >= 0 && b < 3; }
  Touch* findTouch(int finger);

  static constexpr std::size_t kKeys = static_cast<std::size_t>(Key::Count);
  std::array<bool, kKeys> held_{};
  std::array<bool, kKeys> down_{};
  std::array<bool, kKeys> up_{};
  std::array<bool, 3> mouseHeld_{};
  std::array<bool, 3> mouseDown_{};
  std::array<bool, 3> mouseUp_{};
  Vec2 mousePosition_{0.0f};
  std::vector<Touch> touches_;
  float analogHorizontal_ = 0.0f;
  float horizontal_ = 0.0f;
  Vec3 acceleration_{0.0f, 0.0f, -1.0f};  // lying flat, screen up
  bool touchSupported_ = false;
  bool accelerometerSupported_ = false;
};

// A source of input events besides the backend: a scripted timeline for tests, a recorded
// stream for replays, or an autopilot that plays the user's side through the real input path.
class InputProvider {
 public:
  virtual ~InputProvider() = default;
  // Appends the events of frame `frame` (counted from 1).
  virtual void provide(std::uint64_t frame, double realTime, std::vector<InputEvent>& out) = 0;
};

}  // namespace eng
