#include "engine/physics/CapsuleBoneFollower.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/scene/Object.h"

namespace eng {

namespace {
// The middle of the nodes still there; false when none is.
bool middle(const std::array<Ref<Object>, 2>& nodes, Vec3& out) {
  Vec3 sum{0.0f};
  int n = 0;
  for (const Ref<Object>& node : nodes)
    if (Object* o = node.get()) {
      sum += o->transform().position();
      ++n;
    }
  if (n == 0) return false;
  out = sum / static_cast<float>(n);
  return true;
}
}  // namespace

void CapsuleBoneFollower::onLateUpdate(float /*deltaTime*/) { follow(); }

void CapsuleBoneFollower::follow() {
  Vec3 a, b;
  if (!capsule || !middle(low, a) || !middle(high, b)) return;
  capsule->setWorldSegment(a, b);
}

}  // namespace eng
