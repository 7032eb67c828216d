/*
 * Merges both tilt sources into one signed steering sample.
 */
#include "game/control/SteeringTilt.h"

#include "engine/input/Input.h"

namespace game {

float steeringTiltSample() { return -eng::Input::acceleration().x - eng::Input::getAxis("Horizontal"); }

}  // namespace game
