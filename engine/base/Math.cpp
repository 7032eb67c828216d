/*
 * Converts between Euler angles and quaternions and supplies tolerant vector and angle helpers.
 * Degrees are the unit at the interface, radians inside. Near-zero lengths get a fixed answer
 * instead of a division, so callers need not test for them first.
 */
#include "engine/base/Math.h"

#include <cmath>

namespace eng {

Quat fromEuler(const Vec3& e) {
  const Quat qx = glm::angleAxis(e.x * kDeg2Rad, kRight);
  const Quat qy = glm::angleAxis(e.y * kDeg2Rad, kUp);
  const Quat qz = glm::angleAxis(e.z * kDeg2Rad, kForward);
  // The rightmost factor acts first. toEuler reads its matrix entries for exactly this order, so
  // the two must change together.
  return glm::normalize(qy * qx * qz);
}

namespace {
float wrapDegrees(float d) {
  float r = std::fmod(d, 360.0f);
  if (r < 0.0f) r += 360.0f;
  // A tiny negative remainder plus 360 can round to exactly 360, which must become 0.
  if (r >= 360.0f) r -= 360.0f;
  return r;
}
}  // namespace

Vec3 toEuler(const Quat& q) {
  // R = Ry * Rx * Rz; its third row, third column entries give pitch directly.
  const Mat3 m = glm::mat3_cast(glm::normalize(q));
  // glm matrices are column-major: m[col][row].
  const float sinPitch = -m[2][1];
  float pitch, yaw, roll;
  // Beyond about 89.7 degrees of pitch, the entries used for yaw and roll are both scaled by a
  // cosine near zero and carry too little precision.
  if (std::fabs(sinPitch) > 0.99999f) {
    // Gimbal lock: fold roll into yaw.
    pitch = std::copysign(kPi / 2.0f, sinPitch);
    yaw = std::atan2(-m[0][2], m[0][0]);
    roll = 0.0f;
  } else {
    // asin gives -90 to 90, so a pitch of -30 comes back as 330 after wrapping.
    pitch = std::asin(sinPitch);
    yaw = std::atan2(m[2][0], m[2][2]);
    roll = std::atan2(m[0][1], m[1][1]);
  }
  return {wrapDegrees(pitch * kRad2Deg), wrapDegrees(yaw * kRad2Deg), wrapDegrees(roll * kRad2Deg)};
}

Quat lookRotation(const Vec3& forward, const Vec3& up) {
  const Vec3 f = safeNormalize(forward);
  if (f == Vec3{0.0f}) return kIdentity;
  Vec3 r = glm::cross(up, f);
  if (glm::dot(r, r) < 1e-12f) {
    // Looking straight along `up`: pick any perpendicular right.
    r = glm::cross(std::fabs(f.x) < 0.9f ? kRight : kForward, f);
    // The second cross product leaves the part of the chosen axis perpendicular to f: looking
    // straight up gives +x as right.
    r = glm::cross(f, r);
  }
  r = glm::normalize(r);
  const Vec3 u = glm::cross(f, r);
  return glm::normalize(glm::quat_cast(Mat3{r, u, f}));
}

float angleBetween(const Vec3& a, const Vec3& b) {
  const float denom = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
  if (denom < 1e-15f) return 0.0f;
  float c = glm::dot(a, b) / denom;
  // Rounding can push the cosine just past 1, where acos returns NaN.
  c = c < -1.0f ? -1.0f : (c > 1.0f ? 1.0f : c);
  return std::acos(c) * kRad2Deg;
}

Vec3 safeNormalize(const Vec3& v) {
  const float len = glm::length(v);
  return len > 1e-5f ? v / len : Vec3{0.0f};
}

Vec2 safeNormalize(const Vec2& v) {
  const float len = glm::length(v);
  return len > 1e-5f ? v / len : Vec2{0.0f};
}

float deltaAngle(float current, float target) {
  // fmod keeps the sign of the difference: from 350 to 10 it gives -340, and adding 360 makes the
  // turn +20.
  float d = std::fmod(target - current, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d <= -180.0f) d += 360.0f;
  return d;
}

float moveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxDelta) {
  const Vec3 d = target - current;
  const float len = glm::length(d);
  if (len <= maxDelta || len < 1e-9f) return target;
  return current + d / len * maxDelta;
}

}  // namespace eng
