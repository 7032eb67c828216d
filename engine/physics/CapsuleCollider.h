#pragma once
// A capsule: a segment swept by a radius. By default the segment runs along one local
// axis through `center` (length height - 2 radius); a body collider that follows the
// animated pose instead sets the segment's two ends in world space every frame. Those ends
// are kept in the object's frame, so they move with the object between two settings.
#include "engine/physics/Collider.h"

namespace eng {

class CapsuleCollider : public Collider {
 public:
  enum Axis { X = 0, Y = 1, Z = 2 };

  Vec3 center{0.0f};
  float radius = 0.5f;
  float height = 2.0f;
  Axis direction = Y;

  void setWorldSegment(const Vec3& a, const Vec3& b);
  // Back to the segment given by center, height and direction.
  void clearWorldSegment() { customSegment_ = false; }
  bool hasWorldSegment() const { return customSegment_; }

 protected:
  void computeWorldShape(WorldShape& out) const override;

 private:
  bool customSegment_ = false;
  Vec3 localA_{0.0f};
  Vec3 localB_{0.0f};
};

}  // namespace eng
