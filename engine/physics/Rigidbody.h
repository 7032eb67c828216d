#pragma once
// A body that gives its object's colliders motion.
//  - Static: never moves (the same as having no body).
//  - Dynamic (the ball): gravity, velocity, spin, drag; bounces off what it touches.
//  - Driven (players): code moves the object every step; never pushed by impulses, but it
//    reports contacts, and overlapping driven bodies are eased apart on the ground plane.
// Colliders on the object or below it belong to the nearest body above them.
#include <cstdint>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace eng {

class PhysicsWorld;

enum class BodyKind : std::uint8_t { Static, Dynamic, Driven };

class Rigidbody : public Component {
 public:
  // The spin used to turn the body is capped here (rad/s); the stored angular velocity is
  // kept as set, and spin never enters contact handling.
  static constexpr float kDefaultMaxAngularSpeed = 25.0f;

  BodyKind kind = BodyKind::Dynamic;
  bool useGravity = true;
  float mass = 1.0f;
  float drag = 0.0f;          // linear, per second
  float angularDrag = 0.05f;  // per second
  float maxAngularSpeed = kDefaultMaxAngularSpeed;

  Vec3 velocity() const { return Vec3{velocity_}; }
  void setVelocity(const Vec3& v) { velocity_ = glm::dvec3{v}; }
  Vec3 angularVelocity() const { return angularVelocity_; }
  void setAngularVelocity(const Vec3& w) { angularVelocity_ = w; }

  Vec3 position() const;
  // Teleports: the body continues from here with its current velocity.
  void setPosition(const Vec3& p);
  Quat rotation() const;
  void setRotation(const Quat& q);

  bool isDynamic() const { return kind == BodyKind::Dynamic; }
  bool isDriven() const { return kind == BodyKind::Driven; }
  // Velocity as the contact code sees it: the dynamic body's own, a driven body's motion
  // over the last step, zero for a static one.
  Vec3 pointVelocity() const;

 protected:
  void onEnable() final;
  void onDisable() final;

 private:
  friend class PhysicsWorld;
  // --- used by the world ---
  void integrate(double dt, const glm::dvec3& gravity);
  void syncFromTransform();
  void writeTransform();
  void measureDrivenMotion(float dt);
  void endStep();

  PhysicsWorld* world_ = nullptr;
  // Kept in double between steps so a free flight stays on its exact parabola; re-read
  // whenever code moved the object itself.
  glm::dvec3 position_{0.0};
  glm::dvec3 velocity_{0.0};
  Vec3 angularVelocity_{0.0f};
  Vec3 writtenPosition_{0.0f};
  bool positionValid_ = false;
  Vec3 lastStepPosition_{0.0f};
  Vec3 drivenVelocity_{0.0f};
  bool hasLastStep_ = false;
};

}  // namespace eng
