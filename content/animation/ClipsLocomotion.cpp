/*
 * Builds the looping idles, walks, runs and blocking cycles, plus the one-shot run stops, and
 * appends them to the caller's list. The loops are made by sampling a function of phase at evenly
 * divided steps, so the motion has to join up between the end of the cycle and its start. The run
 * stops use hand-placed keys that lead from a running pose into a stance. No travel is built here:
 * these clips pose the body in place.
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
using authoring::cycleKeys;
using eng::WrapMode;
using namespace content::rig;
using namespace content::timing;

// Each sample starts from a fresh copy of the base pose, because breathe changes the pose it is
// given. Without the copy, one phase's breathing would pile up on the next. The amount scales the
// breathing for the stance.
eng::ClipPtr idle(const char* name, const Pose& base, float amount = 1.0f) {
  return buildCharacterClip(ClipDraft{name, kIdleCycle, WrapMode::Loop, cycleKeys(kIdleCycle, 8, [&](float ph) {
                                       Pose p = base;
                                       poses::breathe(p, ph, amount);
                                       return p;
                                     })});
}

// Blocking: squared up, hands driving into the opponent, feet chopping.
Pose block(float phase, bool pushed) {
  // One sine drives the legs and arms in opposite directions. For the driving blocker at phase
  // 0.25, s is 1: the left thigh is at -57 and the right at -33, the left arm at -86 and the right
  // at -74.
  const float s = std::sin(6.2831853f * phase);
  Pose p = poses::stance(pushed ? 1.1f : 0.9f);
  p.hips.z = pushed ? -0.12f : 0.05f;
  p.set(kLThigh, -45.0f - 12.0f * s, -6.0f, -14.0f).set(kRThigh, -45.0f + 12.0f * s, 6.0f, 14.0f);
  // Clamping at zero bends one knee at a time beyond its base of 60 degrees. The left calf reaches
  // 78 in the first half of the cycle and the right in the second.
  p.set(kLCalf, 60.0f + 18.0f * std::max(0.0f, s)).set(kRCalf, 60.0f + 18.0f * std::max(0.0f, -s));
  p.set(kSpine, pushed ? 8.0f : 25.0f, 4.0f * s, 0.0f);
  const float arms = pushed ? -60.0f : -80.0f;
  p.set(kLUpperArm, arms + 6.0f * s, 0.0f, -10.0f).set(kRUpperArm, arms - 6.0f * s, 0.0f, 10.0f);
  p.set(kLForearm, -35.0f - 8.0f * s).set(kRForearm, -35.0f + 8.0f * s);
  p.set(kLHand, -30.0f).set(kRHand, -30.0f);
  // Set just for the pushed player, whose head rocks with the steps. The driving blocker keeps the
  // head and neck of his stance.
  if (pushed) p.set(kNeck, -15.0f).set(kHead, -10.0f, 15.0f * s, 0.0f);
  return p;
}

// A plant-and-stop: the body sinks and leans back over the planted feet, then rises.
eng::ClipPtr runStop(const char* name, float length, float depth) {
  Pose plant = poses::run(0.25f, false);
  // Depth scales the hip drop, the leg bend and the backward lean, while the feet, the arms and
  // the 0.08 shift backwards stay fixed. With 0.7 the hips drop 0.07 and the spine leans back 8.4
  // degrees; with 1.2 they drop 0.12 and it leans 14.4.
  plant.hips = eng::Vec3{0.0f, rigsize::kHipHeight - 0.1f * depth, -0.08f};
  plant.set(kLThigh, -50.0f * depth, 0.0f, -8.0f).set(kRThigh, -20.0f * depth, 0.0f, 8.0f);
  plant.set(kLCalf, 40.0f * depth).set(kRCalf, 70.0f * depth).set(kLFoot, -25.0f).set(kRFoot, 10.0f);
  plant.set(kSpine, -12.0f * depth).set(kSpine1, -4.0f).set(kHead, 8.0f);
  plant.set(kLUpperArm, -45.0f, 0.0f, -25.0f).set(kRUpperArm, -45.0f, 0.0f, 25.0f);
  return buildCharacterClip(ClipDraft{name, length, WrapMode::Once,
                                     {PoseKey{0.0f, poses::run(0.0f, false)}, PoseKey{length * 0.35f, plant},
                                      PoseKey{length * 0.7f, poses::mix(plant, poses::stance(0.6f), 0.6f)},
                                      PoseKey{length, poses::stance(0.5f)}}});
}

}  // namespace

void addLocomotion(std::vector<eng::ClipPtr>& out) {
  // Idles.
  {
    Pose carrier = poses::stand();
    poses::tuckBall(carrier);
    out.push_back(idle("footballer_ballcarrier_s_idle", carrier));
    Pose passer = poses::stance(0.35f);
    poses::ballInBothHands(passer);
    // The head turns 12 degrees against the chest's 10, so the passer keeps looking downfield
    // while his shoulders are turned. The arms were placed beforehand and follow the chest.
    passer.set(kSpine1, 0.0f, -10.0f, 0.0f).set(kHead, -5.0f, 12.0f, 0.0f);
    out.push_back(idle("footballer_ballcarrier_idle", passer));
    out.push_back(idle("footballer_defender_idle_02", poses::stance(0.8f)));
    Pose relaxed = poses::stand();
    relaxed.set(kLUpperArm, 15.0f, 0.0f, -35.0f).set(kRUpperArm, 15.0f, 0.0f, 35.0f);
    relaxed.set(kLForearm, -95.0f, 40.0f, 0.0f).set(kRForearm, -95.0f, -40.0f, 0.0f);
    // The right leg is turned out on its own, which breaks the symmetry of an otherwise even
    // stance.
    relaxed.set(kRThigh, -3.0f, 10.0f, 6.0f);
    out.push_back(idle("footballer_defender_idle_01", relaxed, 1.3f));
    // A receiver set at the line: staggered feet, weight on the front foot.
    Pose receiver = poses::stance(0.7f);
    receiver.set(kLThigh, -45.0f, 0.0f, -6.0f).set(kRThigh, 5.0f, 0.0f, 6.0f).set(kRCalf, 35.0f);
    receiver.set(kSpine, 25.0f, 0.0f, 0.0f).set(kHead, -20.0f, -25.0f, 0.0f);
    out.push_back(idle("footballer_defender_wr_idle", receiver, 0.6f));
    // Down in a deep crouch, hands on the knees, waiting for the snap.
    Pose ready = poses::stance(1.35f);
    // No ball is placed in this pose; both arms are angled by hand towards the knees.
    ready.set(kSpine, 30.0f).set(kLUpperArm, -20.0f, 0.0f, -5.0f).set(kRUpperArm, -20.0f, 0.0f, 5.0f);
    ready.set(kLForearm, -20.0f).set(kRForearm, -20.0f).set(kHead, -30.0f);
    out.push_back(idle("footballer_ballcarrier_ready", ready, 0.5f));
  }
  // Walks and runs: the carrier keeps the ball tucked, the defender pumps both arms.
  for (bool carrier : {true, false}) {
    // The same flag picks the name prefix and the arm style, so a clip's name and its poses cannot
    // drift apart.
    const std::string who = carrier ? "footballer_ballcarrier_" : "footballer_defender_";
    out.push_back(buildCharacterClip(ClipDraft{who + "walk", kWalkCycle, WrapMode::Loop,
                                              cycleKeys(kWalkCycle, 8, [carrier](float ph) { return poses::walk(ph, carrier); })}));
    out.push_back(buildCharacterClip(ClipDraft{who + "run", kRunCycle, WrapMode::Loop,
                                              cycleKeys(kRunCycle, 8, [carrier](float ph) { return poses::run(ph, carrier); })}));
  }
  // Leans into a turn: the run's legs with the whole body tilted towards the inside.
  out.push_back(buildCharacterClip(ClipDraft{"footballer_defender_run_TL", kRunCycle, WrapMode::Loop,
                                            cycleKeys(kRunCycle, 8, [](float ph) { return poses::run(ph, false, 16.0f); })}));
  // The leaning runs share the straight run's cycle length and step count, so their feet match it
  // phase for phase and one can replace another in mid-stride. The sign of the lean picks the
  // side.
  out.push_back(buildCharacterClip(ClipDraft{"footballer_defender_run_TR", kRunCycle, WrapMode::Loop,
                                            cycleKeys(kRunCycle, 8, [](float ph) { return poses::run(ph, false, -16.0f); })}));
  out.push_back(runStop("footballer_defender_runstop_1", kRunStopSmall, 0.7f));
  out.push_back(runStop("footballer_defender_runstop_2", kRunStopBig, 1.2f));
  // Blocking and being blocked.
  out.push_back(buildCharacterClip(ClipDraft{"footballer_defender_defend", kBlockCycle, WrapMode::Loop,
                                            cycleKeys(kBlockCycle, 6, [](float ph) { return block(ph, false); })}));
  // Uses the same cycle and phase function as the blocker's clip, so two players who start
  // together step in time.
  out.push_back(buildCharacterClip(ClipDraft{"footballer_defender_bedefended", kBlockCycle, WrapMode::Loop,
                                            cycleKeys(kBlockCycle, 6, [](float ph) { return block(ph, true); })}));
}

}  // namespace content::clips
