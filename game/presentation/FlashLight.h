#pragma once
// Camera flashes in the stands: now and then one of the flash sprites lights for a moment.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace eng {
class Renderer;
}

namespace game {

class FlashLight : public eng::Component {
 public:
  // --- authored by the scene ---
  std::vector<eng::Ref<eng::Renderer>> flashlights;
  float minLightingTime = 0.01f;
  float maxLightingTime = 0.05f;
  float minTimeToLightNext = 0.3f;
  float maxTimeToLightNext = 0.6f;

  // --- state ---
  int currentFlashlight = 0;
  float flashlightTimeStep = 0.0f;
  bool isLightOn = false;
  float lightingTime = 0.05f;
  float timeToLightNext = 0.5f;

  void onStart() override;
  void onUpdate(float deltaTime) override;

 private:
  void setLit(int index, bool lit);
};

}  // namespace game
