#pragma once
// A sphere in the object's frame.
#include "engine/physics/Collider.h"

namespace eng {

class SphereCollider : public Collider {
 public:
  Vec3 center{0.0f};
  float radius = 0.5f;

 protected:
  void computeWorldShape(WorldShape& out) const override;
};

}  // namespace eng
