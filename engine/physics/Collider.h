#pragma once
// Base of every collider. An enabled collider on an active object takes part in the
// physics world; disabling it or deactivating its object takes it out at once (its
// contacts end without exit events, and coming back while overlapping is a new enter).
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

namespace eng {

class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
 public:
  bool isTrigger = false;
  PhysicsMaterial material;

  // The body that moves this collider (nearest above it), or null for a static collider.
  Rigidbody* attachedRigidbody() const { return body_; }
  // Moves with a dynamic or driven body.
  bool isMobile() const;
  // The shape in world space as of the last step or query; refreshWorldShape reads the
  // transform now.
  const WorldShape& worldShape() const { return shape_; }
  const Aabb& bounds() const { return bounds_; }
  void refreshWorldShape();
  bool inWorld() const { return world_ != nullptr; }

 protected:
  virtual void computeWorldShape(WorldShape& out) const = 0;
  void onEnable() final;
  void onDisable() final;

 private:
  friend class PhysicsWorld;
  PhysicsWorld* world_ = nullptr;
  Rigidbody* body_ = nullptr;
  WorldShape shape_;
  Aabb bounds_;
};

// Radius scale of a round shape under the object's scale: the largest axis. Read from the
// scales themselves, not the matrix, so turning a body never changes its size.
float largestAxisScale(const Transform& t);

}  // namespace eng
