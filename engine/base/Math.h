#pragma once
// Vector maths for the whole code base. The world frame is x right, y up, z forward;
// a positive yaw turns +z towards +x (a right turn seen from above).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

namespace eng {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

inline const Vec3 kForward{0.0f, 0.0f, 1.0f};
inline const Vec3 kRight{1.0f, 0.0f, 0.0f};
inline const Vec3 kUp{0.0f, 1.0f, 0.0f};
inline const Quat kIdentity{1.0f, 0.0f, 0.0f, 0.0f};

// Rotation from yaw (about y), pitch (about x) and roll (about z) in degrees:
// roll is applied first, then pitch, then yaw.
Quat fromEuler(const Vec3& pitchYawRollDegrees);
inline Quat fromEuler(float pitch, float yaw, float roll) { return fromEuler(Vec3{pitch, yaw, roll}); }
// The inverse of fromEuler; each angle in [0, 360).
Vec3 toEuler(const Quat& q);
// A rotation whose forward is `forward` and whose up leans towards `up`.
Quat lookRotation(const Vec3& forward, const Vec3& up = kUp);
// Unsigned angle in degrees between two vectors; 0 when either is (almost) zero.
float angleBetween(const Vec3& a, const Vec3& b);
// `v` scaled to unit length, or zero when it is (almost) zero.
Vec3 safeNormalize(const Vec3& v);
Vec2 safeNormalize(const Vec2& v);
float moveTowards(float current, float target, float maxDelta);
Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxDelta);
inline float clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
inline float lerp(float a, float b, float t) { return a + (b - a) * t; }
// The shortest signed turn from `current` to `target`, degrees in (-180, 180].
float deltaAngle(float current, float target);
// An angle moved from `current` towards `target` the short way by the fraction t.
inline float lerpAngle(float current, float target, float t) { return current + deltaAngle(current, target) * t; }

}  // namespace eng
