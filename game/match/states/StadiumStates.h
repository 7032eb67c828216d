#pragma once
// The match controller's states, from the coin toss to the return to the menu. Each is the
// one object of its class, shared by every stadium in it. They drive the screens through the
// match screens hook, the camera, the tips, the sounds and the host's views, and read the
// person's choices from the screens, the touch or mouse press and the back key.
//
// A normal cycle: set formation (the user's team has the ball) -> snap -> game on -> end of
// down -> set formation or snap; pauses from set formation, snap and game on; half time
// after quarter 2, game over after quarter 4, then back to the menu.
#include "game/control/Gesture.h"
#include "game/core/Regulator.h"
#include "game/core/State.h"

namespace game {

class Stadium;

class StadiumGuessCoinState : public SingletonState<StadiumGuessCoinState, Stadium> {
 public:
  void enter(Stadium& s) override;
  void update(Stadium& s, float deltaTime) override;
};

class StadiumPrepareState : public SingletonState<StadiumPrepareState, Stadium> {
 public:
  void enter(Stadium& s) override;
  void exit(Stadium& s) override;
  void update(Stadium& s, float deltaTime) override;
};

class StadiumSetFormationState : public SingletonState<StadiumSetFormationState, Stadium> {
 public:
  void enter(Stadium& s) override;
  void exit(Stadium& s) override;
  void update(Stadium& s, float deltaTime) override;
  void onMessage(Stadium& s, const Telegram& telegram) override;
};

class StadiumSnapState : public SingletonState<StadiumSnapState, Stadium> {
 public:
  // The line-up for the coming snap is built; re-entering after a pause must not rebuild it.
  static inline bool hasOnceDone = false;
  // Reads the flick that snaps the user's field goal or extra point (the kicker reads it too).
  Gesture gesture;
  // The snap has been called for this line-up (taps after it change nothing).
  bool hasSnapped = false;

  void enter(Stadium& s) override;
  void exit(Stadium& s) override;
  void update(Stadium& s, float deltaTime) override;
  void onMessage(Stadium& s, const Telegram& telegram) override;
  // Both teams take their formation and snap positions and move again (the lessons' line-ups
  // too).
  void rebuildLineUp(Stadium& s);

 private:
  void lineUp(Stadium& s);
  void snap(Stadium& s);
  bool snapTriggered(Stadium& s);
};

class StadiumGameOnState : public SingletonState<StadiumGameOnState, Stadium> {
 public:
  void enter(Stadium& s) override;
  void update(Stadium& s, float deltaTime) override;
  void onMessage(Stadium& s, const Telegram& telegram) override;
};

class StadiumEndDownState : public SingletonState<StadiumEndDownState, Stadium> {
 public:
  static constexpr float READY_TOUCH_WAIT = 2.0f;
  Regulator timeRegulator{READY_TOUCH_WAIT};
  bool isReadyTouch = false;

  void enter(Stadium& s) override;
  void exit(Stadium& s) override;
  void update(Stadium& s, float deltaTime) override;

 private:
  void nextPlay(Stadium& s);
};

class StadiumPauseState : public SingletonState<StadiumPauseState, Stadium> {
 public:
  void enter(Stadium& s) override;
  void exit(Stadium& s) override;
  void update(Stadium& s, float deltaTime) override;

  // From any state: the pause screen at once, sounds paused (a focus change in play).
  static void pauseNow(Stadium& s);
};

class StadiumHalftimeState : public SingletonState<StadiumHalftimeState, Stadium> {
 public:
  void enter(Stadium& s) override;
  void exit(Stadium& s) override;
  void update(Stadium& s, float deltaTime) override;
};

class StadiumGameOverState : public SingletonState<StadiumGameOverState, Stadium> {
 public:
  // The game-over screen has started counting the rewards.
  bool hasSetGameOver = false;

  void enter(Stadium& s) override;
  void exit(Stadium& s) override;
  void update(Stadium& s, float deltaTime) override;
  void onMessage(Stadium& s, const Telegram& telegram) override;

 private:
  void recordChampionshipMatch(Stadium& s);
};

class StadiumToMainMenuState : public SingletonState<StadiumToMainMenuState, Stadium> {
 public:
  void enter(Stadium& s) override;
};

}  // namespace game
