#pragma once
// Where the user's states read what the person asks for: the playing screen's buttons and
// the keys, or while a lesson runs, the tutorial's commands besides them. The keyboard
// (and the gamepad, whose buttons press the same keys): W sprints, Q and E juke, Z and C
// spin, space dives. The playing screen's buttons take the same keys.
#include "engine/input/InputTypes.h"

namespace game {

struct TutorialUserCommands;

enum class UserMove : int { JUKE_LEFT = 0, JUKE_RIGHT, SPIN_LEFT, SPIN_RIGHT, TACKLE };
inline constexpr int USER_MOVE_COUNT = 5;
static_assert(static_cast<int>(UserMove::TACKLE) + 1 == USER_MOVE_COUNT);

namespace UserControls {

// The running lesson's commands, or null outside the tutorial.
TutorialUserCommands* lesson();
inline bool isInTutorial() { return lesson() != nullptr; }

// Sprint held this frame: the lesson's sprint in the tutorial, else the sprint button or W.
bool isSprintHeld();
// The move's screen button was pressed or its key went down this frame; a button press is
// consumed by the ask.
bool takePress(UserMove move);
// The lesson asked for the move (cleared by the ask); false outside the tutorial.
bool takeLessonMove(UserMove move);
// The lesson's own juke buttons, clicked while the quarterback stands ready (cleared).
bool takeLessonJukeClick(bool right);
// The key that asks for the move.
eng::Key keyOf(UserMove move);
inline constexpr eng::Key SPRINT_KEY = eng::Key::W;

}  // namespace UserControls

}  // namespace game
