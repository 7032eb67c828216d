#pragma once
// The humanoid skeleton every player model carries, built from plain scene objects so that
// meshes, colliders and the held ball hang under bones as ordinary children.
//
// Rest pose: a 1.85 m player standing with feet at y = 0, facing +z, arms hanging; every bone's
// local rotation is the identity in the rest pose, so bone frames line up with the model frame
// (x right, y up, z forward). Clips rotate bones relative to this rest pose.
#include <array>
#include <string_view>

#include "engine/base/Math.h"

namespace eng {
class Object;
class Scene;
}  // namespace eng

namespace content {

// Names of the nodes the game looks up.
namespace rig {
inline constexpr std::string_view kCharactorHolder = "charactorHolder";
inline constexpr std::string_view kAnimationMoveHelper = "animationMoveHelper";
inline constexpr std::string_view kPositionFanstener = "positionFanstener";
inline constexpr std::string_view kPoint01 = "point01";
inline constexpr std::string_view kBip01 = "bip01";
inline constexpr std::string_view kPelvis = "pelvis";
inline constexpr std::string_view kSpine = "spine";
inline constexpr std::string_view kUpperBody = "upperBody";
inline constexpr std::string_view kSpine1 = "spine1";
inline constexpr std::string_view kSpine2 = "spine2";
inline constexpr std::string_view kSpine3 = "spine3";
inline constexpr std::string_view kNeck = "neck";
inline constexpr std::string_view kHead = "head";
inline constexpr std::string_view kLeftArm = "leftArm";
inline constexpr std::string_view kLUpperArm = "lUpperArm";
inline constexpr std::string_view kLForearm = "lForearm";
inline constexpr std::string_view kLHand = "lHand";
inline constexpr std::string_view kRightArm = "rightArm";
inline constexpr std::string_view kRUpperArm = "rUpperArm";
inline constexpr std::string_view kRForearm = "rForearm";
inline constexpr std::string_view kRHand = "rHand";
inline constexpr std::string_view kLThigh = "lThigh";
inline constexpr std::string_view kLCalf = "lCalf";
inline constexpr std::string_view kLFoot = "lFoot";
inline constexpr std::string_view kLToe = "lToe";
inline constexpr std::string_view kRThigh = "rThigh";
inline constexpr std::string_view kRCalf = "rCalf";
inline constexpr std::string_view kRFoot = "rFoot";
inline constexpr std::string_view kRToe = "rToe";
// Where a held ball sits (the ball's centre), and the held-ball model hanging there.
inline constexpr std::string_view kBallPoint = "ballPoint";
inline constexpr std::string_view kHandBall = "handBall";
}  // namespace rig

// Proportions in metres.
namespace rigsize {
inline constexpr float kHeight = 1.85f;
inline constexpr float kHipHeight = 1.00f;       // bip01 / pelvis centre above the ground
inline constexpr float kHipHalfWidth = 0.10f;    // pelvis centre to a hip joint, sideways
inline constexpr float kHipDrop = 0.06f;         // pelvis centre to a hip joint, down
inline constexpr float kThighLength = 0.44f;
inline constexpr float kCalfLength = 0.42f;
inline constexpr float kAnkleHeight = kHipHeight - kHipDrop - kThighLength - kCalfLength;  // 0.08
inline constexpr float kFootLength = 0.16f;      // ankle to the ball of the foot, forward
inline constexpr float kToeLength = 0.07f;
inline constexpr float kHeelBack = 0.05f;        // heel behind the ankle
inline constexpr float kSpineOffset = 0.10f;     // pelvis to spine
inline constexpr float kWaistOffset = 0.08f;     // spine to upperBody
inline constexpr float kSpine1Offset = 0.08f;
inline constexpr float kSpine2Offset = 0.09f;
inline constexpr float kSpine3Offset = 0.10f;
inline constexpr float kNeckOffset = 0.12f;      // spine3 to the base of the neck
inline constexpr float kNeckLength = 0.09f;      // neck to the head joint
inline constexpr float kHeadLength = 0.19f;      // head joint to the crown
inline constexpr float kHeadRadius = 0.11f;      // thickness of the head
inline constexpr float kClavicleHeight = 0.08f;  // spine3 to the clavicle root
inline constexpr float kClavicleInset = 0.03f;
inline constexpr float kClavicleLength = 0.17f;  // clavicle root to the shoulder joint
inline constexpr float kUpperArmLength = 0.30f;
inline constexpr float kForearmLength = 0.27f;
inline constexpr float kHandLength = 0.17f;
inline constexpr float kShoulderHeight =
    kHipHeight + kSpineOffset + kWaistOffset + kSpine1Offset + kSpine2Offset + kSpine3Offset + kClavicleHeight;  // 1.53
inline constexpr float kNeckHeight = kHipHeight + kSpineOffset + kWaistOffset + kSpine1Offset + kSpine2Offset +
                                     kSpine3Offset + kNeckOffset;  // 1.57
inline constexpr float kHeadJointHeight = kNeckHeight + kNeckLength;  // 1.66; crown at 1.85
inline constexpr float kBallRadius = 0.09f;                           // half the long axis of the ball
}  // namespace rigsize

// One node of the rig: its parent, its rest offset from the parent, and the body part it
// carries: a segment from the node's origin along `segment` (node-local) with a thickness
// `radius` (zero radius: a helper node with no body part).
struct RigBone {
  std::string_view name;
  std::string_view parent;  // empty: directly under charactorHolder
  eng::Vec3 restOffset;
  eng::Vec3 segment;
  float radius;
};

// Every node below charactorHolder, parents before children.
extern const std::array<RigBone, 28> kRigBones;

// The rest pose's local offset of a bone (zero for an unknown name).
eng::Vec3 rigRestOffset(std::string_view bone);

// Builds charactorHolder with the skeleton under `parent`, plus the two move helpers
// (animationMoveHelper and positionFanstener) as direct children of `parent`, and returns
// charactorHolder. With a null parent the holder is a root and no helpers are made.
eng::Object* buildCharacterRig(eng::Scene& scene, eng::Object* parent);

}  // namespace content
