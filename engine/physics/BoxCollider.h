#pragma once
// An oriented box in the object's frame.
#include "engine/physics/Collider.h"

namespace eng {

class BoxCollider : public Collider {
 public:
  Vec3 center{0.0f};
  Vec3 size{1.0f};

 protected:
  void computeWorldShape(WorldShape& out) const override;
};

}  // namespace eng
