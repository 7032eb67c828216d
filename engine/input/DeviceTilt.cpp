#include "engine/input/DeviceTilt.h"

#include <cmath>

namespace eng {

namespace {
constexpr float kStandardGravity = 9.80665f;
// Below this a "reading" is an empty event, not a sensor: a phone at rest always feels 1 g.
constexpr float kEmptyMotion = 0.5f;  // m/s²
}  // namespace

Vec3 gravityFromMotion(const Vec3& a) { return -a / kStandardGravity; }

Vec3 gravityFromOrientation(float betaDegrees, float gammaDegrees) {
  // The world's down, (0, 0, -1), carried into the device's axes by undoing gamma, then beta.
  const float b = betaDegrees * kDeg2Rad, g = gammaDegrees * kDeg2Rad;
  return {std::cos(b) * std::sin(g), -std::sin(b), -std::cos(b) * std::cos(g)};
}

Vec3 toScreenAxes(const Vec3& d, int angleDegrees) {
  switch (((angleDegrees % 360) + 360) % 360) {
    case 90: return {-d.y, d.x, d.z};
    case 180: return {-d.x, -d.y, d.z};
    case 270: return {d.y, -d.x, d.z};
    default: return d;
  }
}

void DeviceTilt::startWaiting(double now) {
  if (sensor_ == Sensor::Present) return;
  sensor_ = Sensor::Waiting;
  waitStart_ = now;
}

void DeviceTilt::denied() {
  if (sensor_ != Sensor::Present) sensor_ = Sensor::Missing;
}

void DeviceTilt::gotReading(double) {
  sensor_ = Sensor::Present;
  fresh_ = true;
}

void DeviceTilt::motion(const Vec3& a, double now) {
  if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(a.z)) return;
  if (glm::length(a) < kEmptyMotion) return;
  gravity_ = gravityFromMotion(a);
  lastMotion_ = now;
  gotReading(now);
}

void DeviceTilt::orientation(float alpha, float beta, float gamma, double now) {
  if (!std::isfinite(beta) || !std::isfinite(gamma)) return;
  // All three exactly zero is an empty event; a real sensor never reads that.
  if (alpha == 0.0f && beta == 0.0f && gamma == 0.0f) return;
  if (now - lastMotion_ < kMotionStaleSeconds) return;
  gravity_ = gravityFromOrientation(beta, gamma);
  gotReading(now);
}

void DeviceTilt::update(double now) {
  if (sensor_ == Sensor::Waiting && now - waitStart_ >= kWaitSeconds) sensor_ = Sensor::Missing;
}

std::optional<Vec3> DeviceTilt::takeReading() {
  if (!fresh_) return std::nullopt;
  fresh_ = false;
  return toScreenAxes(gravity_, screenAngle_);
}

}  // namespace eng
