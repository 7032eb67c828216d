/*
 * One timer serves both the flash and the wait for the next: flashlightTimeStep restarts when a
 * flash begins, the sprite goes out once it passes lightingTime, and another is picked at random
 * once it reaches timeToLightNext.
 */
#include "game/presentation/FlashLight.h"

#include "engine/base/Random.h"
#include "engine/render/Renderer.h"

namespace game {

void FlashLight::setLit(int index, bool lit) {
  if (index < 0 || index >= static_cast<int>(flashlights.size())) return;
  if (eng::Renderer* r = flashlights[static_cast<std::size_t>(index)].get()) r->setEnabled(lit);
}

void FlashLight::onStart() {
  for (int i = 0; i < static_cast<int>(flashlights.size()); ++i) setLit(i, false);
  isLightOn = false;
}

void FlashLight::onUpdate(float deltaTime) {
  if (isLightOn && flashlightTimeStep > lightingTime) {
    setLit(currentFlashlight, false);
    isLightOn = false;
  }
  if (flashlightTimeStep < timeToLightNext) {
    flashlightTimeStep += deltaTime;
    return;
  }
  flashlightTimeStep = 0.0f;
  if (flashlights.empty()) return;
  // A flash still burning is put out before the index changes, or its sprite would stay lit.
  if (isLightOn) setLit(currentFlashlight, false);
  currentFlashlight = eng::Random::range(0, static_cast<int>(flashlights.size()));
  setLit(currentFlashlight, true);
  isLightOn = true;
  timeToLightNext = eng::Random::range(minTimeToLightNext, maxTimeToLightNext);
  lightingTime = eng::Random::range(minLightingTime, maxLightingTime);
}

}  // namespace game
