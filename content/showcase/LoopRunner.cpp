#include "content/showcase/LoopRunner.h"

#include <cmath>

#include "engine/scene/Object.h"

namespace content {

void LoopRunner::onUpdate(float dt) {
  if (radius <= 0.0f) return;
  angle = std::fmod(angle + speed / radius * dt, 2.0f * eng::kPi);
  place();
}

void LoopRunner::place() {
  // Clockwise seen from above: the heading is the circle's tangent.
  const eng::Vec3 offset{std::sin(angle) * radius, 0.0f, std::cos(angle) * radius};
  const eng::Vec3 heading{std::cos(angle), 0.0f, -std::sin(angle)};
  transform().setPosition(centre + offset);
  transform().setRotation(eng::lookRotation(heading));
}

}  // namespace content
