/*
 * Poses the character for throws, catches, kicks, snaps, hand-offs and the holder's put-down, and
 * turns the poses into body clips, some paired with a move clip that carries the player over the
 * field. Joint angles are set by hand on a base pose; for a held ball, placeBall then brings the
 * ball point to a given position and supportBall adds the left hand. That order matters, because
 * turning the trunk or right arm afterwards takes the ball off its point. Where body and move clip
 * must meet a point together, the move node's displacement is taken out of the body's target so
 * that the two add up.
 */
#include <cmath>
#include <string>

#include "content/animation/BasePoses.h"
#include "content/animation/ClipFamilies.h"
#include "content/animation/ClipTimings.h"

namespace content::clips {

namespace {

using authoring::ClipDraft;
using authoring::MoveKey;
using authoring::Pose;
using authoring::PoseKey;
using authoring::buildCharacterClip;
using authoring::buildMoveClip;
using authoring::easedMove;
using authoring::pointInModel;
using authoring::reach;
using eng::Vec3;
using eng::WrapMode;
using namespace content::rig;
using namespace content::timing;

eng::ClipEvent event(float time, std::string_view name) { return eng::ClipEvent{time, std::string(name)}; }

// Turns the right arm until the ball point is at `target` (model frame). What the arm
// cannot reach is made up by moving the hips, or, with `shift`, vertically by the hips and
// horizontally by the move node (returned in *shift).
// The feet never go into the ground: when the hips cannot go lower, the trunk bends.
void placeBall(Pose& p, const Vec3& target, Vec3* shift = nullptr, bool moveHips = true) {
  // Horizontal travel handed to the move node so far. The body is solved against target - moved,
  // so a target at z 2.25 with 1.25 already moved becomes z 1.0 for the arm.
  Vec3 moved{0.0f};
  authoring::ground(p);
  for (int pass = 0; pass < 8; ++pass) {
    // The first four passes turn the arm alone and keep the authored trunk. The last four add the
    // spine, for targets that arm and hips cannot meet, such as a low ball with the feet already
    // on the ground.
    if (pass < 4)
      reach(p, {kRUpperArm, kRForearm, kRHand}, kBallPoint, Vec3{0.0f}, target - moved);
    else
      reach(p, {kSpine, kSpine1, kRUpperArm, kRForearm, kRHand}, kBallPoint, Vec3{0.0f}, target - moved);
    // What is still missing after the reach. Moving the hips by this vector carries the whole
    // body, ball point included, by the same amount.
    const Vec3 r = target - moved - pointInModel(p, kBallPoint);
    if (glm::length(r) < 5e-4f) break;
    // With the hips fixed, further passes can only turn joints, and an error left after the eighth
    // is accepted. The ground call before the loop may still have lifted the hips once.
    if (!moveHips) continue;
    if (shift) {
      // Height always goes to the hips, so the returned shift has y = 0 and the move clip stays on
      // the ground plane.
      p.hips.y += r.y;
      moved += Vec3{r.x, 0.0f, r.z};
    } else {
      p.hips += r;
    }
    // Lowering the hips may have pushed the feet under the ground. The lift takes the ball off its
    // target again, which the next pass corrects.
    authoring::ground(p);
  }
  if (shift) *shift = moved;
}

// The left hand on the far side of the ball.
void supportBall(Pose& p) {
  // Reads the ball point from the pose, so it has to run after placeBall. The chain holds the left
  // arm alone, which leaves the ball where it is; the target lies 0.1 to the body's left of the
  // ball point.
  const Vec3 ball = pointInModel(p, kBallPoint);
  reach(p, {kLUpperArm, kLForearm, kLHand}, kLHand, Vec3{0.05f, -0.09f, 0.03f}, ball + Vec3{-0.1f, 0.0f, 0.0f}, 30);
}

Pose carrying() {
  Pose p = poses::stand();
  poses::tuckBall(p);
  return p;
}

Pose holdingInFront() {
  Pose p = poses::stance(0.35f);
  poses::ballInBothHands(p);
  return p;
}

// --- catches ---

struct CatchPose {
  Pose before;  // the move into the catch
  Pose atCatch;
};

// The index is the row in kCatches, rows 0 to 4. The angles are a starting shape: placeBall then
// turns the right arm and moves the hips until the ball point meets the row's `hands`, and
// supportBall brings the left hand to it.
CatchPose nearCatchPose(int index) {
  CatchPose c{poses::stance(0.5f), poses::stance(0.4f)};
  switch (index) {
    case 0:  // a leap with the arms high
      c.before = poses::stance(1.3f);
      c.before.set(kLUpperArm, 40.0f, 0.0f, -10.0f).set(kRUpperArm, 40.0f, 0.0f, 10.0f);
      c.atCatch = poses::stand();
      // The feet hang clear of the ground here. Grounding only raises the hips, so it does not
      // pull the leap back down.
      c.atCatch.hips.y = 1.3f;
      c.atCatch.set(kLThigh, -35.0f).set(kRThigh, -10.0f).set(kLCalf, 60.0f).set(kRCalf, 40.0f).set(kLFoot, 30.0f).set(kRFoot, 30.0f);
      c.atCatch.set(kLUpperArm, -170.0f).set(kRUpperArm, -170.0f).set(kHead, -30.0f).set(kNeck, -15.0f);
      break;
    case 1:  // chest high in front
      c.atCatch.set(kLUpperArm, -75.0f).set(kRUpperArm, -75.0f).set(kLForearm, -40.0f).set(kRForearm, -40.0f);
      break;
    case 2:  // at the belt, close to the body
      c.atCatch = poses::stance(0.6f);
      c.atCatch.set(kLUpperArm, -20.0f).set(kRUpperArm, -20.0f).set(kLForearm, -60.0f).set(kRForearm, -60.0f).set(kHead, -5.0f);
      break;
    case 3:  // scooped low in front
      c.before = poses::stance(0.8f);
      c.atCatch = poses::stance(1.4f);
      c.atCatch.set(kSpine, 40.0f).set(kSpine1, 12.0f).set(kLUpperArm, -45.0f).set(kRUpperArm, -45.0f);
      break;
    default:  // reaching out low in a lunge
      c.atCatch = poses::stance(1.0f);
      c.atCatch.set(kLThigh, -75.0f, 0.0f, -6.0f).set(kLCalf, 80.0f).set(kRThigh, 15.0f, 0.0f, 6.0f).set(kRCalf, 40.0f);
      c.atCatch.set(kSpine, 45.0f).set(kLUpperArm, -70.0f).set(kRUpperArm, -70.0f);
      break;
  }
  return c;
}

// The index counts from the first far row, so 0 to 3 stand for kCatches rows 5 to 8. Reordering
// the table would pair these poses with the wrong catch points.
Pose farCatchPose(int index) {
  switch (index) {
    case 0: {  // a leap forward, hands over the head
      Pose p = poses::run(0.25f, false);
      p.hips.y = 1.15f;
      p.set(kBip01, 20.0f).set(kLUpperArm, -155.0f).set(kRUpperArm, -155.0f).set(kHead, -25.0f);
      return p;
    }
    case 1: {  // a low dive
      Pose p = poses::diving(65.0f);
      p.set(kLUpperArm, -130.0f).set(kRUpperArm, -130.0f);
      return p;
    }
    case 2:  // laid out flat
      return poses::diving(85.0f);
    default: {  // at the shoe-tops
      Pose p = poses::diving(90.0f);
      p.set(kLUpperArm, -140.0f).set(kRUpperArm, -140.0f).set(kHead, -40.0f);
      return p;
    }
  }
}

void addCatches(std::vector<eng::ClipPtr>& out) {
  for (std::size_t i = 0; i < kCatches.size(); ++i) {
    const CatchTiming& c = kCatches[i];
    const float t = c.time;
    const float len = c.length;
    Pose secured = poses::stance(0.6f);
    poses::ballInBothHands(secured);
    // Without a move clip the body stays in place, so placeBall gets no shift pointer and the hips
    // make up the horizontal distance as well.
    if (c.move.empty()) {
      CatchPose p = nearCatchPose(static_cast<int>(i));
      placeBall(p.atCatch, c.hands);
      supportBall(p.atCatch);
      // The middle keys scale with the row's times. Row 0 has t = 0.567 and len = 1.2, which puts
      // `before` at 0.312 and `secured` at 0.567 + 0.633 * 0.45 = 0.852. The catch event shares
      // its time with the atCatch key, when the ball point is on `hands`.
      out.push_back(buildCharacterClip(ClipDraft{std::string(c.clip), len, WrapMode::Once,
                                                {PoseKey{0.0f, poses::stance(0.4f)}, PoseKey{t * 0.55f, p.before},
                                                 PoseKey{t, p.atCatch}, PoseKey{t + (len - t) * 0.45f, secured},
                                                 PoseKey{len, carrying()}},
                                                {event(t, kEventCatch)}}));
      continue;
    }
    Pose atCatch = farCatchPose(static_cast<int>(i) - 5);
    Vec3 shift{0.0f};
    // The arm and hip height are solved in the body's own frame, and the horizontal rest comes
    // back in `shift`. The move clip must have travelled exactly that far at t, or the hands miss
    // the catch point.
    placeBall(atCatch, c.hands, &shift);
    supportBall(atCatch);
    // Row 5 comes down on its feet; rows 6 to 8 land face down and get up through a kneel.
    const bool onFeet = i == 5;
    Pose landed = onFeet ? poses::stance(1.1f) : poses::lyingFaceDown();
    if (!onFeet) landed.hips = Vec3{0.0f, 0.16f, 0.0f};
    poses::ballInBothHands(landed);
    Pose pushUp = onFeet ? poses::stance(0.8f) : poses::kneel();
    poses::ballInBothHands(pushUp);
    // The landing and push-up times are fixed, so a far row needs t below 0.85 and len above 1.55
    // to keep its keys in order. The present rows all have 0.533 and 2.0. The doubled `landed` key
    // holds the body still from 0.85 to 1.15.
    out.push_back(buildCharacterClip(ClipDraft{std::string(c.clip), len, WrapMode::Once,
                                              {PoseKey{0.0f, poses::run(0.0f, false)}, PoseKey{t * 0.5f, poses::mix(poses::run(0.5f, false), atCatch, 0.5f)},
                                               PoseKey{t, atCatch}, PoseKey{0.85f, landed}, PoseKey{1.15f, landed},
                                               PoseKey{1.55f, pushUp}, PoseKey{len, carrying()}},
                                              {event(t, kEventCatch)}}));
    // The body flies on after the catch and slides to a stop: in all it travels the reach.
    const float total = c.hands.z;
    // After the catch, 70 percent of the remaining distance is covered by 0.85 and the rest by
    // 1.15. With total = 3.283 and a shift.z of 2.5, say, the node is at 2.5 + 0.783 * 0.7 = 3.048
    // and then at 3.283. The last key repeats that position so the body gets up on the spot.
    out.push_back(buildMoveClip(std::string(c.move), len,
                                {MoveKey{0.0f, Vec3{0.0f}}, MoveKey{t, shift},
                                 MoveKey{0.85f, Vec3{shift.x, 0.0f, shift.z + (total - shift.z) * 0.7f}},
                                 MoveKey{1.15f, Vec3{shift.x, 0.0f, total}}, MoveKey{len, Vec3{shift.x, 0.0f, total}}}));
  }
}

// --- the kick ---

void addKick(std::vector<eng::ClipPtr>& out) {
  const float t = kKickContact;
  Pose plant = poses::run(0.25f, false);
  plant.hips.y = 0.9f;
  plant.set(kLThigh, -25.0f, 0.0f, -5.0f).set(kLCalf, 30.0f).set(kLFoot, -10.0f);
  // Leg drawn back with the knee folded. Positive pitch swings the thigh backward, so it passes
  // from 45 here through -45 at the strike to -100 in the follow-through, while the calf opens
  // from 110 to 25 to 10.
  plant.set(kRThigh, 45.0f, 0.0f, 5.0f).set(kRCalf, 110.0f).set(kRFoot, 40.0f);
  plant.set(kSpine, 5.0f, 0.0f, 10.0f).set(kLUpperArm, -40.0f, 0.0f, -60.0f).set(kRUpperArm, 30.0f, 0.0f, 30.0f);
  Pose strike = plant;
  strike.hips.y = 0.95f;
  strike.set(kLThigh, -5.0f, 0.0f, -4.0f).set(kLCalf, 15.0f).set(kLFoot, 0.0f);
  strike.set(kRThigh, -45.0f, 0.0f, 4.0f).set(kRCalf, 25.0f).set(kRFoot, 45.0f);
  strike.set(kSpine, -8.0f, 0.0f, 8.0f).set(kLUpperArm, -60.0f, 0.0f, -70.0f).set(kRUpperArm, 10.0f, 0.0f, 40.0f);
  // Copied from the strike, so joints not set again, such as the arms, left thigh and right foot,
  // keep their contact angles. A change to the strike therefore also changes this pose.
  Pose follow = strike;
  follow.hips.y = 1.0f;
  follow.set(kRThigh, -100.0f).set(kRCalf, 10.0f).set(kLFoot, 20.0f).set(kSpine, -18.0f).set(kLCalf, 5.0f);
  Pose land = poses::run(0.75f, false);
  // The run-up advances a quarter of the run cycle every 0.15 s, a 0.6 s cycle and so slightly
  // quicker than kRunCycle. The strike key sits exactly on the contact time used by the event and
  // the move clip.
  const std::vector<PoseKey> keys{PoseKey{0.0f, poses::stance(0.3f)}, PoseKey{0.15f, poses::run(0.0f, false)},
                                  PoseKey{0.3f, poses::run(0.25f, false)}, PoseKey{0.45f, poses::run(0.5f, false)},
                                  PoseKey{0.6f, plant},  PoseKey{t, strike}, PoseKey{0.95f, follow},
                                  PoseKey{1.15f, land},  PoseKey{kKickLength, poses::stand()}};
  out.push_back(buildCharacterClip(ClipDraft{"footballer_ballcarrier_kick", kKickLength, WrapMode::Once, keys, {event(t, kEventContact)}}));

  // The run-up: angled at the ball, squaring up through the strike. At contact the toe,
  // a little behind and below the ball's centre, is where the ball lies.
  const Vec3 ball{kKickerOffset.x, kKickBallHeight, kKickerOffset.z};
  // Heading from the start to the ball: atan2(1.931, 5.176) is about 20.5 degrees, to the right
  // because x is positive.
  const float approach = std::atan2(kKickerOffset.x, kKickerOffset.z) * eng::kRad2Deg;
  // Used both to solve the contact position and as the yaw of the move key at t. If the two
  // differed, the toe would arrive beside its target.
  const float yawAtContact = 8.0f;
  const eng::Quat turn = eng::fromEuler(0.0f, yawAtContact, 0.0f);
  const Vec3 toe = pointInModel(strike, kRToe, authoring::toeTip());
  // The offset turns with the body, so the toe target stays behind the ball as the kicker sees it.
  // It is about 0.117 from the ball's centre, within the 0.25 of kKickFootReach.
  const Vec3 contactTarget = ball + turn * Vec3{0.0f, -0.06f, -0.1f};
  // Solves at + turn * toe = contactTarget for the move node's position. Dropping y afterwards
  // keeps the node on the ground, so the height of the toe comes from the strike pose alone.
  Vec3 at = contactTarget - turn * toe;
  at.y = 0.0f;
  // After contact the body coasts on along the line from start to ball, 0.75 further in all, while
  // the yaw returns to 0.
  const Vec3 dir = glm::normalize(Vec3{kKickerOffset.x, 0.0f, kKickerOffset.z});
  out.push_back(buildMoveClip("Move_footballer_kick_", kKickLength,
                              {MoveKey{0.0f, Vec3{0.0f}, 0.0f}, MoveKey{0.15f, at * 0.1f, approach * 0.6f},
                               MoveKey{0.3f, at * 0.28f, approach}, MoveKey{0.45f, at * 0.5f, approach},
                               MoveKey{0.6f, at * 0.75f, approach * 0.6f}, MoveKey{t, at, yawAtContact},
                               MoveKey{0.95f, at + dir * 0.45f, 0.0f}, MoveKey{1.15f, at + dir * 0.7f, 0.0f},
                               MoveKey{kKickLength, at + dir * 0.75f, 0.0f}}));
}

// --- the snap, the drop-back and the hand-off ---

void addSnapAndHandOff(std::vector<eng::ClipPtr>& out) {
  {
    Pose over = poses::stance(1.35f);
    over.set(kSpine, 45.0f).set(kLUpperArm, -15.0f).set(kRUpperArm, -15.0f).set(kLForearm, -10.0f).set(kRForearm, -10.0f);
    over.set(kHead, -35.0f);
    Pose through = over;
    // Positive pitch swings the arms backward, taking the hands back under the bent trunk. The
    // trunk, head and forearms stay as in `over`, and the release event falls on this key.
    through.set(kLUpperArm, 55.0f, 0.0f, 5.0f).set(kRUpperArm, 55.0f, 0.0f, -5.0f);
    Pose rise = poses::stance(1.0f);
    rise.set(kLUpperArm, -75.0f).set(kRUpperArm, -75.0f).set(kLForearm, -40.0f).set(kRForearm, -40.0f);
    out.push_back(buildCharacterClip(ClipDraft{"footballer_ballcarrier_letsgo", kSnapLength, WrapMode::Once,
                                              {PoseKey{0.0f, over}, PoseKey{kSnapRelease, through},
                                               PoseKey{0.4f, rise}, PoseKey{kSnapLength, poses::stance(0.9f)}},
                                              {event(kSnapRelease, kEventRelease)}}));
  }
  // Frame 0: hands out low in front for the snap.
  Pose waiting = poses::stance(0.6f);
  // First key of the drop-back clip and of both hand-off clips, so all three start from the same
  // pose.
  waiting.set(kLUpperArm, -40.0f, 0.0f, 10.0f).set(kRUpperArm, -40.0f, 0.0f, -10.0f).set(kLForearm, -30.0f).set(kRForearm, -30.0f);
  // `lead` runs from -1 to 1 and chooses the trailing leg. At 1 the left thigh is at 5 and its
  // calf at 55, the right at -35 and 30; at -1 the legs exchange these values. Only the trailing
  // knee gets the extra bend.
  const auto backStep = [](float lead) {
    Pose p = holdingInFront();
    p.set(kLThigh, 20.0f * lead - 15.0f).set(kRThigh, -20.0f * lead - 15.0f);
    p.set(kLCalf, 30.0f + 25.0f * std::max(0.0f, lead)).set(kRCalf, 30.0f + 25.0f * std::max(0.0f, -lead));
    p.hips.y = 0.92f;
    return p;
  };
  out.push_back(buildCharacterClip(ClipDraft{"footballer_ballcarrier_getballgoback", kGoBackLength, WrapMode::Once,
                                            {PoseKey{0.0f, waiting}, PoseKey{0.2f, backStep(1.0f)},
                                             PoseKey{0.45f, backStep(-1.0f)}, PoseKey{0.7f, backStep(1.0f)},
                                             PoseKey{kGoBackLength, holdingInFront()}}}));
  out.push_back(buildMoveClip("Move_footballer_getballgoback", kGoBackLength, easedMove(kGoBackLength, kSnapGoBackOffset)));

  // Drop a step, turn and hold the ball out where the running back takes it.
  const auto moveKeys = easedMove(kGoBackPassLength, kGoBackPassMove);
  // Built before the poses because they need to know where it has carried the body at the
  // hand-off. Both sides share this one move clip.
  const eng::ClipPtr goBackMove = buildMoveClip("Move_footballer_getballgoback_pass", kGoBackPassLength, moveKeys);
  out.push_back(goBackMove);
  // kHandOffTime is 0.533 + 0.267 = 0.8 s. Sampling the finished track, rather than working out
  // the position again, takes in the easing and interpolation the player will really move with.
  const Vec3 movedAtHandOff = goBackMove->findTrack("")->position.sample(kHandOffTime);
  for (bool right : {true, false}) {
    const Vec3 point = right ? kHandOffRight : kHandOffLeft;
    const float turnYaw = right ? 40.0f : -45.0f;
    Pose turning = backStep(-1.0f);
    // The turn is spread over three bones: for the right side's 40 degrees the pelvis gets 16, the
    // spine 20 and the head 12.
    turning.set(kPelvis, 0.0f, turnYaw * 0.4f, 0.0f).set(kSpine, 10.0f, turnYaw * 0.5f, 0.0f).set(kHead, 0.0f, turnYaw * 0.3f, 0.0f);
    Pose handing = turning;
    handing.set(kLThigh, -25.0f, turnYaw * 0.3f, -8.0f).set(kRThigh, -10.0f, turnYaw * 0.3f, 8.0f);
    // The hand-off point is given in the quarterback's starting frame, so the distance already
    // moved is subtracted to get the model frame. No shift is passed, since the move clip is
    // already fixed; the hips make up what the arm cannot reach.
    placeBall(handing, point + Vec3{0.0f, kHandOffHeight, 0.0f} - movedAtHandOff);
    Pose after = holdingInFront();
    after.set(kSpine, 10.0f, turnYaw * 0.2f, 0.0f).set(kLUpperArm, -30.0f, 0.0f, -20.0f);
    out.push_back(buildCharacterClip(ClipDraft{std::string("footballer_ballcarrier_getballgoback_pass_") + (right ? "right" : "left"),
                                              kGoBackPassLength, WrapMode::Once,
                                              {PoseKey{0.0f, waiting}, PoseKey{0.2f, backStep(1.0f)},
                                               PoseKey{0.5f, turning}, PoseKey{kHandOffTime, handing},
                                               PoseKey{1.0f, after}, PoseKey{kGoBackPassLength, poses::stance(0.4f)}},
                                              {event(kHandOffTime, kEventRelease)}}));
  }

  // A two-handed pitch to the side.
  for (bool right : {true, false}) {
    // Mirrors the angles and ball positions, not the finished pose: the ball stays in the right
    // hand on both sides, so the arms are solved afresh for each.
    const float side = right ? 1.0f : -1.0f;
    Pose wind = holdingInFront();
    wind.set(kSpine, 10.0f, -25.0f * side, 0.0f);
    // The ball first goes a little to the far side and is then thrown across. For the right pitch
    // x runs from -0.15 at 0.2 s to 0.55 at 0.35 s, where the release event lies.
    placeBall(wind, Vec3{-0.15f * side, 1.05f, 0.3f});
    supportBall(wind);
    Pose toss = holdingInFront();
    toss.set(kSpine, 8.0f, 35.0f * side, 0.0f).set(kHead, 0.0f, 30.0f * side, 0.0f);
    placeBall(toss, Vec3{0.55f * side, 1.15f, 0.35f});
    supportBall(toss);
    out.push_back(buildCharacterClip(ClipDraft{std::string("footballer_ballcarrier_pass_") + (right ? "right" : "left"),
                                              kHandPassLength, WrapMode::Once,
                                              {PoseKey{0.0f, holdingInFront()}, PoseKey{0.2f, wind},
                                               PoseKey{0.35f, toss}, PoseKey{0.55f, poses::stance(0.5f)},
                                               PoseKey{kHandPassLength, poses::stance(0.4f)}},
                                              {event(0.35f, kEventRelease)}}));
  }
  out.push_back(buildMoveClip("Move_footballer_pass_left", kHandPassLength, easedMove(kHandPassLength, kHandPassLeftMove)));

  // The running back takes the hand-off on the run: arms open a pocket, close on the ball,
  // and end in the carrier's run.
  {
    const float t = kRunCatchTake;
    Pose pocket = poses::run(0.0f, false);
    pocket.set(kRUpperArm, -25.0f, 0.0f, 10.0f).set(kRForearm, -95.0f, -25.0f, 0.0f);
    pocket.set(kLUpperArm, -70.0f, 0.0f, -5.0f).set(kLForearm, -70.0f, 40.0f, 0.0f).set(kHead, 10.0f);
    Pose clamp = poses::run(0.4f, false);
    poses::tuckBall(clamp);
    // Set after tuckBall so that these left arm angles stand whatever tuckBall did to that arm.
    clamp.set(kLUpperArm, -30.0f, 0.0f, 10.0f).set(kLForearm, -110.0f, 40.0f, 0.0f);
    // The run phases follow clip time over kRunCycle, which keeps the legs in stride: 0.267 s
    // gives 0.4, 0.6 s gives 0.9, and 1.067 s gives 1.6, the same as 0.6. Changing a key time
    // means changing its phase too.
    out.push_back(buildCharacterClip(ClipDraft{"footballer_ballcarrier_run_catchballl", kRunCatchLength, WrapMode::Once,
                                              {PoseKey{0.0f, pocket}, PoseKey{t, clamp}, PoseKey{0.6f, poses::run(0.9f, true)},
                                               PoseKey{kRunCatchLength, poses::run(0.6f, true)}},
                                              {event(t, kEventCatch)}}));
  }
}

// --- the holder puts the ball down for the kick ---

void addPutDown(std::vector<eng::ClipPtr>& out) {
  Pose holding = poses::kneel();
  holding.set(kSpine1, 0.0f, 25.0f, 0.0f).set(kHead, 0.0f, 30.0f, 0.0f);
  // The hips stay put so that the kneeling legs do not slide; the right arm, and if needed the
  // spine, do all the reaching.
  placeBall(holding, kHolderBallInHands, nullptr, false);
  supportBall(holding);
  Pose down = poses::kneel();
  down.set(kSpine, 35.0f).set(kSpine1, 10.0f).set(kHead, -10.0f).set(kLUpperArm, -10.0f, 0.0f, -15.0f);
  placeBall(down, kBallPutDown, nullptr, false);
  Pose middle = poses::mix(holding, down, 0.5f);
  // Blending joint angles does not carry the ball along a chosen path, so the blended pose is
  // solved again. The target is the midpoint raised by 0.1, about (0.284, 0.593, 0.304), which
  // makes the ball travel in an arc.
  placeBall(middle, (kHolderBallInHands + kBallPutDown) * 0.5f + Vec3{0.0f, 0.1f, 0.0f}, nullptr, false);
  // The ball is down at 0.48 s, when the release event fires. The same pose is keyed again at 0.8
  // s, and ClampForever keeps the holder in it after the end.
  const float settle = kPutDownLength * 0.6f;
  out.push_back(buildCharacterClip(ClipDraft{"footballer_ballcarrier_put down_", kPutDownLength, WrapMode::ClampForever,
                                            {PoseKey{0.0f, holding}, PoseKey{settle * 0.5f, middle},
                                             PoseKey{settle, down}, PoseKey{kPutDownLength, down}},
                                            {event(settle, kEventRelease)}}));
}

// --- the quarterback's throw ---

void addThrow(std::vector<eng::ClipPtr>& out) {
  const float t = kThrowRelease;
  Pose cocked = poses::stance(0.35f);
  cocked.set(kLThigh, -30.0f, 0.0f, -8.0f).set(kRThigh, 5.0f, 0.0f, 10.0f);
  cocked.set(kSpine, 0.0f, 25.0f, -6.0f).set(kHead, 0.0f, -25.0f, 0.0f);
  cocked.set(kLUpperArm, -90.0f, 0.0f, -10.0f).set(kLForearm, -20.0f);
  // The throw is a path of ball points, solved again for each key because the trunk turns in
  // between. The ball rises from 1.72 to 1.9 and goes from 0.22 behind the body to 0.55 in front
  // of it at the release.
  placeBall(cocked, Vec3{0.28f, 1.72f, -0.22f});
  Pose stride = cocked;
  stride.set(kLThigh, -45.0f, 0.0f, -8.0f).set(kLCalf, 25.0f).set(kSpine, 5.0f, 5.0f, -4.0f);
  placeBall(stride, Vec3{0.32f, 1.85f, 0.05f});
  Pose release = stride;
  // Replaces whatever hip offset the earlier placeBall calls left in the copied pose, and puts the
  // weight 0.1 forward.
  release.hips = Vec3{0.0f, 0.95f, 0.1f};
  release.set(kSpine, 15.0f, -20.0f, 0.0f).set(kLUpperArm, -30.0f, 0.0f, -25.0f).set(kLForearm, -70.0f);
  placeBall(release, Vec3{0.25f, 1.9f, 0.55f});
  Pose follow = release;
  follow.set(kSpine, 30.0f, -35.0f, 0.0f).set(kRThigh, -20.0f).set(kRCalf, 60.0f);
  // The arm follows through down and across to the left hip side; the ball has already left at t.
  placeBall(follow, Vec3{-0.25f, 0.95f, 0.45f});
  out.push_back(buildCharacterClip(ClipDraft{"footballer_ballcarrier_throwing", kThrowLength, WrapMode::Once,
                                            {PoseKey{0.0f, cocked}, PoseKey{t * 0.5f, stride}, PoseKey{t, release},
                                             PoseKey{0.45f, follow}, PoseKey{kThrowLength, poses::stance(0.4f)}},
                                            {event(t, kEventRelease)}}));
  out.push_back(buildMoveClip("Move_footballer_throwing_", kThrowLength, easedMove(kThrowLength, Vec3{0.0f, 0.0f, 0.3f})));
}

}  // namespace

void addBallWork(std::vector<eng::ClipPtr>& out) {
  // The calls append to `out`, so their order is the order of these clips within the catalogue's
  // body and move lists.
  addThrow(out);
  addCatches(out);
  addKick(out);
  addSnapAndHandOff(out);
  addPutDown(out);
}

}  // namespace content::clips
