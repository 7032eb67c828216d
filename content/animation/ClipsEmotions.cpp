/*
 * Builds the one-shot celebration and despair clips for the ball carrier and the defenders and
 * appends them to the caller's list. Each clip starts from a neutral pose, carry or standing,
 * copies it, and changes the copy through small helpers that raise the arms, lift the body or drop
 * the head. The finished poses are then keyed at times in seconds. Order matters where the ball is
 * held up: the right arm is solved against a fixed target, so the hips and spine have to be posed
 * first.
 */
#include <cmath>
#include <string>

#include "content/animation/BasePoses.h"
#include "content/animation/ClipFamilies.h"
#include "content/animation/ClipTimings.h"

namespace content::clips {

namespace {

using authoring::ClipDraft;
using authoring::Pose;
using authoring::PoseKey;
using authoring::buildCharacterClip;
using authoring::pointInModel;
using authoring::reach;
using eng::Vec3;
using eng::WrapMode;
using namespace content::rig;
using namespace content::timing;

// Bends the right arm chain until the ball point meets the target. Each pass starts from the
// angles the previous one left, so the three passes refine one another. Call it after the torso is
// set, because turning the spine later carries the solved arm away from the target.
void ballAt(Pose& p, const Vec3& target) {
  for (int pass = 0; pass < 3; ++pass) reach(p, {kRUpperArm, kRForearm, kRHand}, kBallPoint, Vec3{0.0f}, target);
}

Pose carrying() {
  Pose p = poses::stand();
  poses::tuckBall(p);
  return p;
}

Pose crouched(float depth) {
  Pose p = poses::stance(depth);
  p.set(kLUpperArm, 30.0f, 0.0f, -20.0f).set(kRUpperArm, 30.0f, 0.0f, 20.0f);
  return p;
}

// Sets the hip height outright instead of adding to it, so any crouch in the incoming pose is
// dropped. The arms are left alone: a ball already placed by armsUp rises with the body, and the
// arm is not solved again. The uneven thighs, -30 and -15, keep the legs from looking like one
// block.
Pose airborne(Pose p, float height) {
  p.hips.y = rigsize::kHipHeight + height;
  p.set(kLThigh, -30.0f).set(kRThigh, -15.0f).set(kLCalf, 55.0f).set(kRCalf, 45.0f).set(kLFoot, 30.0f).set(kRFoot, 30.0f);
  return p;
}

// With the ball, the right arm is solved to a point above the head. Without it, the right arm
// repeats the left arm's angles with the sideways tilt negated.
Pose armsUp(Pose p, bool withBall) {
  p.set(kLUpperArm, -165.0f, 0.0f, -25.0f).set(kLForearm, -10.0f).set(kHead, -20.0f).set(kNeck, -10.0f);
  if (withBall) {
    ballAt(p, Vec3{0.2f, 2.3f, 0.1f});
  } else {
    p.set(kRUpperArm, -165.0f, 0.0f, 25.0f).set(kRForearm, -10.0f);
  }
  return p;
}

// With the ball, the right arm keeps whatever the incoming pose gave it, so the ball stays tucked
// while the left hand goes to the hip.
Pose handsOnHips(Pose p, bool withBall) {
  p.set(kLUpperArm, 15.0f, 0.0f, -35.0f).set(kLForearm, -95.0f, 40.0f, 0.0f);
  if (!withBall) p.set(kRUpperArm, 15.0f, 0.0f, 35.0f).set(kRForearm, -95.0f, -40.0f, 0.0f);
  return p;
}

// The amount scales all three joints together. At 0.6 the neck gets 15 degrees, the head 12 and
// the upper spine 4.8.
Pose headDown(Pose p, float amount) {
  p.set(kNeck, 25.0f * amount).set(kHead, 20.0f * amount).set(kSpine1, 8.0f * amount);
  return p;
}

eng::ClipPtr clip(const std::string& name, float length, std::vector<PoseKey> keys, std::vector<eng::ClipEvent> events = {}) {
  return buildCharacterClip(ClipDraft{name, length, WrapMode::Once, std::move(keys), std::move(events)});
}

}  // namespace

void addEmotions(std::vector<eng::ClipPtr>& out) {
  const Pose carry = carrying();
  const Pose standing = poses::stand();

  // The carrier: ball thrust to the sky with two jumps.
  {
    // The arms are raised once and both jumps reuse that pose, so the jumps differ just in hip
    // height, 0.3 and then 0.25.
    const Pose up = armsUp(carry, true);
    out.push_back(clip("footballer_ballcarrier_happy_01", 2.0f,
                       {PoseKey{0.0f, carry}, PoseKey{0.3f, crouched(1.0f)}, PoseKey{0.55f, airborne(up, 0.3f)},
                        PoseKey{0.85f, poses::mix(up, crouched(0.8f), 0.6f)}, PoseKey{1.1f, airborne(up, 0.25f)},
                        PoseKey{1.4f, up}, PoseKey{2.0f, carry}}));
  }
  // The carrier spikes the ball into the turf; it leaves the hand at the end.
  {
    const float len = 2.2f;
    Pose raise = carry;
    raise.set(kSpine, -10.0f, 20.0f, 0.0f).set(kLUpperArm, -60.0f, 0.0f, -40.0f).set(kHead, -15.0f);
    ballAt(raise, Vec3{0.35f, 2.2f, -0.1f});
    Pose showing = raise;
    showing.set(kSpine, -12.0f, -15.0f, 0.0f);
    ballAt(showing, Vec3{0.25f, 2.25f, 0.15f});
    Pose spike = poses::stance(0.9f);
    spike.set(kSpine, 40.0f, -10.0f, 0.0f).set(kLUpperArm, 30.0f, 0.0f, -40.0f);
    ballAt(spike, Vec3{0.3f, 0.55f, 0.55f});
    Pose after = spike;
    // By this key the ball has left the hand, so the arm is not solved again. It simply follows
    // the spine as the carrier straightens and looks up.
    after.set(kSpine, 20.0f).set(kHead, -25.0f);
    out.push_back(clip("footballer_ballcarrier_happy_02", len,
                       {PoseKey{0.0f, carry}, PoseKey{0.6f, raise}, PoseKey{1.3f, showing}, PoseKey{1.8f, raise},
                        PoseKey{len - 0.1f, spike}, PoseKey{len, after}},
                       {eng::ClipEvent{len - 0.1f, std::string(kEventBallAway)}}));
  }
  // The carrier dances, ball held high in one hand, the other fist pumping.
  {
    std::vector<PoseKey> keys;
    const float len = 1.8f;
    // Seven keys, 0.3 seconds apart, cover two full sways. The sine runs 0, 0.87, -0.87, 0, 0.87,
    // -0.87, 0, so the hips swing to one side, then the other, pass the centre and repeat.
    for (int i = 0; i <= 6; ++i) {
      const float u = static_cast<float>(i) / 6.0f;
      const float s = std::sin(u * 6.2831853f * 2.0f);
      Pose p = standing;
      p.hips.x = 0.06f * s;
      // The absolute value lowers the hips on both sides of the sway, which gives two dips per
      // sway, about 0.043 at the keys.
      p.hips.y -= 0.05f * std::fabs(s);
      p.set(kPelvis, 0.0f, 0.0f, 8.0f * s).set(kSpine, 0.0f, 0.0f, -10.0f * s).set(kHead, -10.0f, 15.0f * s, 0.0f);
      p.set(kLUpperArm, -100.0f + 40.0f * s, 0.0f, -20.0f).set(kLForearm, -110.0f);
      // Solved after the hips, pelvis and spine have moved, so the ball stays at one spot while
      // the body sways beneath it.
      ballAt(p, Vec3{0.35f, 2.15f, 0.05f});
      // The first and last keys use the carry pose in place of the dance pose, so the clip begins
      // and ends with the ball tucked.
      keys.push_back(PoseKey{u * len, i == 0 || i == 6 ? carry : p});
    }
    out.push_back(clip("footballer_ballcarrier_happy_03", len, keys));
  }
  // Defenders: a leap with both fists up; a roar with flexed arms.
  {
    const Pose up = armsUp(standing, false);
    out.push_back(clip("footballer_defender_happy_01", 1.9f,
                       {PoseKey{0.0f, standing}, PoseKey{0.3f, crouched(1.1f)}, PoseKey{0.6f, airborne(up, 0.35f)},
                        PoseKey{0.95f, crouched(0.7f)}, PoseKey{1.3f, up}, PoseKey{1.9f, standing}}));
    Pose flex = standing;
    flex.set(kSpine, -15.0f).set(kHead, -25.0f).set(kNeck, -10.0f);
    flex.set(kLUpperArm, -10.0f, 0.0f, -80.0f).set(kRUpperArm, -10.0f, 0.0f, 80.0f);
    flex.set(kLForearm, -20.0f, 0.0f, -110.0f).set(kRForearm, -20.0f, 0.0f, 110.0f);
    Pose squat = crouched(1.2f);
    squat.set(kLUpperArm, -40.0f, 0.0f, -60.0f).set(kRUpperArm, -40.0f, 0.0f, 60.0f).set(kHead, -30.0f);
    out.push_back(clip("footballer_defender_happy_02", 2.1f,
                       {PoseKey{0.0f, standing}, PoseKey{0.4f, squat}, PoseKey{0.8f, flex}, PoseKey{1.2f, squat},
                        PoseKey{1.6f, flex}, PoseKey{2.1f, standing}}));
  }
  // Despair. The carrier: head down, hand on the hip; then bent over, hands on the knees.
  {
    // The head shake keeps the slump's 20 degrees of nod and adds a turn to the side. Like the
    // other despair clips, this one ends with the head still partly lowered instead of returning
    // to neutral.
    const Pose slump = headDown(handsOnHips(carry, true), 1.0f);
    Pose shake = slump;
    shake.set(kHead, 20.0f, 25.0f, 0.0f);
    out.push_back(clip("footballer_ballcarrier_sad_01", 2.0f,
                       {PoseKey{0.0f, carry}, PoseKey{0.5f, slump}, PoseKey{0.9f, shake}, PoseKey{1.3f, slump},
                        PoseKey{2.0f, headDown(carry, 0.6f)}}));
    Pose bent = poses::stance(0.8f);
    bent.set(kSpine, 40.0f).set(kSpine1, 15.0f).set(kLUpperArm, -35.0f).set(kLForearm, -20.0f);
    poses::tuckBall(bent);
    bent = headDown(bent, 1.0f);
    Pose bentShake = bent;
    bentShake.set(kHead, 25.0f, -25.0f, 0.0f);
    out.push_back(clip("footballer_ballcarrier_sad_02", 2.3f,
                       {PoseKey{0.0f, carry}, PoseKey{0.5f, bent}, PoseKey{0.9f, bentShake}, PoseKey{1.3f, bent},
                        PoseKey{1.7f, bentShake}, PoseKey{2.3f, headDown(carry, 0.5f)}}));
  }
  // Defenders: hands on the helmet and a turn away; a crouch, staring at the ground.
  {
    Pose helmet = standing;
    helmet.set(kLUpperArm, -150.0f, 0.0f, -45.0f).set(kRUpperArm, -150.0f, 0.0f, 45.0f);
    helmet.set(kLForearm, -120.0f).set(kRForearm, -120.0f).set(kSpine, -8.0f).set(kHead, -15.0f);
    Pose turned = helmet;
    // The turn is put on a joint the final pose does not set, so he faces forward again by the end
    // of the clip.
    turned.set(kPoint01, 0.0f, 40.0f, 0.0f).set(kSpine, 10.0f, 10.0f, 0.0f).set(kHead, 15.0f);
    out.push_back(clip("footballer_defender_sad_01", 2.0f,
                       {PoseKey{0.0f, standing}, PoseKey{0.5f, helmet}, PoseKey{1.2f, turned},
                        PoseKey{2.0f, headDown(standing, 0.7f)}}));
    Pose squat = crouched(1.6f);
    squat.set(kSpine, 45.0f).set(kLUpperArm, -30.0f).set(kRUpperArm, -30.0f).set(kLForearm, -60.0f).set(kRForearm, -60.0f);
    squat = headDown(squat, 1.0f);
    // The same crouch is keyed at 0.6 and 1.5 to keep him down between those times.
    out.push_back(clip("footballer_defender_sad_02", 2.2f,
                       {PoseKey{0.0f, standing}, PoseKey{0.6f, squat}, PoseKey{1.5f, squat},
                        PoseKey{2.2f, headDown(standing, 0.8f)}}));
  }
}

}  // namespace content::clips
