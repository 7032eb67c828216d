/*
 * Builds the clips for dodging, stumbling and shedding a blocker, and appends them to the caller's
 * list. The key builders pose the body in place with small hip shifts, while separate move clips
 * of the same length carry the distance travelled. Sideways actions are written for one side and
 * mirrored for the other, in the poses and usually in the move as well. Pose and move clips share
 * a length constant, so a change of timing reaches both.
 */
#include <cmath>

#include "content/animation/BasePoses.h"
#include "content/animation/ClipFamilies.h"
#include "content/animation/ClipTimings.h"

namespace content::clips {

namespace {

using authoring::ClipDraft;
using authoring::Pose;
using authoring::PoseKey;
using authoring::buildCharacterClip;
using authoring::buildMoveClip;
using authoring::easedMove;
using eng::Vec3;
using eng::WrapMode;
using namespace content::rig;
using namespace content::timing;

// Key times stay as they are and just the poses are flipped. Pass true when the right arm holds
// the tucked ball, so that the arm is not swapped with the left. Pass false when both arms should
// change sides.
std::vector<PoseKey> mirrorKeys(const std::vector<PoseKey>& keys, bool keepRightArm) {
  std::vector<PoseKey> out;
  for (const PoseKey& k : keys) out.push_back(PoseKey{k.time, k.pose.mirrored(keepRightArm)});
  return out;
}

// The counterpart of mirrorKeys for displacements: sideways travel is reversed, while height and
// forward travel stay the same.
Vec3 mirrorX(const Vec3& v) { return Vec3{-v.x, v.y, v.z}; }

// A cut to the left off the planted right foot.
std::vector<PoseKey> jukeLeftKeys(bool carrier, float length) {
  // The hips first load over the planted right foot at x 0.12, then cross to -0.08 as the left leg
  // takes the step. The keys sit at fractions of the length, 28 and 62 percent, so a new length
  // stretches the whole cut evenly.
  Pose plant = poses::run(0.75f, carrier);
  plant.hips = Vec3{0.12f, rigsize::kHipHeight - 0.14f, 0.0f};
  plant.set(kRThigh, -15.0f, 0.0f, 28.0f).set(kRCalf, 35.0f).set(kRFoot, -5.0f, 0.0f, -15.0f);
  plant.set(kLThigh, -55.0f, 0.0f, -5.0f).set(kLCalf, 85.0f);
  plant.set(kSpine, 18.0f, 0.0f, 14.0f).set(kSpine1, 4.0f, -10.0f, 6.0f).set(kHead, -8.0f, -25.0f, -10.0f);
  plant.set(kLUpperArm, -20.0f, 0.0f, -45.0f).set(kLForearm, -60.0f);
  Pose push = poses::run(0.25f, carrier);
  push.hips = Vec3{-0.08f, rigsize::kHipHeight - 0.03f, 0.0f};
  push.set(kLThigh, -35.0f, 0.0f, -22.0f).set(kLCalf, 40.0f);
  push.set(kRThigh, 25.0f, 0.0f, 12.0f).set(kRCalf, 75.0f).set(kRFoot, 30.0f);
  push.set(kSpine, 14.0f, 0.0f, 6.0f).set(kHead, -6.0f, -12.0f, 0.0f);
  push.set(kLUpperArm, -10.0f, 0.0f, -35.0f);
  // The comma keeps both calls under the one condition. Split into two statements without braces,
  // the second would also swing the carrier's ball arm.
  if (!carrier) plant.set(kRUpperArm, -40.0f, 0.0f, 50.0f), push.set(kRUpperArm, 20.0f, 0.0f, 40.0f);
  return {PoseKey{0.0f, poses::run(0.5f, carrier)}, PoseKey{length * 0.28f, plant}, PoseKey{length * 0.62f, push},
          PoseKey{length, poses::run(0.0f, carrier)}};
}

// A spin to the left: the body turns a full circle on its feet, ball held close.
std::vector<PoseKey> spinLeftKeys(bool carrier, float length) {
  // Nine keys turn the body 45 degrees at a time. A single pair at 0 and -360 would describe the
  // same facing twice, so the keys in between are what make the turn and its direction visible.
  std::vector<PoseKey> keys;
  const int steps = 8;
  for (int i = 0; i <= steps; ++i) {
    const float u = static_cast<float>(i) / steps;
    // The legs run through one and a half cycles during the turn, so the clip starts at run phase
    // 0 and ends at the half cycle.
    Pose p = poses::run(u * 1.5f, carrier);
    // Zero at both ends and one in the middle, so the crouch and lean fade in and out. Halfway, at
    // u = 0.5, the yaw is -180, the hips are 0.1 lower and the spine leans 25 degrees instead of
    // 15.
    const float dip = std::sin(u * 3.14159265f);
    p.hips.y -= 0.1f * dip;
    p.set(kPoint01, 0.0f, -360.0f * u, 0.0f);
    p.set(kSpine, 15.0f + 10.0f * dip, -15.0f * dip, 8.0f * dip).set(kHead, -10.0f, -30.0f * dip, 0.0f);
    p.set(kLUpperArm, -60.0f * dip, 0.0f, -25.0f - 30.0f * dip).set(kLForearm, -80.0f);
    if (!carrier) p.set(kRUpperArm, -30.0f * dip, 0.0f, 40.0f * dip).set(kRForearm, -90.0f);
    keys.push_back(PoseKey{u * length, p});
  }
  return keys;
}

std::vector<PoseKey> idleJukeLeftKeys(float length) {
  Pose start = poses::stance(0.35f);
  // The arms are placed before the lunge is copied and are not touched again, so both hands stay
  // on the ball and follow the torso.
  poses::ballInBothHands(start);
  Pose lunge = start;
  lunge.hips = Vec3{-0.2f, rigsize::kHipHeight - 0.14f, 0.0f};
  lunge.set(kLThigh, -40.0f, 0.0f, -30.0f).set(kLCalf, 55.0f).set(kRThigh, -10.0f, 0.0f, 25.0f).set(kRCalf, 25.0f);
  lunge.set(kSpine, 15.0f, 0.0f, 12.0f).set(kSpine1, 0.0f, -20.0f, 0.0f).set(kHead, -5.0f, -20.0f, 0.0f);
  Pose gather = start;
  gather.hips.x = 0.05f;
  // The clip returns to its own start pose, so the quarterback is back in his stance. The distance
  // gained comes from the matching move clip.
  return {PoseKey{0.0f, start}, PoseKey{length * 0.35f, lunge}, PoseKey{length * 0.7f, poses::mix(lunge, gather, 0.7f)},
          PoseKey{length, start}};
}

// The hips sink by 0.12 and then by 0.2 before he recovers, with the leg phases taken from the run
// so that he leaves the clip in stride. The right arm is not posed here and keeps the carrying
// position that the run gives it.
std::vector<PoseKey> stumbleKeys(float length) {
  Pose trip = poses::run(0.25f, true);
  trip.hips = Vec3{0.0f, rigsize::kHipHeight - 0.12f, 0.1f};
  trip.set(kSpine, 40.0f, 0.0f, 12.0f).set(kSpine1, 10.0f).set(kHead, -25.0f, 0.0f, -10.0f);
  trip.set(kLUpperArm, -70.0f, 0.0f, -50.0f).set(kLForearm, -30.0f);
  trip.set(kRThigh, 30.0f, 0.0f, 5.0f).set(kRCalf, 90.0f);
  Pose stagger = poses::run(0.75f, true);
  stagger.hips = Vec3{-0.1f, rigsize::kHipHeight - 0.2f, 0.05f};
  stagger.set(kSpine, 30.0f, 0.0f, 15.0f).set(kLThigh, -60.0f, 0.0f, -20.0f).set(kLCalf, 70.0f);
  stagger.set(kLUpperArm, -40.0f, 0.0f, -70.0f);
  Pose recover = poses::run(0.25f, true);
  recover.set(kSpine, 22.0f, 0.0f, 6.0f);
  return {PoseKey{0.0f, poses::run(0.0f, true)}, PoseKey{length * 0.15f, trip}, PoseKey{length * 0.42f, stagger},
          PoseKey{length * 0.7f, recover}, PoseKey{length, poses::run(0.5f, true)}};
}

// Shedding a blocker: the right arm swims over his shoulder and the body steps through.
std::vector<PoseKey> breakLooseRightKeys(float length) {
  Pose engaged = poses::stance(1.0f);
  engaged.set(kLUpperArm, -80.0f, 0.0f, -10.0f).set(kRUpperArm, -80.0f, 0.0f, 10.0f);
  engaged.set(kLForearm, -40.0f).set(kRForearm, -40.0f);
  // Copied from the engaged pose, so the legs stay planted while the arms and torso change. The
  // step through comes with the next key, which switches to a running pose.
  Pose swim = engaged;
  swim.hips = Vec3{0.1f, rigsize::kHipHeight - 0.14f, 0.05f};
  swim.set(kRUpperArm, -175.0f, 0.0f, -15.0f).set(kRForearm, -40.0f);
  swim.set(kLUpperArm, -40.0f, 0.0f, 20.0f).set(kLForearm, -70.0f);
  swim.set(kSpine, 25.0f, 25.0f, -12.0f).set(kHead, -15.0f, 25.0f, 0.0f);
  Pose through = poses::run(0.25f, false);
  through.set(kSpine, 25.0f, 15.0f, 0.0f).set(kRUpperArm, 30.0f, 0.0f, 20.0f);
  return {PoseKey{0.0f, engaged}, PoseKey{length * 0.3f, swim}, PoseKey{length * 0.65f, through},
          PoseKey{length, poses::run(0.75f, false)}};
}

std::vector<PoseKey> missDefendKeys(float length) {
  Pose engaged = poses::stance(1.0f);
  // The upper arms match the opening of breakLooseRightKeys, so the shed blocker and the defender
  // begin in the same clinch.
  engaged.set(kLUpperArm, -80.0f, 0.0f, -10.0f).set(kRUpperArm, -80.0f, 0.0f, 10.0f);
  Pose shoved = poses::stance(0.8f);
  shoved.hips = Vec3{-0.15f, rigsize::kHipHeight - 0.1f, -0.15f};
  shoved.set(kSpine, -10.0f, -35.0f, 18.0f).set(kSpine1, -5.0f, -15.0f, 0.0f).set(kHead, 5.0f, -30.0f, 10.0f);
  shoved.set(kLUpperArm, -60.0f, 0.0f, -70.0f).set(kRUpperArm, -20.0f, 0.0f, 60.0f);
  shoved.set(kLThigh, -10.0f, 0.0f, -25.0f).set(kRThigh, -50.0f, 0.0f, 5.0f).set(kRCalf, 60.0f);
  Pose catchBalance = poses::stance(0.9f);
  catchBalance.set(kSpine, 10.0f, -15.0f, 5.0f);
  return {PoseKey{0.0f, engaged}, PoseKey{length * 0.25f, shoved}, PoseKey{length * 0.6f, catchBalance},
          PoseKey{length, poses::stance(0.8f)}};
}

}  // namespace

void addEvasion(std::vector<eng::ClipPtr>& out) {
  // Running jukes. The defender's versions only swing the right arm (they play over the
  // carrier's juke on a higher layer, limited to that arm).
  for (bool carrier : {true, false}) {
    const std::string who = carrier ? "footballer_ballcarrier_" : "footballer_defender_";
    const auto left = jukeLeftKeys(carrier, kJukeLength);
    out.push_back(buildCharacterClip(ClipDraft{who + "juke left", kJukeLength, WrapMode::Once, left}));
    // The carrier flag doubles as keepRightArm: the carrier's ball stays in the right arm when the
    // cut changes sides, while the defender's arms swap.
    out.push_back(buildCharacterClip(ClipDraft{who + "juke right", kJukeLength, WrapMode::Once, mirrorKeys(left, carrier)}));
    const auto spin = spinLeftKeys(carrier, kSpinLength);
    out.push_back(buildCharacterClip(ClipDraft{who + "spin left", kSpinLength, WrapMode::Once, spin}));
    out.push_back(buildCharacterClip(ClipDraft{who + "spin right", kSpinLength, WrapMode::Once, mirrorKeys(spin, carrier)}));
  }
  // The juke constants are velocities, so they are multiplied by the length to get a distance. The
  // spin constant below is already a displacement and is passed as it is. Mixing the two up would
  // scale the travel by the clip's length.
  out.push_back(buildMoveClip("Move_footballer_juke left", kJukeLength, easedMove(kJukeLength, kJukeLeftVelocity * kJukeLength)));
  out.push_back(buildMoveClip("Move_footballer_juke right", kJukeLength, easedMove(kJukeLength, kJukeRightVelocity * kJukeLength)));
  out.push_back(buildMoveClip("Move_footballer_spin left", kSpinLength, easedMove(kSpinLength, kSpinLeftMove)));
  out.push_back(buildMoveClip("Move_footballer_spin right", kSpinLength, easedMove(kSpinLength, mirrorX(kSpinLeftMove))));

  // The quarterback's standing jukes.
  const auto idleLeft = idleJukeLeftKeys(kIdleJukeLength);
  out.push_back(buildCharacterClip(ClipDraft{"footballer_ballcarrier_idle_juke left", kIdleJukeLength, WrapMode::Once, idleLeft}));
  // Both hands hold the ball here, so the arms are mirrored together and neither is kept.
  out.push_back(buildCharacterClip(
      ClipDraft{"footballer_ballcarrier_idle_juke right", kIdleJukeLength, WrapMode::Once, mirrorKeys(idleLeft, false)}));
  // The standing juke's move names end in an underscore and the running ones do not, so one cannot
  // be formed from the other by a simple rule.
  out.push_back(buildMoveClip("Move_footballer_idle_juke left_", kIdleJukeLength, easedMove(kIdleJukeLength, kIdleJukeLeftMove)));
  out.push_back(
      buildMoveClip("Move_footballer_idle_juke right_", kIdleJukeLength, easedMove(kIdleJukeLength, mirrorX(kIdleJukeLeftMove))));

  // Stumbling after a near miss.
  out.push_back(buildCharacterClip(ClipDraft{"bandao", kStumbleLength, WrapMode::Once, stumbleKeys(kStumbleLength)}));
  // Another velocity, turned into a distance by the stumble's length. Just one side is built, for
  // the pose clip and the move alike.
  out.push_back(buildMoveClip("Move_footballer_stumble_left", kStumbleLength,
                              easedMove(kStumbleLength, kStumbleVelocity * kStumbleLength)));

  // Shedding a blocker, and being shed.
  const auto breakRight = breakLooseRightKeys(kBreakLooseLength);
  out.push_back(buildCharacterClip(ClipDraft{"footballer_defender_breakloose_right", kBreakLooseLength, WrapMode::Once, breakRight}));
  out.push_back(buildCharacterClip(
      ClipDraft{"footballer_defender_breakloose_left", kBreakLooseLength, WrapMode::Once, mirrorKeys(breakRight, false)}));
  out.push_back(buildMoveClip("Move_footballer_breakloose_right_", kBreakLooseLength,
                              easedMove(kBreakLooseLength, kBreakLooseRightMove)));
  // The left version reuses the right one's travel with x negated, in step with the mirrored poses
  // above.
  out.push_back(buildMoveClip("Move_footballer_breakloose_left_", kBreakLooseLength,
                              easedMove(kBreakLooseLength, mirrorX(kBreakLooseRightMove))));
  out.push_back(buildCharacterClip(
      ClipDraft{"footballer_defender_missdefend", kMissDefendLength, WrapMode::Once, missDefendKeys(kMissDefendLength)}));
  out.push_back(buildMoveClip("Move_footballer_missdefend", kMissDefendLength, easedMove(kMissDefendLength, kMissDefendMove)));
}

}  // namespace content::clips
