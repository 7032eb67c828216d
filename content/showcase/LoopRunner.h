#pragma once
// Moves its object round a circle on the ground at a steady speed, facing where it goes:
// the showcase's running player.
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace content {

class LoopRunner : public eng::Component {
 public:
  eng::Vec3 centre{0.0f};
  float radius = 4.0f;
  float speed = 5.0f;  // m/s
  float angle = 0.0f;  // radians, where on the circle

  void onStart() override { place(); }
  void onUpdate(float deltaTime) override;

 private:
  void place();
};

}  // namespace content
