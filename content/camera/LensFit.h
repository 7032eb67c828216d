#pragma once
// The match's lens on any phone: the authored vertical field of view holds on the design
// screen and on narrower ones; on a wider (taller) phone the view widens with the screen
// until the horizontal angle reaches its limit, and from there the vertical one gives way,
// so the player stays whole at the bottom and the sides do not stretch.
#include "engine/scene/Component.h"

namespace eng {
class Camera;
}

namespace content {

class LensFit : public eng::Component {
 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float maxHorizontalFieldOfView = 100.0f;

  // The vertical field of view for a screen of this width / height.
  static float fit(float fieldOfView, float maxHorizontalFieldOfView, float aspect);

  void onCreate() override;
  // Late, but before the markers read the lens: the camera object is built first.
  void onLateUpdate(float deltaTime) override;

 private:
  void apply();
  eng::Camera* camera_ = nullptr;
};

}  // namespace content
