#pragma once
// Keeps the fast ball from passing through thin things between two physics steps: each step
// a ray covers the ball's flight since the last one. Through the goal (layer "Goal") it is a
// goal; against anything else the ball is put back just in front of what it hit, so the
// physics resolves the contact in the next step. A jump much longer than the flight of a step
// is code placing the ball (a hand, a tee), not flight, and is not checked.
#include <cstdint>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace eng {
class Rigidbody;
}

namespace game {

class DontGoThroughThings : public eng::Component {
 public:
  // Layers that stop the ball (set by the scene).
  std::uint32_t layerMask = 0;
  float skinWidth = 0.1f;
  float minimumExtent = 0.0f;
  float partialExtent = 0.0f;
  float sqrMinimumExtent = 0.0f;
  eng::Vec3 previousPosition{0.0f};
  eng::Rigidbody* myRigidbody = nullptr;
  eng::Vec3 originPos{0.0f};

  // Angular drag while the ball touches something, and once it touches nothing.
  static constexpr float TOUCHING_ANGULAR_DRAG = 1.0f;
  static constexpr float FREE_ANGULAR_DRAG = 0.0f;

  void reset() { previousPosition = originPos; }

  void onCreate() override;
  void onEnable() override;
  void onPhysicsStep(float fixedDeltaTime) override;
  void onCollisionEnter(const eng::Collision& collision) override;
  void onCollisionExit(const eng::Collision& collision) override;

 private:
  bool wasPlaced(const eng::Vec3& movement, float fixedDeltaTime) const;
};

}  // namespace game
