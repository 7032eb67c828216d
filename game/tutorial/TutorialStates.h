#pragma once
// The steps of the lesson, in their fixed order: welcome, snap, run, steer, the three moves,
// pass, kick, no punting, tackle, the end and the hand-over. Each is the one object of its
// class. A step that changes the screen to itself behind the curtain hears the curtain's
// midpoint (HALF: it sets its scene up) and its end (EXIT: the panel slides in). What a step
// has seen so far lives on the tutorial (Tutorial::step), started afresh by every step.
#include <string_view>

#include "game/core/State.h"

namespace game {

class Tutorial;

// The step's name ("Welcome", "Snap" ... "Destory"); empty for anything else.
std::string_view tutorialStepName(const State<Tutorial>* step);

// Runs beside every step and does nothing.
class GlobalTutorialState : public SingletonState<GlobalTutorialState, Tutorial> {};

class TutorialWelcomeState : public SingletonState<TutorialWelcomeState, Tutorial> {
 public:
  void enter(Tutorial& t) override;
  void update(Tutorial& t, float deltaTime) override;
  void onMessage(Tutorial& t, const Telegram& telegram) override;
};

class TutorialSnapState : public SingletonState<TutorialSnapState, Tutorial> {
 public:
  void enter(Tutorial& t) override;
  void update(Tutorial& t, float deltaTime) override;
  void onMessage(Tutorial& t, const Telegram& telegram) override;
};

class TutorialRunState : public SingletonState<TutorialRunState, Tutorial> {
 public:
  void enter(Tutorial& t) override;
  void update(Tutorial& t, float deltaTime) override;
  void onMessage(Tutorial& t, const Telegram& telegram) override;
};

class TutorialRunSteerState : public SingletonState<TutorialRunSteerState, Tutorial> {
 public:
  // Sideways tilt (g), or the axis standing in for it, that counts as tilting that way.
  static constexpr float TILT_THRESHOLD = 0.15f;
  static constexpr float STEER_DONE_DELAY = 0.5f;

  void enter(Tutorial& t) override;
  void exit(Tutorial& t) override;
  void update(Tutorial& t, float deltaTime) override;
};

class TutorialActionState : public SingletonState<TutorialActionState, Tutorial> {
 public:
  void onMessage(Tutorial& t, const Telegram& telegram) override;
};

class TutorialActionSpinState : public SingletonState<TutorialActionSpinState, Tutorial> {
 public:
  void enter(Tutorial& t) override;
  void exit(Tutorial& t) override;
  void update(Tutorial& t, float deltaTime) override;
};

class TutorialActionJukeState : public SingletonState<TutorialActionJukeState, Tutorial> {
 public:
  void enter(Tutorial& t) override;
  void exit(Tutorial& t) override;
  void update(Tutorial& t, float deltaTime) override;
};

class TutorialActionSpeedUpState : public SingletonState<TutorialActionSpeedUpState, Tutorial> {
 public:
  void enter(Tutorial& t) override;
  void exit(Tutorial& t) override;
  void update(Tutorial& t, float deltaTime) override;
};

class TutorialPassState : public SingletonState<TutorialPassState, Tutorial> {
 public:
  void enter(Tutorial& t) override;
  void onMessage(Tutorial& t, const Telegram& telegram) override;
};

class TutorialPassGreatState : public SingletonState<TutorialPassGreatState, Tutorial> {
 public:
  void enter(Tutorial& t) override;
  void update(Tutorial& t, float deltaTime) override;
  void onMessage(Tutorial& t, const Telegram& telegram) override;
};

class TutorialKickState : public SingletonState<TutorialKickState, Tutorial> {
 public:
  void enter(Tutorial& t) override;
  void update(Tutorial& t, float deltaTime) override;
  void onMessage(Tutorial& t, const Telegram& telegram) override;
};

class TutorialKickGoodState : public SingletonState<TutorialKickGoodState, Tutorial> {
 public:
  void enter(Tutorial& t) override;
  void update(Tutorial& t, float deltaTime) override;
  void onMessage(Tutorial& t, const Telegram& telegram) override;
};

class TutorialNoPuntState : public SingletonState<TutorialNoPuntState, Tutorial> {
 public:
  void enter(Tutorial& t) override;
  void update(Tutorial& t, float deltaTime) override;
  void onMessage(Tutorial& t, const Telegram& telegram) override;
};

class TutorialTacklePrepareState : public SingletonState<TutorialTacklePrepareState, Tutorial> {
 public:
  // The user's player this close to the quarterback (metres) stops for the lesson.
  static constexpr float TACKLE_DISTANCE = 4.0f;

  void enter(Tutorial& t) override;
  void update(Tutorial& t, float deltaTime) override;
  void onMessage(Tutorial& t, const Telegram& telegram) override;
};

class TutorialTackleState : public SingletonState<TutorialTackleState, Tutorial> {
 public:
  // Both run at this speed (m/s) again once the dive is asked for.
  static constexpr float UNFREEZE_SPEED = 5.0f;
  // After the dive is asked for: the quarterback falls, and the lesson moves on.
  static constexpr float TRIP_DELAY = 0.2f;
  static constexpr float END_DELAY = 2.0f;

  void enter(Tutorial& t) override;
  void update(Tutorial& t, float deltaTime) override;
};

class TutorialEndState : public SingletonState<TutorialEndState, Tutorial> {
 public:
  void enter(Tutorial& t) override;
  void update(Tutorial& t, float deltaTime) override;
  void onMessage(Tutorial& t, const Telegram& telegram) override;
};

class TutorialDestoryState : public SingletonState<TutorialDestoryState, Tutorial> {
 public:
  void onMessage(Tutorial& t, const Telegram& telegram) override;
};

}  // namespace game
