/*
 * Builds the tackling clips: the defender's dive, his hold on the ground, the carrier's falls and
 * both ways of getting up. Pose clips show the body and separate move clips carry it along, and
 * the two agree because they share timing constants. The landing time places a pose key, a move
 * key and a landing event together. Fallen poses link the stages: the trips end lying on the back
 * or the front, and the clips for getting up start from those same poses.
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
using eng::Vec3;
using eng::WrapMode;
using namespace content::rig;
using namespace content::timing;

// Lying on the front with the arms stretched ahead, where a dive ends.
Pose proneReaching(bool wrapping) {
  // The end of the dive and the resting pose of the hold clip both come from here, so the wrapped
  // dive and the hold finish in the same position.
  Pose p = poses::lyingFaceDown();
  p.hips = Vec3{0.0f, 0.16f, 0.0f};
  if (wrapping) {
    p.set(kLUpperArm, -130.0f, 0.0f, 35.0f).set(kRUpperArm, -130.0f, 0.0f, -35.0f);
    p.set(kLForearm, -70.0f, 40.0f, 0.0f).set(kRForearm, -70.0f, -40.0f, 0.0f);
  } else {
    p.set(kLUpperArm, -165.0f, 0.0f, -10.0f).set(kRUpperArm, -160.0f, 0.0f, 12.0f);
    p.set(kLForearm, -15.0f).set(kRForearm, -20.0f);
  }
  return p;
}

// Gather, launch, fly, land on the front, then push up and stand.
std::vector<PoseKey> diveKeys(bool wrapping, float length) {
  // Key times are absolute, and length places just the last key, so a longer version stretches the
  // final settle and leaves the attack alone. Length has to be greater than 1.65, and the attack
  // time greater than 0.5, or the keys fall out of order. The gather, flight and landing times are
  // repeated in diveMove and must change together.
  Pose step = poses::run(0.25f, false);
  step.hips.y -= 0.08f;
  Pose gather = poses::stance(1.2f);
  gather.set(kBip01, 30.0f).set(kLUpperArm, 40.0f, 0.0f, -10.0f).set(kRUpperArm, 40.0f, 0.0f, 10.0f);
  gather.hips.y = 0.78f;
  Pose launch = poses::diving(50.0f);
  launch.hips.y = 0.85f;
  launch.set(kLThigh, 20.0f).set(kRThigh, -30.0f).set(kRCalf, 60.0f).set(kLCalf, 15.0f);
  Pose fly = poses::diving(80.0f);
  Pose reach = poses::diving(88.0f);
  reach.hips.y = 0.42f;
  if (wrapping) {
    // Replaces the arms in the three flight poses while the legs and the body's pitch stay as
    // posed. The landing is handled by proneReaching with the same flag, so the arms stay closed
    // through the touchdown.
    for (Pose* p : {&launch, &fly, &reach}) {
      p->set(kLUpperArm, -120.0f, 0.0f, 50.0f).set(kRUpperArm, -120.0f, 0.0f, -50.0f);
      p->set(kLForearm, -50.0f, 30.0f, 0.0f).set(kRForearm, -50.0f, -30.0f, 0.0f);
    }
  }
  const Pose land = proneReaching(wrapping);
  Pose slide = land;
  // Differs from the landing in the head alone, so the body lies still while the move clip slides
  // it along the ground.
  slide.set(kHead, -30.0f, 10.0f, 0.0f);
  Pose pushUp = poses::lyingFaceDown();
  pushUp.hips = Vec3{0.0f, 0.32f, 0.0f};
  pushUp.set(kBip01, 62.0f).set(kLUpperArm, -70.0f, 0.0f, -10.0f).set(kRUpperArm, -70.0f, 0.0f, 10.0f);
  pushUp.set(kLForearm, -5.0f).set(kRForearm, -5.0f).set(kLCalf, 60.0f).set(kRCalf, 70.0f);
  Pose kneeling = poses::kneel();
  kneeling.hips = Vec3{0.0f, 0.5f, -0.1f};
  kneeling.set(kSpine, 35.0f).set(kLThigh, -70.0f).set(kLCalf, 110.0f);
  const float t = kDashAttackTime;
  return {PoseKey{0.0f, poses::stance(0.6f)},
          PoseKey{0.1333333f, step},
          PoseKey{0.2333333f, gather},
          PoseKey{0.4f, launch},
          PoseKey{t - 0.1f, fly},
          PoseKey{t, reach},
          PoseKey{kDashLandTime, land},
          PoseKey{1.0f, slide},
          PoseKey{1.2f, pushUp},
          PoseKey{1.45f, kneeling},
          PoseKey{1.65f, poses::stance(0.9f)},
          PoseKey{length, poses::stance(0.6f)}};
}

// Two quick steps, a flight at the aiming speed, and the landing that ends the attack at
// the dive's reach; then the slide on the ground.
std::vector<MoveKey> diveMove(float length) {
  const float gatherEnd = 0.2333333f;
  const float flightEnd = kDashAttackTime - 0.1f;
  const float gather = 0.6f;
  // Starts at the 0.6 already covered and adds constant speed over the flight. With an attack time
  // of 0.8, for example, the flight would last from 0.2333 to 0.7, about 0.467 seconds at the
  // aiming speed.
  const float flight = gather + kDashAimSpeed * (flightEnd - gatherEnd);
  // The attack key lands exactly on kDashReach, so the last 0.1 seconds cover whatever distance
  // the flight has left. If the flight ran past the reach, the body would be pulled backwards. The
  // final two keys are equal, so he stays in place while he gets up.
  return {MoveKey{0.0f, Vec3{0.0f}},
          MoveKey{0.1333333f, Vec3{0.0f, 0.0f, 0.3f}},
          MoveKey{gatherEnd, Vec3{0.0f, 0.0f, gather}},
          MoveKey{flightEnd, Vec3{0.0f, 0.0f, flight}},
          MoveKey{kDashAttackTime, Vec3{0.0f, 0.0f, kDashReach}},
          MoveKey{kDashLandTime, Vec3{0.0f, 0.0f, kDashReach + 0.16f}},
          MoveKey{1.0f, Vec3{0.0f, 0.0f, kDashReach + 0.25f}},
          MoveKey{length, Vec3{0.0f, 0.0f, kDashReach + 0.25f}}};
}

// The way the body goes down. A fall to the left has no value of its own: it is ToTheRight with
// its poses mirrored.
enum class Fall { Backward, Forward, ToTheRight };

// A tackled carrier: the hit, the fall, the landing (before the tackle is called) and the
// settle, held at the last frame.
std::vector<PoseKey> tripKeys(Fall fall, bool held) {
  Pose start = poses::run(0.0f, true);
  Pose hit = start;
  // These are filled in by the switch, which has no default. A new kind of fall must set all
  // three, or the later keys use poses that were never posed.
  Pose falling, low, landed;
  switch (fall) {
    case Fall::Backward:
      hit.hips = Vec3{0.0f, 0.93f, -0.1f};
      hit.set(kSpine, -25.0f).set(kSpine1, -10.0f).set(kHead, 25.0f).set(kLUpperArm, -70.0f, 0.0f, -30.0f);
      // Blending gives the limbs a position part of the way to lying down. The hips and the main
      // body tilt are then set by hand, so the path of the fall does not depend on the blend.
      falling = poses::mix(start, poses::lyingFaceUp(), 0.45f);
      falling.hips = Vec3{0.0f, 0.62f, -0.35f};
      falling.set(kBip01, -45.0f).set(kLThigh, -55.0f).set(kRThigh, -35.0f).set(kLUpperArm, -90.0f, 0.0f, -45.0f);
      low = poses::mix(falling, poses::lyingFaceUp(), 0.6f);
      low.hips = Vec3{0.0f, 0.32f, -0.5f};
      landed = poses::lyingFaceUp();
      break;
    case Fall::Forward:
      hit.hips = Vec3{0.0f, 0.95f, 0.12f};
      hit.set(kSpine, -12.0f).set(kHead, 20.0f).set(kLUpperArm, 35.0f, 0.0f, -30.0f);
      falling = poses::mix(start, poses::lyingFaceDown(), 0.45f);
      falling.hips = Vec3{0.0f, 0.68f, 0.25f};
      falling.set(kBip01, 45.0f).set(kLUpperArm, -120.0f, 0.0f, -20.0f).set(kLForearm, -30.0f);
      low = poses::mix(falling, poses::lyingFaceDown(), 0.6f);
      low.hips = Vec3{0.0f, 0.34f, 0.45f};
      landed = poses::lyingFaceDown();
      break;
    case Fall::ToTheRight:
      hit.hips = Vec3{0.12f, 0.93f, 0.0f};
      hit.set(kSpine, 5.0f, 0.0f, 22.0f).set(kHead, 0.0f, 0.0f, 15.0f).set(kLUpperArm, -40.0f, 0.0f, -60.0f);
      falling = poses::mix(start, poses::lyingFaceUp(), 0.35f);
      falling.hips = Vec3{0.15f, 0.62f, -0.15f};
      falling.set(kBip01, -15.0f, 0.0f, -50.0f).set(kLThigh, -30.0f, 0.0f, -30.0f).set(kLUpperArm, -60.0f, 0.0f, -80.0f);
      low = poses::mix(falling, poses::lyingFaceUp(), 0.6f);
      // Keeps the body rolled to the side just above the ground, so it turns onto its back during
      // the last 0.15 seconds before landing.
      low.set(kBip01, -60.0f, 0.0f, -35.0f);
      low.hips = Vec3{0.1f, 0.32f, -0.4f};
      landed = poses::lyingFaceUp();
      break;
  }
  // A small rebound after the impact: the hips rise 0.04 and the head nods, then the last key
  // returns to the landed pose.
  Pose bounce = landed;
  bounce.hips.y += 0.04f;
  bounce.set(kHead, 20.0f, 0.0f, 0.0f);
  if (held) {
    // Wrapped up: both hands clutch the ball and the legs fold under the tackler's weight.
    for (Pose* p : {&hit, &falling, &low}) {
      poses::ballInBothHands(*p);
      p->set(kLThigh, -60.0f).set(kRThigh, -50.0f).set(kLCalf, 80.0f).set(kRCalf, 90.0f);
    }
  }
  // The ground time must be greater than 0.5 to keep the low key after the falling one at 0.35.
  // The clip must also last more than 0.2 seconds beyond it, because tripMove still has a key
  // there.
  const float ground = kTripGroundTime;
  return {PoseKey{0.0f, start},         PoseKey{0.12f, hit},         PoseKey{0.35f, falling},
          PoseKey{ground - 0.15f, low}, PoseKey{ground, landed},     PoseKey{ground + 0.12f, bounce},
          PoseKey{kTripLength, landed}};
}

// The hit carries the body along the tackler's run: most of it while falling.
std::vector<MoveKey> tripMove(const Vec3& push) {
  // Push is the whole distance. With a push of -2 along z, the body is at -0.5 after 0.15 seconds,
  // at -1.4 after 0.4 and at -1.9 on landing. The last 0.1 is a short slide.
  return {MoveKey{0.0f, Vec3{0.0f}},         MoveKey{0.15f, push * 0.25f},     MoveKey{0.4f, push * 0.7f},
          MoveKey{kTripGroundTime, push * 0.95f}, MoveKey{kTripGroundTime + 0.2f, push}, MoveKey{kTripLength, push}};
}

// Begins with the exact pose that ends a backward or sideways trip. The hips sit behind the origin
// and come forward as they rise, from -0.45 through -0.3 to -0.12, so the feet end up under the
// body without a move clip.
std::vector<PoseKey> standUpFromBack(float length) {
  Pose sit = poses::lyingFaceUp();
  sit.hips = Vec3{0.0f, 0.15f, -0.45f};
  sit.set(kBip01, -20.0f).set(kLThigh, -80.0f).set(kRThigh, -80.0f).set(kLCalf, 25.0f).set(kRCalf, 25.0f);
  sit.set(kSpine, 20.0f).set(kLUpperArm, 35.0f, 0.0f, -20.0f).set(kRUpperArm, 35.0f, 0.0f, 20.0f).set(kHead, 0.0f);
  Pose tuck = sit;
  tuck.hips = Vec3{0.0f, 0.22f, -0.3f};
  tuck.set(kBip01, -5.0f).set(kLThigh, -115.0f).set(kRThigh, -110.0f).set(kLCalf, 130.0f).set(kRCalf, 125.0f);
  tuck.set(kSpine, 35.0f).set(kLFoot, -20.0f).set(kRFoot, -20.0f);
  Pose squat = poses::stance(1.6f);
  squat.hips = Vec3{0.0f, 0.52f, -0.12f};
  squat.set(kSpine, 40.0f).set(kLThigh, -100.0f).set(kRThigh, -100.0f).set(kLCalf, 120.0f).set(kRCalf, 120.0f);
  return {PoseKey{0.0f, poses::lyingFaceUp()}, PoseKey{length * 0.22f, sit},      PoseKey{length * 0.43f, tuck},
          PoseKey{length * 0.62f, squat},       PoseKey{length * 0.8f, poses::stance(0.9f)}, PoseKey{length, poses::stand()}};
}

// The same idea from the front: the hips start ahead of the origin and come back from 0.45 through
// 0.3 to 0.15, while the body tilt eases from 70 through 30 to 10 degrees before he stands.
std::vector<PoseKey> standUpFromFront(float length) {
  Pose push = poses::lyingFaceDown();
  push.hips = Vec3{0.0f, 0.3f, 0.45f};
  push.set(kBip01, 70.0f).set(kLUpperArm, -80.0f, 0.0f, -10.0f).set(kRUpperArm, -80.0f, 0.0f, 10.0f);
  push.set(kLForearm, -5.0f).set(kRForearm, -5.0f).set(kHead, -20.0f);
  Pose knees = poses::kneel();
  knees.hips = Vec3{0.0f, 0.5f, 0.3f};
  knees.set(kBip01, 30.0f).set(kLThigh, -40.0f).set(kLCalf, 110.0f).set(kRThigh, -30.0f).set(kRCalf, 110.0f);
  knees.set(kLUpperArm, -60.0f).set(kRUpperArm, -60.0f);
  Pose oneKnee = poses::kneel();
  oneKnee.hips = Vec3{0.0f, 0.6f, 0.15f};
  oneKnee.set(kBip01, 10.0f).set(kLUpperArm, -20.0f, 0.0f, -10.0f).set(kRUpperArm, -30.0f, 0.0f, 10.0f);
  return {PoseKey{0.0f, poses::lyingFaceDown()}, PoseKey{length * 0.23f, push},   PoseKey{length * 0.46f, knees},
          PoseKey{length * 0.66f, oneKnee},      PoseKey{length * 0.84f, poses::stance(0.8f)}, PoseKey{length, poses::stand()}};
}

}  // namespace

void addTackling(std::vector<eng::ClipPtr>& out) {
  // Dives.
  out.push_back(buildCharacterClip(ClipDraft{"footballer_defender_dash_middle", kDashLength, WrapMode::Once,
                                            diveKeys(false, kDashLength), {eng::ClipEvent{kDashLandTime, std::string(kEventLand)}}}));
  // The wrapped dive has its own length but the same landing time, so the landing event fires at
  // the same moment in both versions.
  out.push_back(buildCharacterClip(ClipDraft{"footballer_defender_dash_middle_hold_up", kDashHoldUpLength, WrapMode::Once,
                                            diveKeys(true, kDashHoldUpLength),
                                            {eng::ClipEvent{kDashLandTime, std::string(kEventLand)}}}));
  // Linear interpolation keeps the flight at the constant aiming speed that diveMove worked out.
  // Easing between the keys would change the speed in mid-flight.
  out.push_back(buildMoveClip("Move_footballer_dash_middle_", kDashLength, diveMove(kDashLength), eng::Interpolation::Linear));
  out.push_back(buildMoveClip("Move_footballer_dash_middle_hold", kDashHoldUpLength, diveMove(kDashHoldUpLength),
                              eng::Interpolation::Linear));
  // Lying on the carrier the dive brought down, held for ever.
  {
    // Close to the end of the dive's flight, which has 88 degrees of pitch and hips at 0.42, so
    // the hold can take over there without a visible jump.
    Pose fly = poses::diving(85.0f);
    fly.hips.y = 0.45f;
    out.push_back(buildCharacterClip(ClipDraft{"footballer_defender_dash_middle_hold", kDashHoldLength, WrapMode::ClampForever,
                                              {PoseKey{0.0f, fly}, PoseKey{kDashHoldLength * 0.6f, proneReaching(true)},
                                               PoseKey{kDashHoldLength, proneReaching(true)}}}));
  }

  // Trips. In the trip frame the body travels along the tackler's run: head-on it goes
  // back (−z), from behind forward (+z), and from a side sideways.
  struct TripKind {
    const char* side;
    Fall fall;
    bool mirror;
    // A unit direction; the distance is multiplied in when the move clip is built.
    Vec3 push;
  };
  const TripKind trips[] = {
      {"front", Fall::Backward, false, Vec3{0.0f, 0.0f, -1.0f}},
      {"back", Fall::Forward, false, Vec3{0.0f, 0.0f, 1.0f}},
      {"left", Fall::ToTheRight, false, Vec3{1.0f, 0.0f, 0.0f}},
      {"right", Fall::ToTheRight, true, Vec3{-1.0f, 0.0f, 0.0f}},
  };
  for (const TripKind& t : trips) {
    for (bool held : {false, true}) {
      std::vector<PoseKey> keys = tripKeys(t.fall, held);
      // Mirrors the poses but not the push, which the table already gives with its own sign.
      // Passing true leaves the ball in the right arm.
      if (t.mirror)
        for (PoseKey& k : keys) k.pose = k.pose.mirrored(true);
      // Gives names such as front_middle_ and front_middle_hold. The pose clip and its move share
      // the suffix, so each fall can be paired with its travel.
      const std::string suffix = std::string(t.side) + (held ? "_middle_hold" : "_middle_");
      out.push_back(buildCharacterClip(ClipDraft{"footballer_ballcarrier_trip_" + suffix, kTripLength, WrapMode::ClampForever,
                                                keys, {eng::ClipEvent{kTripGroundTime, std::string(kEventLand)}}}));
      // Held and free falls use different slide distances along the same direction, while the
      // timing stays the same.
      out.push_back(buildMoveClip("Move_footballer_trip_" + suffix, kTripLength,
                                  tripMove(t.push * (held ? kTripHoldSlide : kTripSlide))));
    }
  }

  // Getting up.
  out.push_back(buildCharacterClip(
      ClipDraft{"chaoshangstandup", kStandUpFromBackLength, WrapMode::Once, standUpFromBack(kStandUpFromBackLength)}));
  // Starts face down, in the pose that ends the forward trip; the clip above does the same for
  // falls that end on the back.
  out.push_back(buildCharacterClip(
      ClipDraft{"chaoxiastandup", kStandUpFromFrontLength, WrapMode::Once, standUpFromFront(kStandUpFromFrontLength)}));
}

}  // namespace content::clips
