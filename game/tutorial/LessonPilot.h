#pragma once
// What a person does for the lesson's step in front of him: tap the panel away, tilt one
// way and then the other, press the button that lights up, flick the ball. The autopilot
// turns it into input, so a lesson played by it goes through the real input path.
#include "engine/base/Math.h"

namespace game {

class Tutorial;

struct LessonMove {
  enum class Kind { NONE, TAP, FLICK };
  Kind kind = Kind::NONE;
  eng::Vec2 at{0.0f};  // where to tap, pixels (origin bottom left)
  // The steering held now, as the "Horizontal" axis gives it (-1 .. 1).
  float tilt = 0.0f;
};

namespace LessonPilot {

LessonMove next(const Tutorial& t);

}  // namespace LessonPilot

}  // namespace game
