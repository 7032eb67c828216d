#pragma once
// The sideways tilt that steers, as the steering averages take it: minus the
// accelerometer's x in g (a landscape phone whose right edge dips reads positive x), plus
// minus the "Horizontal" axis, which stands in for tilting wherever there is no tilt sensor
// (keys or a stick on a desktop, the steering pads of a phone browser). Without a sensor the
// acceleration stays at rest, and with one nothing drives the axis, so they never add up.
namespace game {

// Negative when steering right: the averages divide by -0.3 g.
float steeringTiltSample();

}  // namespace game
