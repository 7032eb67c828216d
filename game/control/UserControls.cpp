/*
 * Answers the user states' questions about input by asking the playing screen, the keyboard and
 * the running lesson. Presses and lesson flags are cleared by the question, so each is reported
 * once and only the first asker gets it.
 */
#include "game/control/UserControls.h"

#include <array>

#include "engine/input/Input.h"
#include "game/match/Stadium.h"
#include "game/match/hooks/MatchHooks.h"

namespace game {

namespace {

struct MoveInputs {
  PlayingButton button;
  eng::Key key;
};

// Indexed by the value of UserMove, so the rows must stay in the order of the enum.
constexpr std::array<MoveInputs, USER_MOVE_COUNT> kMoveInputs = std::to_array<MoveInputs>({
    {PlayingButton::JUKE_LEFT, eng::Key::Q},
    {PlayingButton::JUKE_RIGHT, eng::Key::E},
    {PlayingButton::SPIN_LEFT, eng::Key::Z},
    {PlayingButton::SPIN_RIGHT, eng::Key::C},
    {PlayingButton::TACKLE, eng::Key::Space},
});

const MoveInputs& inputsOf(UserMove move) { return kMoveInputs[static_cast<std::size_t>(move)]; }

bool* lessonFlag(TutorialUserCommands& c, UserMove move) {
  switch (move) {
    case UserMove::JUKE_LEFT: return &c.isJukeLeft;
    case UserMove::JUKE_RIGHT: return &c.isJukeRight;
    case UserMove::SPIN_LEFT: return &c.isSpinLeft;
    case UserMove::SPIN_RIGHT: return &c.isSpinRight;
    case UserMove::TACKLE: return &c.isTackle;
  }
  // Reached only by a value outside the enum; takeLessonMove then answers false.
  return nullptr;
}

bool takeFlag(bool& flag) {
  const bool was = flag;
  flag = false;
  return was;
}

}  // namespace

namespace UserControls {

TutorialUserCommands* lesson() {
  Stadium* stadium = Stadium::instance;
  TutorialListener* tutorial = stadium ? stadium->tutorial : nullptr;
  // Having a listener is not enough: the commands count only while its lesson is running.
  return tutorial && tutorial->isTutorialRunning() ? &tutorial->userCommands : nullptr;
}

bool isSprintHeld() {
  // During a lesson the button and the key are not consulted at all.
  if (const TutorialUserCommands* c = lesson()) return c->isSpeedUp;
  return MatchHooks::playingScreen().isHeld(PlayingButton::SPEED_UP) || eng::Input::getKey(SPRINT_KEY);
}

bool takePress(UserMove move) {
  const MoveInputs& in = inputsOf(move);
  // The button is asked first, so its press is consumed even when the key went down in the same
  // frame.
  return MatchHooks::playingScreen().takePress(in.button) || eng::Input::getKeyDown(in.key);
}

eng::Key keyOf(UserMove move) { return inputsOf(move).key; }

bool takeLessonMove(UserMove move) {
  TutorialUserCommands* c = lesson();
  bool* flag = c ? lessonFlag(*c, move) : nullptr;
  return flag && takeFlag(*flag);
}

bool takeLessonJukeClick(bool right) {
  TutorialUserCommands* c = lesson();
  return c && takeFlag(right ? c->isJukeRightClick : c->isJukeLeftClick);
}

}  // namespace UserControls

}  // namespace game
