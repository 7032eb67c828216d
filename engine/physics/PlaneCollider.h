#pragma once
// An endless plane through the object's position, facing the object's up. Everything
// below it counts as inside, so nothing can sink through the ground between two steps.
#include "engine/physics/Collider.h"

namespace eng {

class PlaneCollider : public Collider {
 protected:
  void computeWorldShape(WorldShape& out) const override;
};

}  // namespace eng
