#pragma once
// What the lesson's panel says at each step, word for word, and beside it, off touch
// screens, what stands in for the finger and the tilt on a desktop: the mouse for taps and
// flicks, the steering keys for tilt, a key on each of the lesson's buttons.
#include <string_view>

#include "engine/input/InputTypes.h"

namespace game::TutorialTexts {

inline constexpr std::string_view WELCOME =
    "Welcome to Brimvale Football! \nThis is an exciting Six-man football. \nTap to continue.";
inline constexpr std::string_view SNAP = "Touch the screen to \nsnap the ball and start your play.";
inline constexpr std::string_view RUN = "Tilt device left/right to steer.";
inline constexpr std::string_view SPIN = "Touch the spin icon to \nperform an evasive spinning move.";
inline constexpr std::string_view JUKE = "Touch the juke icon to \ncomplete a feint.";
inline constexpr std::string_view SPEED_UP = "Touch the sprint icon to \nenable a short burst.";
inline constexpr std::string_view PASS =
    "Pass the ball to the receiver. \nFlick the ball to throw. \nAll six players are eligible to \nbe receivers in "
    "six-man football.";
inline constexpr std::string_view PASS_GREAT = "Great arm! Tap to continue.";
inline constexpr std::string_view KICK = "Kick the ball between the uprights. \nFlick the ball to kick.";
inline constexpr std::string_view KICK_GOOD = "Good kick! Tap to continue.";
inline constexpr std::string_view NO_PUNT =
    "Be prepared to kick a field \nor go for it on 4th down. \nThere's no punting \nin six-man football!";
inline constexpr std::string_view TACKLE =
    "Hit the TACKLE icon to \ntackle the ball carrier when \nyou are on the defensive side.";
inline constexpr std::string_view END = "Tutorial finished. \nYou are doing great!";

// The keys on the lesson's buttons: the ones that make these moves in a match.
inline constexpr eng::Key KEY_JUKE_LEFT = eng::Key::Q;
inline constexpr eng::Key KEY_JUKE_RIGHT = eng::Key::E;
inline constexpr eng::Key KEY_SPIN_LEFT = eng::Key::Z;
inline constexpr eng::Key KEY_SPIN_RIGHT = eng::Key::C;
inline constexpr eng::Key KEY_SPEED_UP = eng::Key::W;
inline constexpr eng::Key KEY_TACKLE = eng::Key::Space;

namespace Desktop {
inline constexpr std::string_view CLICK = "(Click, or press Space, to continue.)";
inline constexpr std::string_view SNAP = "(Click the field, or press Space, to snap.)";
inline constexpr std::string_view STEER = "(Hold A or D, or the arrow keys, to steer.)";
inline constexpr std::string_view SPIN = "(Press Z or C, or click a spin icon.)";
inline constexpr std::string_view JUKE = "(Press Q or E, or click a juke icon.)";
inline constexpr std::string_view SPEED_UP = "(Press W, or hold the sprint icon.)";
inline constexpr std::string_view FLICK = "(Drag the mouse up and let go to flick.)";
inline constexpr std::string_view TACKLE = "(Press Space, or click the TACKLE icon.)";
inline constexpr std::string_view NONE = "";
}  // namespace Desktop

}  // namespace game::TutorialTexts
