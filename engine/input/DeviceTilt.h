#pragma once
// A phone's tilt as the engine's accelerometer: the direction of gravity in g along the axes
// of the screen as the player holds it (x towards its right edge, y towards its top edge,
// z out of it), so a phone lying flat with the screen up reads (0, 0, -1).
//
// Browsers report readings in the device's own axes (those of its natural orientation) and
// the screen's rotation from there separately. Some devices give only orientation angles,
// and some (desktops) send events with nothing in them, so DeviceTilt also tells whether
// there is a tilt sensor at all: a real reading within a second of starting to listen.
#include <optional>

#include "engine/base/Math.h"

namespace eng {

// Gravity in g, device axes, from a reading that includes gravity: m/s² of specific force,
// +9.81 along z when the screen faces up.
Vec3 gravityFromMotion(const Vec3& accelerationIncludingGravity);
// Gravity in g, device axes, from orientation angles in degrees: beta about the device's x
// axis (front edge up), then gamma about its y axis (right edge down).
Vec3 gravityFromOrientation(float betaDegrees, float gammaDegrees);
// A vector in device axes expressed in the axes of a screen whose content is turned
// `angleDegrees` from the natural orientation (the browser's screen orientation angle:
// 0, 90, 180, 270, or -90 for 270).
Vec3 toScreenAxes(const Vec3& device, int angleDegrees);

class DeviceTilt {
 public:
  enum class Sensor { Waiting, Present, Missing };
  // How long to wait for a first real reading before the device counts as having no sensor.
  static constexpr double kWaitSeconds = 1.0;
  // Orientation angles stand in only while no motion reading has come for this long.
  static constexpr double kMotionStaleSeconds = 0.5;

  // Starts waiting for readings (again, after the user granted access to the sensors).
  void startWaiting(double now);
  // The user refused access: no readings will come.
  void denied();
  void motion(const Vec3& accelerationIncludingGravity, double now);
  void orientation(float alphaDegrees, float betaDegrees, float gammaDegrees, double now);
  void setScreenAngle(int degrees) { screenAngle_ = degrees; }
  // Ends a wait that saw no reading.
  void update(double now);

  Sensor sensor() const { return sensor_; }
  // The newest reading in screen axes, once: nothing when none came since the last take.
  std::optional<Vec3> takeReading();

 private:
  void gotReading(double now);

  Sensor sensor_ = Sensor::Waiting;
  double waitStart_ = 0.0;
  double lastMotion_ = -1e9;
  Vec3 gravity_{0.0f, 0.0f, -1.0f};  // device axes
  bool fresh_ = false;
  int screenAngle_ = 0;
};

}  // namespace eng
