#pragma once
// The match screens as the match states see them: which one is up, the change to another,
// and what the person chose on them (one-shot: a choice is reported once). The default shows
// nothing and reports no choice, so a match without screens waits where a screen would ask.
#include <cstdint>
#include <optional>

#include "engine/base/Math.h"
#include "engine/base/Rect.h"

namespace game {

enum class MatchScreen : std::int32_t {
  NONE = -1,
  GUESS_COIN = 0,
  PREPARE,
  SET_FORMATION,
  SNAP,
  PLAYING,
  END_DOWN,
  PAUSE,
  HALFTIME,
  GAME_OVER,
};
inline constexpr int MATCH_SCREEN_COUNT = 9;
static_assert(static_cast<int>(MatchScreen::GAME_OVER) + 1 == MATCH_SCREEN_COUNT);

// How the screen changes: at once, or behind the fading curtain.
enum class ScreenChange : std::int32_t { AT_ONCE = -1, FADE = 0 };

// The buttons of the match screens, by screen.
enum class MatchButton : std::int32_t {
  COIN_HELMET = 0,
  COIN_FOOTBALL,
  COIN_KICK,
  COIN_RECEIVE,
  COIN_NEXT,
  PREPARE_PLAY,
  FORMATION_RUN,
  FORMATION_PASS,
  FORMATION_KICK,
  SNAP_CHANGE_LEFT,
  SNAP_CHANGE_RIGHT,
  PLAYING_PAUSE,
  PLAYING_SLOW_MOTION,
  PAUSE_RESUME,
  PAUSE_RESTART,
  PAUSE_MENU,
  HALFTIME_RESUME,
  GAME_OVER_RESTART,
  GAME_OVER_MENU,
  GAME_OVER_NEXT,
  GAME_OVER_OK,
};
inline constexpr int MATCH_BUTTON_COUNT = 21;
static_assert(static_cast<int>(MatchButton::GAME_OVER_OK) + 1 == MATCH_BUTTON_COUNT);

// Which action buttons the playing screen offers.
enum class OperationType : std::int32_t { NULL_TYPE = 0, RUN_OFFENSIVE = 1, RUN_DEFENSIVE = 2, PASS = 3 };

class MatchScreensHook {
 public:
  virtual ~MatchScreensHook() = default;
  // The first screen of the match, revealed from behind the closed curtain.
  virtual void initUI(MatchScreen /*screen*/) {}
  virtual void changeUI(MatchScreen /*screen*/, ScreenChange /*change*/) {}
  // Back to the screen before the current one, the way the last change went.
  virtual void backToPreUI() {}
  virtual MatchScreen currentScreen() const { return MatchScreen::NONE; }
  // The screen exists and is up.
  virtual bool isShowing(MatchScreen /*screen*/) const { return false; }
  // The button was pressed since the last ask (the ask consumes it).
  virtual bool takeClick(MatchButton /*button*/) { return false; }
  // Where a visible button is, in pixels (origin bottom left); nothing when it is not shown.
  virtual std::optional<eng::Rect> buttonRect(MatchButton /*button*/) const { return std::nullopt; }
  // The prepare screen's tap to continue (consumed).
  virtual bool takeTouchContinue() { return false; }
  // A press at this point (fractions of the screen) may snap: it is not on the snap screen's
  // own controls.
  virtual bool isInputRect(const eng::Vec2& /*fraction*/) const { return true; }
  // The screen will not be shown again this match: its creator may go.
  virtual void releaseScreen(MatchScreen /*screen*/) {}
  // The coin toss starts anew (a championship match without a toss to resume).
  virtual void resetCoinToss() {}
  virtual void setPlayingOperation(OperationType /*type*/) {}
  virtual void enablePlayingButtons() {}
  virtual void hideSlowMotionButton() {}
  // The game-over screen's championship dialog: index of its text, or none.
  virtual void setGameOverDialog(std::optional<int> /*describeIndex*/) {}
  virtual bool isGameOverDialogShowing() const { return false; }
  // The game-over screen starts counting the coins up from 0.
  virtual void startRewardCount() {}
};

}  // namespace game
