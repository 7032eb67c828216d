#pragma once
// Random input from a careless person, for runs that look for crashes and stuck screens:
// taps, drags and flicks anywhere on the screen (with touch and the stand-in mouse), keys
// and gamepad buttons held for a moment, the tilt and the stick swung about, the window
// losing and regaining focus, the app sent to the background and back, the back key
// pressed over and over, and the window resized. A share of the taps goes to places the
// runner names (the buttons on the screen), so the game moves on through its screens; the
// places that leave or stop what is going on (a pause button, a menu button) get few.
// The same seed and the same places give the same events.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/base/RandomStream.h"
#include "engine/input/InputState.h"

namespace eng {

class MonkeyInput : public InputProvider {
 public:
  enum class Act : std::uint8_t {
    AimedTap, Tap, Drag, Flick, Key, PadButton, Tilt, FocusLoss, AppPause, BackKeySpam, Resize, Count
  };
  static constexpr std::size_t ACT_COUNT = static_cast<std::size_t>(Act::Count);
  // The window sizes it switches between: landscape phones and windows, and a square and
  // an upright one, as a window dragged about or a phone turned gives them.
  static constexpr std::array<std::array<int, 2>, 7> SIZES{{
      {800, 480}, {1280, 720}, {2340, 1080}, {960, 540}, {640, 360}, {600, 600}, {480, 800}}};

  explicit MonkeyInput(std::uint64_t seed);

  // The places worth a tap now, in pixels (origin bottom left): those that move on, and those
  // that stop or leave; copied.
  void setTargets(std::span<const Rect> onward, std::span<const Rect> away = {});
  // The share of aimed taps that goes to the places that stop or leave.
  static constexpr float AWAY_SHARE = 0.1f;
  void provide(std::uint64_t frame, double realTime, std::vector<InputEvent>& out) override;

  // How many of each act it has begun.
  std::uint64_t count(Act act) const { return counts_[static_cast<std::size_t>(act)]; }
  std::uint64_t total() const;

 private:
  // What is under way: a finger down (moving towards `to`), a key held, a focus or pause
  // to be given back, the back key being hammered.
  struct Finger {
    Vec2 at{0.0f}, to{0.0f};
    int framesLeft = 0;
    int steps = 0;
  };
  Act choose();
  Vec2 anywhere();
  void begin(Act act, std::vector<InputEvent>& out);
  void press(Vec2 at, Vec2 to, int frames, std::vector<InputEvent>& out);
  void continueFinger(std::vector<InputEvent>& out);

  RandomStream random_;
  std::vector<Rect> onward_;
  std::vector<Rect> away_;
  std::optional<Finger> finger_;
  std::optional<Key> heldKey_;
  int keyFramesLeft_ = 0;
  int focusFramesLeft_ = 0;
  int pauseFramesLeft_ = 0;
  int spamFramesLeft_ = 0;
  std::array<std::uint64_t, ACT_COUNT> counts_{};
};

}  // namespace eng
