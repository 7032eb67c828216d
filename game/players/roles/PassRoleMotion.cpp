/*
 * Works on the ground plane, with world z stored in a Vec2's y, to give roles headings, distances,
 * gait clips and arrival speeds.
 */
#include "game/players/roles/PassRoleMotion.h"

#include <algorithm>
#include <cmath>

#include "game/presentation/AnimationController.h"

namespace game::PassRoleMotion {

eng::Vec2 groundHeading(const eng::Vec3& from, const eng::Vec3& to) {
  return eng::safeNormalize(eng::Vec2{to.x - from.x, to.z - from.z});
}

float groundDistance(const eng::Vec3& a, const eng::Vec3& b) { return glm::length(eng::Vec2{a.x - b.x, a.z - b.z}); }

// Bands are tested from fastest to slowest, so they must descend.
void blendByPace(AnimationController& animation, float speed, const PaceBands& bands) {
  const auto above = [&](float band) { return bands.inclusive ? speed >= band : speed > band; };
  if (above(bands.run))
    animation.blendRun();
  else if (above(bands.slowRun))
    animation.blendSlowRun();
  else if (above(bands.walk))
    animation.blendWalk();
  else
    animation.blendIdle();
}

// 6 m in 2 s gives 3 m/s; with fastest at 5, 12 m in 2 s exceeds 10 m and returns the fallback.
float arrivalSpeed(float distance, float timeToRun, float fallbackSpeed, float fastest) {
  const float hurry = std::max(0.0f, fallbackSpeed);
  if (!std::isfinite(distance) || !std::isfinite(timeToRun)) return hurry;
  if (distance <= 0.0f) return 0.0f;
  // Compared as a product, so a vanishing time cannot divide into infinity.
  if (timeToRun <= 0.0f || distance > fastest * timeToRun) return hurry;
  return distance / timeToRun;
}

}  // namespace game::PassRoleMotion
