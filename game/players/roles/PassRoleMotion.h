#pragma once
// Motion pieces the pass-game roles share: headings on the ground, the run clip picked by
// pace, and the pace that reaches a catch spot on time.
#include "engine/base/Math.h"

namespace game {

class AnimationController;

namespace PassRoleMotion {

// Unit vector on the ground from `from` towards `to`; zero when the two (nearly) coincide.
eng::Vec2 groundHeading(const eng::Vec3& from, const eng::Vec3& to);

// Distance on the ground (heights ignored).
float groundDistance(const eng::Vec3& a, const eng::Vec3& b);

// The speeds from which each gait is used; a speed at or below every band idles.
struct PaceBands {
  float run;
  float slowRun;
  float walk;
  bool inclusive;  // a speed equal to a band's value takes that band
};

// Run and slow run above 3.5 and 2.5 m/s, walk below (never idle).
inline constexpr PaceBands kCatchPace{3.5f, 2.5f, -1.0f, false};

void blendByPace(AnimationController& animation, float speed, const PaceBands& bands);

// The pace that covers `distance` in `timeToRun`. When the time is (nearly) gone or the
// pace would pass `fastest`, the runner can only hurry: `fallbackSpeed`. Never negative.
float arrivalSpeed(float distance, float timeToRun, float fallbackSpeed, float fastest);

}  // namespace PassRoleMotion

}  // namespace game
