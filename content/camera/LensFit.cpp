/*
 * Narrows the camera's vertical field of view when a wide aspect would push the horizontal one
 * past its limit, reapplied every late update to follow aspect changes.
 */
#include "content/camera/LensFit.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

namespace content {

float LensFit::fit(float fieldOfView, float maxHorizontalFieldOfView, float aspect) {
  if (!(aspect > 0.0f)) return fieldOfView;
  const float halfMax = 0.5f * maxHorizontalFieldOfView * eng::kDeg2Rad;
  // A 90 degree limit at aspect 2 allows 53.1 degrees vertically.
  const float verticalAtLimit = 2.0f * std::atan(std::tan(halfMax) / aspect) * eng::kRad2Deg;
  return std::min(fieldOfView, verticalAtLimit);
}

void LensFit::onCreate() {
  camera_ = object().getComponent<eng::Camera>();
  apply();
}

void LensFit::onLateUpdate(float /*deltaTime*/) { apply(); }

void LensFit::apply() {
  if (camera_) camera_->fieldOfView = fit(fieldOfView, maxHorizontalFieldOfView, camera_->aspect());
}

}  // namespace content
