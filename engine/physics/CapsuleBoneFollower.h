#pragma once
// Keeps a capsule on the animated pose: after the animation step its segment runs from
// the middle of the `low` nodes to the middle of the `high` nodes, so a player lying on
// the ground touches others low and an upright one high.
#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace eng {

class CapsuleCollider;
class Object;

class CapsuleBoneFollower : public Component {
 public:
  CapsuleCollider* capsule = nullptr;
  // Each end is the middle of its set nodes (one or two).
  std::array<Ref<Object>, 2> low;
  std::array<Ref<Object>, 2> high;

  void onLateUpdate(float deltaTime) override;
  // Sets the segment from the nodes now.
  void follow();
};

}  // namespace eng
