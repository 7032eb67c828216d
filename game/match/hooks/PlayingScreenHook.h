#pragma once
// The playing screen's action buttons as the user's player reads them. The default screen
// has no buttons: nothing is pressed or held.
#include <cstdint>

namespace game {

enum class PlayingButton : std::int32_t { JUKE_LEFT = 0, JUKE_RIGHT, SPIN_LEFT, SPIN_RIGHT, TACKLE, SPEED_UP };
inline constexpr int PLAYING_BUTTON_COUNT = 6;
static_assert(static_cast<int>(PlayingButton::SPEED_UP) + 1 == PLAYING_BUTTON_COUNT);

class PlayingScreenHook {
 public:
  virtual ~PlayingScreenHook() = default;
  // The button was pressed since the last ask; the ask consumes the press.
  virtual bool takePress(PlayingButton /*button*/) { return false; }
  // The button is held down now (the sprint button).
  virtual bool isHeld(PlayingButton /*button*/) const { return false; }
  // Pending presses of the juke, spin and tackle buttons are dropped.
  virtual void refreshButtonsState() {}
  // The user's player has taken control: the screen offers the buttons that suit the play.
  virtual void refreshOperation() {}
};

}  // namespace game
