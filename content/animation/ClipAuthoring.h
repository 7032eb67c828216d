#pragma once
// Tools for writing the character's clips in code: poses as joint rotations over the rest
// pose, forward kinematics of the rig, a reach solver that bends a chain until a point of
// a bone touches a target, and builders that turn key poses into clips.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "content/animation/CharacterRig.h"
#include "engine/animation/AnimationClip.h"
#include "engine/base/Math.h"

namespace content::authoring {

struct Joint {
  std::string_view bone;
  eng::Quat rotation;
};

// A body pose: the hips (bip01's local position) and the local rotations of the bones that
// leave the rest pose. Angles are degrees: pitch about x (positive bends the trunk and head
// forward and swings a hanging limb backward), yaw about y (positive turns right), roll about
// z (positive tilts the top of the trunk to the left and lifts a right arm sideways).
struct Pose {
  eng::Vec3 hips{0.0f, rigsize::kHipHeight, 0.0f};
  std::vector<Joint> joints;

  Pose& set(std::string_view bone, float pitch, float yaw = 0.0f, float roll = 0.0f);
  Pose& setRotation(std::string_view bone, const eng::Quat& q);
  Pose& at(float x, float y, float z) {
    hips = eng::Vec3{x, y, z};
    return *this;
  }
  eng::Quat rotationOf(std::string_view bone) const;
  // Left and right exchanged (a pose seen in a mirror across the body's middle plane);
  // with keepRightArm the right arm (the ball arm) keeps its own pose.
  Pose mirrored(bool keepRightArm = false) const;
};

// The pose blended from a to b by t (rotations slerped, hips lerped).
Pose mix(const Pose& a, const Pose& b, float t);

// Forward kinematics in the model frame (charactorHolder's frame).
eng::Mat4 boneToModel(const Pose& pose, std::string_view bone);
eng::Vec3 pointInModel(const Pose& pose, std::string_view bone, const eng::Vec3& local = eng::Vec3{0.0f});

// Turns the joints of `chain` (listed from the root outwards) so that the point `local` of
// `bone` reaches `target` (model frame). Returns the distance left.
float reach(Pose& pose, std::initializer_list<std::string_view> chain, std::string_view bone, const eng::Vec3& local,
            const eng::Vec3& target, int iterations = 40);

// Raises the hips until no joint is below the ground (y = 0); returns the lift.
float ground(Pose& pose);

// The ball point of the right hand, and the tips of the feet and hands, as local points.
eng::Vec3 toeTip();
eng::Vec3 handTip();

struct PoseKey {
  float time;
  Pose pose;
};

struct ClipDraft {
  ClipDraft(std::string clipName, float clipLength, eng::WrapMode clipWrap, std::vector<PoseKey> clipKeys,
           std::vector<eng::ClipEvent> clipEvents = {})
      : name(std::move(clipName)), length(clipLength), wrap(clipWrap), keys(std::move(clipKeys)), events(std::move(clipEvents)) {}
  std::string name;
  float length;
  eng::WrapMode wrap = eng::WrapMode::Once;
  std::vector<PoseKey> keys;
  std::vector<eng::ClipEvent> events;
  eng::Interpolation interpolation = eng::Interpolation::Smooth;
  bool grounded = true;  // lift every key pose out of the ground
};

// A rotation track for every bone except the ball's nodes (the rest rotation where a key
// leaves it out) and a bip01 position track. A loop clip is closed with its first pose at its end.
eng::ClipPtr buildCharacterClip(const ClipDraft& draft);

// Keys of one cycle of a parametric motion, `samples` of them evenly spaced over `length`.
std::vector<PoseKey> cycleKeys(float length, int samples, const std::function<Pose(float phase)>& poseAt);

// A move clip: the move node's local position and yaw (degrees) over time.
struct MoveKey {
  float time;
  eng::Vec3 position;
  float yaw = 0.0f;
};
eng::ClipPtr buildMoveClip(const std::string& name, float length, const std::vector<MoveKey>& keys,
                           eng::Interpolation interpolation = eng::Interpolation::Smooth,
                           eng::WrapMode wrap = eng::WrapMode::Once);
// A straight move from the origin to `end` whose speed eases in and out.
std::vector<MoveKey> easedMove(float length, const eng::Vec3& end, int samples = 8);

}  // namespace content::authoring
