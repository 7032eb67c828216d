/*
 * A clock restarts once it passes flight time plus pause, and position and rotation are worked out
 * afresh from it at each update.
 */
#include "content/showcase/PassLoop.h"

#include "engine/render/TrailRenderer.h"
#include "engine/scene/Object.h"

namespace content {

eng::Vec3 PassLoop::positionAt(float t) const {
  const float s = flightTime > 0.0f ? eng::clamp01(t / flightTime) : 1.0f;
  eng::Vec3 p = from + (to - from) * s;
  // The factor 4s(1 - s) is 0 at both ends and 1 at s = 0.5, so the lift peaks at exactly `apex`.
  p.y += 4.0f * apex * s * (1.0f - s);
  return p;
}

void PassLoop::throwAgain() {
  time_ = 0.0f;
  transform().setPosition(from);
  // A new pass starts without the old ribbon.
  trails_.clear();
  object().getComponentsInChildren(trails_, true);
  for (eng::TrailRenderer* t : trails_) t->clear();
}

void PassLoop::onUpdate(float dt) {
  time_ += dt;
  if (time_ > flightTime + pause) return throwAgain();
  const eng::Vec3 p = positionAt(time_);
  const eng::Vec3 ahead = positionAt(time_ + 0.02f) - p;
  transform().setPosition(p);
  // After landing both samples are clamped to `to`, leaving no direction to look along, so the
  // last rotation stays through the pause.
  if (glm::length(ahead) > 1e-5f) {
    // Nose along the flight, turning about its long axis.
    const eng::Quat spin = glm::angleAxis(time_ * 12.0f, eng::kForward);
    transform().setRotation(eng::lookRotation(ahead) * spin);
  }
}

}  // namespace content
