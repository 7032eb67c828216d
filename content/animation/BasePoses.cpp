/*
 * Builds body poses as bone rotations in degrees plus a hip position. The functions that return a
 * pose start from an empty one, so a bone they leave unset stays in the rest pose. Negative pitch
 * swings a hanging limb forward and tips an upright part back, so a bent leg pairs a negative
 * thigh with a positive calf. Setting a bone replaces its rotation, so tuckBall and
 * ballInBothHands go on top of a pose already made, while breathe multiplies small turns onto
 * whatever is there.
 */
#include "content/animation/BasePoses.h"

#include <algorithm>
#include <cmath>

namespace content::poses {

namespace {
using namespace content::rig;
constexpr float kTau = 6.2831853f;
}  // namespace

Pose stand() {
  Pose p;
  p.hips.y = rigsize::kHipHeight - 0.01f;
  // Thigh, calf and foot pitches add up to zero (-3 + 6 - 3), which keeps the soles level.
  p.set(kLThigh, -3.0f, 0.0f, -2.0f).set(kRThigh, -3.0f, 0.0f, 2.0f);
  p.set(kLCalf, 6.0f).set(kRCalf, 6.0f);
  p.set(kLFoot, -3.0f).set(kRFoot, -3.0f);
  p.set(kLUpperArm, 0.0f, 0.0f, -8.0f).set(kRUpperArm, 0.0f, 0.0f, 8.0f);
  p.set(kLForearm, -15.0f).set(kRForearm, -15.0f);
  return p;
}

// Pitches and hip shift scale with `depth` but the sideways spread does not, so the feet stay
// apart even at 0. At depth 1 the hips sink to 0.88 m, -40 + 65 - 25 keeps the feet level, and
// neck and head take back 22 of the trunk's 30 degrees.
Pose stance(float depth) {
  Pose p;
  const float d = depth;
  p.hips = eng::Vec3{0.0f, rigsize::kHipHeight - 0.12f * d, -0.05f * d};
  p.set(kLThigh, -40.0f * d, -8.0f, -12.0f).set(kRThigh, -40.0f * d, 8.0f, 12.0f);
  p.set(kLCalf, 65.0f * d).set(kRCalf, 65.0f * d);
  p.set(kLFoot, -25.0f * d).set(kRFoot, -25.0f * d);
  p.set(kSpine, 18.0f * d).set(kSpine1, 8.0f * d).set(kSpine2, 4.0f * d);
  p.set(kNeck, -10.0f * d).set(kHead, -12.0f * d);
  p.set(kLUpperArm, -30.0f * d, 0.0f, -15.0f).set(kRUpperArm, -30.0f * d, 0.0f, 15.0f);
  p.set(kLForearm, -50.0f * d).set(kRForearm, -50.0f * d);
  p.set(kLHand, 0.0f, 0.0f, 10.0f).set(kRHand, 0.0f, 0.0f, -10.0f);
  return p;
}

// Overwrites the right arm from `kRightArm` down to the hand, so any swing set earlier is lost;
// other bones keep their rotation.
void tuckBall(Pose& p) {
  p.set(kRightArm, 0.0f, 0.0f, -5.0f);
  p.set(kRUpperArm, -25.0f, 0.0f, 12.0f);
  p.set(kRForearm, -115.0f, -35.0f, 0.0f);
  p.set(kRHand, 0.0f, 0.0f, -20.0f);
}

void ballInBothHands(Pose& p) {
  p.set(kLUpperArm, -35.0f, 0.0f, 12.0f).set(kRUpperArm, -35.0f, 0.0f, -12.0f);
  p.set(kLForearm, -75.0f, 30.0f, 0.0f).set(kRForearm, -75.0f, -30.0f, 0.0f);
  p.set(kLHand, 0.0f, 0.0f, -25.0f).set(kRHand, 0.0f, 0.0f, 25.0f);
}

// At phase 0.25 `s` is 1: the left thigh is at -57 degrees, fully forward, and the right at 33,
// behind; at 0.75 they have swapped. At phase 0 the legs pass, and `c` = 1 folds the left calf to
// 105 while the right stays at 20.
Pose run(float phase, bool carrier, float lean) {
  const float s = std::sin(kTau * phase);
  const float c = std::cos(kTau * phase);
  Pose p;
  // Two bounces a cycle, lowest as each foot lands.
  p.hips = eng::Vec3{0.0f, rigsize::kHipHeight - 0.06f + 0.035f * std::cos(2.0f * kTau * phase), 0.0f};
  p.set(kLThigh, -45.0f * s - 12.0f, 0.0f, -3.0f).set(kRThigh, 45.0f * s - 12.0f, 0.0f, 3.0f);
  // The swinging leg folds most as it passes under the body.
  p.set(kLCalf, 20.0f + 85.0f * std::max(0.0f, c)).set(kRCalf, 20.0f + 85.0f * std::max(0.0f, -c));
  p.set(kLFoot, 12.0f * s - 5.0f).set(kRFoot, -12.0f * s - 5.0f);
  p.set(kPelvis, 0.0f, 10.0f * s, 0.0f);
  // The two spine yaws sum to -12 * s against the pelvis's 10 * s, so the chest keeps facing
  // almost straight ahead.
  p.set(kSpine, 12.0f, -6.0f * s, lean * 0.3f).set(kSpine1, 3.0f, -6.0f * s, 0.0f);
  p.set(kNeck, -6.0f).set(kHead, -6.0f, 2.0f * s, -lean * 0.3f);
  // Arms swing against the legs.
  p.set(kLUpperArm, 50.0f * s - 5.0f, 0.0f, -10.0f).set(kLForearm, -95.0f + 20.0f * s);
  if (carrier) {
    tuckBall(p);
  } else {
    p.set(kRUpperArm, -50.0f * s - 5.0f, 0.0f, 10.0f).set(kRForearm, -95.0f - 20.0f * s);
  }
  // This node sits at ground level above the hips in the hierarchy, so the whole body tilts about
  // the ground instead of bending at the waist.
  if (lean != 0.0f) p.set(kPoint01, 0.0f, 0.0f, lean);
  return p;
}

// The same scheme as run with smaller swings: at phase 0.25 the thighs are at -27 and 21 degrees
// and the hips at their lowest, 0.973 m.
Pose walk(float phase, bool carrier) {
  const float s = std::sin(kTau * phase);
  const float c = std::cos(kTau * phase);
  Pose p;
  p.hips = eng::Vec3{0.0f, rigsize::kHipHeight - 0.015f + 0.012f * std::cos(2.0f * kTau * phase), 0.0f};
  p.set(kLThigh, -24.0f * s - 3.0f).set(kRThigh, 24.0f * s - 3.0f);
  p.set(kLCalf, 8.0f + 45.0f * std::max(0.0f, c)).set(kRCalf, 8.0f + 45.0f * std::max(0.0f, -c));
  p.set(kLFoot, 10.0f * s).set(kRFoot, -10.0f * s);
  p.set(kPelvis, 0.0f, 6.0f * s, 2.0f * c);
  p.set(kSpine, 3.0f, -4.0f * s, 0.0f);
  p.set(kLUpperArm, 22.0f * s, 0.0f, -6.0f).set(kLForearm, -20.0f + 10.0f * s);
  if (carrier) {
    tuckBall(p);
  } else {
    p.set(kRUpperArm, -22.0f * s, 0.0f, 6.0f).set(kRForearm, -20.0f - 10.0f * s);
  }
  return p;
}

Pose lyingFaceUp() {
  Pose p;
  // The body tips about the hips, so they must come down to 0.14 m themselves; moving them back
  // lets the legs stretch over the origin towards +z.
  p.hips = eng::Vec3{0.0f, 0.14f, -0.55f};
  p.set(kBip01, -90.0f);
  p.set(kLThigh, -8.0f, 0.0f, -10.0f).set(kRThigh, -20.0f, 0.0f, 8.0f);
  p.set(kLCalf, 10.0f).set(kRCalf, 35.0f);
  p.set(kLFoot, 30.0f).set(kRFoot, 20.0f);
  p.set(kSpine, -4.0f).set(kNeck, 15.0f).set(kHead, 10.0f, 20.0f, 0.0f);
  p.set(kLUpperArm, 0.0f, 0.0f, -40.0f).set(kRUpperArm, -10.0f, 0.0f, 30.0f);
  p.set(kLForearm, -20.0f).set(kRForearm, -40.0f);
  return p;
}

Pose lyingFaceDown() {
  Pose p;
  p.hips = eng::Vec3{0.0f, 0.14f, 0.5f};
  p.set(kBip01, 90.0f);
  p.set(kLThigh, 5.0f, 0.0f, -8.0f).set(kRThigh, -10.0f, 0.0f, 10.0f);
  p.set(kLCalf, 15.0f).set(kRCalf, 30.0f);
  p.set(kLFoot, 40.0f).set(kRFoot, 40.0f);
  p.set(kNeck, -25.0f).set(kHead, -15.0f, -35.0f, 0.0f);
  p.set(kLUpperArm, -140.0f, 0.0f, -20.0f).set(kRUpperArm, -120.0f, 0.0f, 25.0f);
  p.set(kLForearm, -30.0f).set(kRForearm, -50.0f);
  return p;
}

Pose kneel() {
  Pose p;
  // Right shin flat on the turf with the toes tucked under; left shin upright.
  p.hips = eng::Vec3{0.0f, 0.5f, 0.0f};
  // Pitches add up down the leg: -30 + 120 = 90 lays the right shin level, -95 + 95 = 0 stands the
  // left one up.
  p.set(kRThigh, -30.0f, 0.0f, 4.0f).set(kRCalf, 120.0f).set(kRFoot, 70.0f);
  p.set(kLThigh, -95.0f, 0.0f, -6.0f).set(kLCalf, 95.0f).set(kLFoot, 0.0f);
  p.set(kSpine, 10.0f).set(kSpine1, 5.0f).set(kHead, -8.0f);
  return p;
}

// A `bodyPitch` of 90 is level, head first. Arms at -165 reach past the head along the body, and
// neck and head bend back 55 degrees to look ahead.
Pose diving(float bodyPitch) {
  Pose p;
  p.hips = eng::Vec3{0.0f, 0.65f, 0.0f};
  p.set(kBip01, bodyPitch);
  p.set(kLThigh, 10.0f, 0.0f, -6.0f).set(kRThigh, 25.0f, 0.0f, 6.0f);
  p.set(kLCalf, 20.0f).set(kRCalf, 45.0f).set(kLFoot, 40.0f).set(kRFoot, 40.0f);
  p.set(kNeck, -30.0f).set(kHead, -25.0f);
  p.set(kLUpperArm, -165.0f, 0.0f, 10.0f).set(kRUpperArm, -165.0f, 0.0f, -10.0f);
  p.set(kLForearm, -10.0f).set(kRForearm, -10.0f);
  return p;
}

void breathe(Pose& p, float phase, float amount) {
  const float s = std::sin(kTau * phase) * amount;
  const auto add = [&p](std::string_view bone, float pitch, float yaw, float roll) {
    // Multiplied on the right, the offset turns the bone in its own posed frame; calling breathe
    // twice adds the offsets up.
    p.setRotation(bone, p.rotationOf(bone) * eng::fromEuler(pitch, yaw, roll));
  };
  add(kSpine1, -1.2f * s, 0.0f, 0.0f);
  add(kSpine2, -1.5f * s, 0.0f, 0.0f);
  add(kLeftArm, 0.0f, 0.0f, -2.0f * s);
  add(kRightArm, 0.0f, 0.0f, 2.0f * s);
  // Half the breathing rate: at phase 0.5 the breath is back at zero while the head is at its full
  // 2.5 degrees, so turning to both sides takes phases 0 to 2.
  add(kHead, 1.5f * s, 2.5f * std::sin(kTau * phase * 0.5f) * amount, 0.0f);
  p.hips.y += 0.006f * s;
  p.hips.x += 0.01f * std::sin(kTau * phase * 0.5f) * amount;
}

}  // namespace content::poses
