#pragma once
// The handful of body poses most clips start from, end in or pass through.
#include "content/animation/ClipAuthoring.h"

namespace content::poses {

using authoring::Pose;
using authoring::mix;

// Upright, arms hanging, a little life in the knees.
Pose stand();
// Feet apart, knees bent, trunk forward, hands ready: the football stance.
Pose stance(float depth = 1.0f);
// The right arm holding the ball tucked against the chest.
void tuckBall(Pose& p);
// Both hands holding the ball in front of the chest.
void ballInBothHands(Pose& p);
// One phase (0..1) of the run or walk; `lean` rolls the body into a turn (positive: left).
Pose run(float phase, bool carrier, float lean = 0.0f);
Pose walk(float phase, bool carrier);
// On the back, head towards −z; on the front, head towards +z.
Pose lyingFaceUp();
Pose lyingFaceDown();
// On the right knee, left foot planted ahead.
Pose kneel();
// Airborne, body stretched forward and arms reaching ahead (a dive).
Pose diving(float bodyPitch);
// Small breathing offsets of a standing pose at `phase`.
void breathe(Pose& p, float phase, float amount = 1.0f);

}  // namespace content::poses
