/*
 * Turns sparse poses into animation clips and supplies the geometry for authoring them. A Pose
 * stores rotations for the bones that were set, plus a hip position; boneToModel chains these
 * through the rig table, and pointInModel, reach and ground build on it. buildCharacterClip
 * depends on its order: sort the keys, lift them off the ground, close the loop, fill the tracks,
 * then correct the hips by sampling those tracks. cycleKeys provides evenly spaced poses for it,
 * while buildMoveClip and easedMove deal with the motion of a single node.
 */
#include "content/animation/ClipAuthoring.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace content::authoring {

namespace {

using eng::Quat;
using eng::Vec3;

const RigBone* findBone(std::string_view name) {
  for (const RigBone& b : kRigBones)
    if (b.name == name) return &b;
  return nullptr;
}

// Bones without a left or right twin, such as the spine, map to themselves.
std::string_view mirrorName(std::string_view bone) {
  static constexpr std::pair<std::string_view, std::string_view> kPairs[] = {
      {rig::kLThigh, rig::kRThigh},     {rig::kLCalf, rig::kRCalf},       {rig::kLFoot, rig::kRFoot},
      {rig::kLToe, rig::kRToe},         {rig::kLeftArm, rig::kRightArm},  {rig::kLUpperArm, rig::kRUpperArm},
      {rig::kLForearm, rig::kRForearm}, {rig::kLHand, rig::kRHand},
  };
  for (const auto& [l, r] : kPairs) {
    if (bone == l) return r;
    if (bone == r) return l;
  }
  return bone;
}

bool isRightArm(std::string_view bone) {
  return bone == rig::kRightArm || bone == rig::kRUpperArm || bone == rig::kRForearm || bone == rig::kRHand;
}

// Reflection across the body's middle plane keeps pitch and flips yaw and roll: a left arm rolled
// by -8 degrees becomes a right arm rolled by 8.
Quat mirrorRotation(const Quat& q) { return Quat{q.w, q.x, -q.y, -q.z}; }

}  // namespace

Pose& Pose::set(std::string_view bone, float pitch, float yaw, float roll) {
  return setRotation(bone, eng::fromEuler(pitch, yaw, roll));
}

// Keeps at most one joint per bone by overwriting an existing entry, which lets rotationOf stop at
// the first match.
Pose& Pose::setRotation(std::string_view bone, const eng::Quat& q) {
  for (Joint& j : joints)
    if (j.bone == bone) {
      j.rotation = q;
      return *this;
    }
  joints.push_back(Joint{bone, q});
  return *this;
}

eng::Quat Pose::rotationOf(std::string_view bone) const {
  for (const Joint& j : joints)
    if (j.bone == bone) return j.rotation;
  // An unset bone counts as being in its rest pose.
  return eng::kIdentity;
}

Pose Pose::mirrored(bool keepRightArm) const {
  Pose m;
  m.hips = Vec3{-hips.x, hips.y, hips.z};
  for (const Joint& j : joints) {
    // Skips both arms: the right one must not land on the left side, and the left one must not
    // overwrite the right. The right arm is then copied unmirrored, and the left arm comes out
    // unset, at rest.
    if (keepRightArm && (isRightArm(j.bone) || isRightArm(mirrorName(j.bone)))) continue;
    m.setRotation(mirrorName(j.bone), mirrorRotation(j.rotation));
  }
  if (keepRightArm)
    for (const Joint& j : joints)
      if (isRightArm(j.bone)) m.setRotation(j.bone, j.rotation);
  return m;
}

// Blends over the bones of both poses, taking a bone missing from one as at rest there: a pitch of
// 40 set only in `b` gives 20 at t = 0.5. `t` is not clamped.
Pose mix(const Pose& a, const Pose& b, float t) {
  Pose out;
  out.hips = a.hips + (b.hips - a.hips) * t;
  for (const Joint& j : a.joints) out.setRotation(j.bone, glm::slerp(j.rotation, b.rotationOf(j.bone), t));
  for (const Joint& j : b.joints) {
    bool seen = false;
    for (const Joint& k : a.joints) seen = seen || k.bone == j.bone;
    if (!seen) out.setRotation(j.bone, glm::slerp(eng::kIdentity, j.rotation, t));
  }
  return out;
}

eng::Mat4 boneToModel(const Pose& pose, std::string_view bone) {
  const RigBone* b = findBone(bone);
  if (!b) return eng::Mat4{1.0f};
  const eng::Mat4 parent = b->parent.empty() ? eng::Mat4{1.0f} : boneToModel(pose, b->parent);
  // The pose's hip position replaces the rest offset rather than adding to it, so `hips.y` is a
  // full height of about 1 m, not a correction.
  const Vec3 offset = bone == rig::kBip01 ? pose.hips : b->restOffset;
  return parent * glm::translate(eng::Mat4{1.0f}, offset) * glm::mat4_cast(pose.rotationOf(bone));
}

eng::Vec3 pointInModel(const Pose& pose, std::string_view bone, const eng::Vec3& local) {
  return Vec3{boneToModel(pose, bone) * eng::Vec4{local, 1.0f}};
}

// Bends the joints of `chain` until the point `local` on `bone` meets `target`, by cyclic
// coordinate descent: from the last joint listed to the first, each is turned to aim the point at
// the target. List the chain from the body outwards. The pose changes in place, no joint limits
// apply, and the distance still left is returned, so callers can detect a target out of reach.
float reach(Pose& pose, std::initializer_list<std::string_view> chain, std::string_view bone, const eng::Vec3& local,
            const eng::Vec3& target, int iterations) {
  const std::vector<std::string_view> joints(chain);
  for (int it = 0; it < iterations; ++it) {
    for (auto j = joints.rbegin(); j != joints.rend(); ++j) {
      // Computed afresh for each joint, because the turn just made further down the chain has
      // moved the end point.
      const eng::Mat4 m = boneToModel(pose, *j);
      const Vec3 origin{m[3]};
      const Vec3 toEnd = pointInModel(pose, bone, local) - origin;
      const Vec3 toTarget = target - origin;
      // A point or target lying on the joint gives no direction to normalize.
      if (glm::length(toEnd) < 1e-5f || glm::length(toTarget) < 1e-5f) continue;
      Quat turn = glm::rotation(glm::normalize(toEnd), glm::normalize(toTarget));
      // Small steps keep the solution near the authored pose.
      const float angle = glm::angle(turn);
      const float maxStep = 25.0f * eng::kDeg2Rad;
      // A wanted turn of 90 degrees is cut to 25 by slerping 25/90 of the way.
      if (angle > maxStep) turn = glm::slerp(eng::kIdentity, turn, maxStep / angle);
      const Quat world = glm::quat_cast(m);
      // `turn` is in model space but the pose stores rotations relative to the parent, so the
      // parent's rotation is recovered here and divided out below.
      const Quat parentWorld = world * glm::inverse(pose.rotationOf(*j));
      pose.setRotation(*j, glm::normalize(glm::inverse(parentWorld) * turn * world));
    }
    if (glm::length(pointInModel(pose, bone, local) - target) < 1e-3f) break;
  }
  return glm::length(pointInModel(pose, bone, local) - target);
}

// Lifts the hips by the depth of the lowest rig node or toe tip below y = 0 and returns the lift:
// a toe at -0.03 raises them by 0.03. Starting from 0 means a pose above the ground is never
// pulled down. Limb thickness is not considered.
float ground(Pose& pose) {
  float lowest = 0.0f;
  for (const RigBone& b : kRigBones) lowest = std::min(lowest, pointInModel(pose, b.name).y);
  lowest = std::min(lowest, pointInModel(pose, rig::kLToe, toeTip()).y);
  lowest = std::min(lowest, pointInModel(pose, rig::kRToe, toeTip()).y);
  pose.hips.y -= lowest;
  return -lowest;
}

// End points in the toe's and hand's own frames, for use as the `local` argument of pointInModel
// and reach.
eng::Vec3 toeTip() { return Vec3{0.0f, 0.0f, rigsize::kToeLength}; }
eng::Vec3 handTip() { return Vec3{0.0f, -rigsize::kHandLength, 0.0f}; }

namespace {

// Between keys the interpolated limbs can still dip below the turf; the hips track is
// resampled thirty times a second (and at every key) and lifted where that happens.
void groundBetweenKeys(eng::AnimationClip& clip, const std::vector<PoseKey>& keys) {
  eng::NodeTrack& hips = clip.track(rig::kBip01);
  std::vector<float> times;
  // A 0.5 s clip gets 15 steps, hence 16 sample times including both ends.
  const int steps = static_cast<int>(std::ceil(clip.length() * 30.0f));
  for (int i = 0; i <= steps; ++i) times.push_back(clip.length() * static_cast<float>(i) / static_cast<float>(steps));
  for (const PoseKey& k : keys) times.push_back(k.time);
  std::sort(times.begin(), times.end());
  // Key times often coincide with sample times up to rounding; near duplicates are merged so the
  // curve gets no two keys at practically one instant.
  times.erase(std::unique(times.begin(), times.end(), [](float a, float b) { return std::fabs(a - b) < 1e-4f; }), times.end());
  eng::Vec3Curve lifted;
  lifted.interpolation = eng::Interpolation::Linear;
  for (float t : times) {
    Pose p;
    p.hips = hips.position.sample(t);
    for (const eng::NodeTrack& tr : clip.tracks())
      if (!tr.rotation.empty()) p.setRotation(tr.node, tr.rotation.sample(t));
    ground(p);
    lifted.add(t, p.hips);
  }
  // Swapped in after the loop, since every sample above still reads the old curve.
  hips.position = std::move(lifted);
}

}  // namespace

eng::ClipPtr buildCharacterClip(const ClipDraft& draft) {
  auto clip = std::make_shared<eng::AnimationClip>(draft.name, draft.length, draft.wrap);
  std::vector<PoseKey> keys = draft.keys;
  // Stable, so keys sharing a time keep their order from the draft.
  std::stable_sort(keys.begin(), keys.end(), [](const PoseKey& a, const PoseKey& b) { return a.time < b.time; });
  if (draft.grounded)
    for (PoseKey& k : keys) ground(k.pose);
  // Closes the loop with a copy of the first pose, already grounded above, unless a key sits at
  // the end. Keys at 0, 0.2, 0.4 and 0.6 of a 0.8 s clip gain one at 0.8.
  if (draft.wrap == eng::WrapMode::Loop && !keys.empty() && keys.back().time < draft.length - 1e-4f)
    keys.push_back(PoseKey{draft.length, keys.front().pose});
  // Every bone gets a track, so a clip playing alone leaves nothing of the clip before it;
  // the ball's nodes are left to the code that shows and moves the ball.
  std::vector<std::string_view> ordered;
  for (const RigBone& b : kRigBones)
    if (b.name != rig::kBallPoint && b.name != rig::kHandBall) ordered.push_back(b.name);
  const bool cyclic = draft.wrap == eng::WrapMode::Loop;
  eng::NodeTrack& hips = clip->track(rig::kBip01);
  hips.position.interpolation = draft.interpolation;
  hips.position.cyclic = cyclic;
  for (const PoseKey& k : keys) hips.position.add(k.time, k.pose.hips);
  for (std::string_view bone : ordered) {
    eng::NodeTrack& t = clip->track(bone);
    t.rotation.interpolation = draft.interpolation;
    t.rotation.cyclic = cyclic;
    for (const PoseKey& k : keys) t.rotation.add(k.time, k.pose.rotationOf(bone));
    // A bone the clip never turns keeps one key: it samples the same and costs nothing.
    const eng::Quat first = t.rotation.keys.empty() ? eng::kIdentity : t.rotation.keys.front().value;
    if (std::all_of(t.rotation.keys.begin(), t.rotation.keys.end(), [&](const auto& k) { return k.value == first; }))
      t.rotation.keys.resize(std::min<std::size_t>(t.rotation.keys.size(), 1));
  }
  // Needs the filled tracks, and leaves the hips with linear interpolation whatever the draft
  // asked for.
  if (draft.grounded) groundBetweenKeys(*clip, keys);
  for (const eng::ClipEvent& e : draft.events) clip->addEvent(e.time, e.name);
  return clip;
}

// Phase stops one step short of 1, as buildCharacterClip adds the closing key of a loop: 4 samples
// give 0, 0.25, 0.5 and 0.75.
std::vector<PoseKey> cycleKeys(float length, int samples, const std::function<Pose(float phase)>& poseAt) {
  std::vector<PoseKey> keys;
  for (int i = 0; i < samples; ++i) {
    const float phase = static_cast<float>(i) / static_cast<float>(samples);
    keys.push_back(PoseKey{phase * length, poseAt(phase)});
  }
  return keys;
}

eng::ClipPtr buildMoveClip(const std::string& name, float length, const std::vector<MoveKey>& keys,
                           eng::Interpolation interpolation, eng::WrapMode wrap) {
  auto clip = std::make_shared<eng::AnimationClip>(name, length, wrap);
  eng::NodeTrack& t = clip->track("");
  t.position.interpolation = interpolation;
  t.rotation.interpolation = interpolation;
  bool turns = false;
  // One nonzero yaw gives every key a rotation; with none, the rotation track stays without keys.
  for (const MoveKey& k : keys) turns = turns || k.yaw != 0.0f;
  for (const MoveKey& k : keys) {
    t.position.add(k.time, k.position);
    if (turns) t.rotation.add(k.time, eng::fromEuler(0.0f, k.yaw, 0.0f));
  }
  return clip;
}

// Returns `samples` + 1 keys along a smoothstep, slow at both ends: a quarter of the time covers
// 0.156 of the way. `samples` must be at least 1, since it is the divisor.
std::vector<MoveKey> easedMove(float length, const eng::Vec3& end, int samples) {
  std::vector<MoveKey> keys;
  for (int i = 0; i <= samples; ++i) {
    const float u = static_cast<float>(i) / static_cast<float>(samples);
    const float s = u * u * (3.0f - 2.0f * u);
    keys.push_back(MoveKey{u * length, end * s});
  }
  return keys;
}

}  // namespace content::authoring
