/*
 * Describes the player skeleton as one flat table and turns it into a tree of scene objects.
 * buildCharacterRig walks the table once, creating a node per row under the parent named there,
 * and rigRestOffset searches it by name. The clip authoring code reads the same table for its bone
 * geometry and track list, so a changed row affects both the built model and the clips. Rest
 * rotations are the identity, so rest offsets simply add up along the parent chain.
 */
#include "content/animation/CharacterRig.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace content {

namespace {
using eng::Vec3;
using namespace rigsize;

// Thicknesses in metres shared by several rows; the table scales some of them down, for instance
// the forearm to 0.85 * 0.065, about 0.055.
constexpr float kTorsoRadius = 0.15f;
constexpr float kChestRadius = 0.17f;  // shoulder pads
constexpr float kLimbRadius = 0.065f;
constexpr float kThighRadius = 0.08f;
}  // namespace

// Rows give name, parent, rest offset, body segment and radius. A limb's segment ends where the
// next node starts: the thigh's segment and the calf's offset are both 0.44 m down, so change such
// pairs together. A row placed before its parent would not find it in buildCharacterRig, and a row
// count other than the declared 28 does not compile. The foot drops 0.6 of the ankle height,
// leaving the toe node 0.08 - 0.048 = 0.032 m above the ground at rest.
const std::array<RigBone, 28> kRigBones = std::to_array<RigBone>({
    {rig::kPoint01, "", Vec3{0.0f}, Vec3{0.0f}, 0.0f},
    {rig::kBip01, rig::kPoint01, Vec3{0.0f, kHipHeight, 0.0f}, Vec3{0.0f}, 0.0f},
    {rig::kPelvis, rig::kBip01, Vec3{0.0f}, Vec3{0.0f, kSpineOffset, 0.0f}, kTorsoRadius},
    {rig::kSpine, rig::kPelvis, Vec3{0.0f, kSpineOffset, 0.0f}, Vec3{0.0f, kWaistOffset, 0.0f}, kTorsoRadius * 0.9f},
    {rig::kUpperBody, rig::kSpine, Vec3{0.0f, kWaistOffset, 0.0f}, Vec3{0.0f}, 0.0f},
    {rig::kSpine1, rig::kUpperBody, Vec3{0.0f, kSpine1Offset, 0.0f}, Vec3{0.0f, kSpine2Offset, 0.0f}, kTorsoRadius},
    {rig::kSpine2, rig::kSpine1, Vec3{0.0f, kSpine2Offset, 0.0f}, Vec3{0.0f, kSpine3Offset, 0.0f}, kChestRadius},
    {rig::kSpine3, rig::kSpine2, Vec3{0.0f, kSpine3Offset, 0.0f}, Vec3{0.0f, kNeckOffset, 0.0f}, kChestRadius},
    {rig::kNeck, rig::kSpine3, Vec3{0.0f, kNeckOffset, 0.0f}, Vec3{0.0f, kNeckLength, 0.0f}, 0.055f},
    {rig::kHead, rig::kNeck, Vec3{0.0f, kNeckLength, 0.0f}, Vec3{0.0f, kHeadLength, 0.0f}, kHeadRadius},
    {rig::kLeftArm, rig::kSpine3, Vec3{-kClavicleInset, kClavicleHeight, 0.0f}, Vec3{-kClavicleLength, 0.0f, 0.0f}, 0.05f},
    {rig::kLUpperArm, rig::kLeftArm, Vec3{-kClavicleLength, 0.0f, 0.0f}, Vec3{0.0f, -kUpperArmLength, 0.0f}, kLimbRadius},
    {rig::kLForearm, rig::kLUpperArm, Vec3{0.0f, -kUpperArmLength, 0.0f}, Vec3{0.0f, -kForearmLength, 0.0f}, kLimbRadius * 0.85f},
    {rig::kLHand, rig::kLForearm, Vec3{0.0f, -kForearmLength, 0.0f}, Vec3{0.0f, -kHandLength, 0.0f}, 0.045f},
    {rig::kRightArm, rig::kSpine3, Vec3{kClavicleInset, kClavicleHeight, 0.0f}, Vec3{kClavicleLength, 0.0f, 0.0f}, 0.05f},
    {rig::kRUpperArm, rig::kRightArm, Vec3{kClavicleLength, 0.0f, 0.0f}, Vec3{0.0f, -kUpperArmLength, 0.0f}, kLimbRadius},
    {rig::kRForearm, rig::kRUpperArm, Vec3{0.0f, -kUpperArmLength, 0.0f}, Vec3{0.0f, -kForearmLength, 0.0f}, kLimbRadius * 0.85f},
    {rig::kRHand, rig::kRForearm, Vec3{0.0f, -kForearmLength, 0.0f}, Vec3{0.0f, -kHandLength, 0.0f}, 0.045f},
    // In the palm, a little inwards and forwards of the hand bone.
    {rig::kBallPoint, rig::kRHand, Vec3{-0.05f, -0.09f, 0.03f}, Vec3{0.0f}, 0.0f},
    {rig::kHandBall, rig::kBallPoint, Vec3{0.0f}, Vec3{0.0f}, 0.0f},
    {rig::kLThigh, rig::kPelvis, Vec3{-kHipHalfWidth, -kHipDrop, 0.0f}, Vec3{0.0f, -kThighLength, 0.0f}, kThighRadius},
    {rig::kLCalf, rig::kLThigh, Vec3{0.0f, -kThighLength, 0.0f}, Vec3{0.0f, -kCalfLength, 0.0f}, kLimbRadius},
    {rig::kLFoot, rig::kLCalf, Vec3{0.0f, -kCalfLength, 0.0f}, Vec3{0.0f, -kAnkleHeight * 0.6f, kFootLength}, 0.045f},
    {rig::kLToe, rig::kLFoot, Vec3{0.0f, -kAnkleHeight * 0.6f, kFootLength}, Vec3{0.0f, 0.0f, kToeLength}, 0.035f},
    {rig::kRThigh, rig::kPelvis, Vec3{kHipHalfWidth, -kHipDrop, 0.0f}, Vec3{0.0f, -kThighLength, 0.0f}, kThighRadius},
    {rig::kRCalf, rig::kRThigh, Vec3{0.0f, -kThighLength, 0.0f}, Vec3{0.0f, -kCalfLength, 0.0f}, kLimbRadius},
    {rig::kRFoot, rig::kRCalf, Vec3{0.0f, -kCalfLength, 0.0f}, Vec3{0.0f, -kAnkleHeight * 0.6f, kFootLength}, 0.045f},
    {rig::kRToe, rig::kRFoot, Vec3{0.0f, -kAnkleHeight * 0.6f, kFootLength}, Vec3{0.0f, 0.0f, kToeLength}, 0.035f},
});

eng::Vec3 rigRestOffset(std::string_view bone) {
  for (const RigBone& b : kRigBones)
    if (b.name == bone) return b.restOffset;
  // Zero is also a genuine offset, the pelvis's for example, so a caller cannot tell an unknown
  // bone from one that rests on its parent.
  return Vec3{0.0f};
}

eng::Object* buildCharacterRig(eng::Scene& scene, eng::Object* parent) {
  eng::Object* holder = scene.createObject(std::string(rig::kCharactorHolder), parent);
  // Parents come before children in the table, so each parent already exists; a small
  // linear lookup keeps creation order equal to table order.
  std::array<eng::Object*, kRigBones.size()> made{};
  for (std::size_t i = 0; i < kRigBones.size(); ++i) {
    const RigBone& b = kRigBones[i];
    eng::Object* under = holder;
    if (!b.parent.empty()) {
      // Cleared so that a failed lookup shows up below instead of passing for a bone that belongs
      // under the holder.
      under = nullptr;
      for (std::size_t j = 0; j < i; ++j)
        if (kRigBones[j].name == b.parent) under = made[j];
      // A misnamed or misplaced parent is logged and the bone goes under the holder, so the
      // remaining rows still get built, though its offset then counts from the holder.
      if (!under) {
        eng::Log::error("rig bone " + std::string(b.name) + " has no parent " + std::string(b.parent));
        under = holder;
      }
    }
    made[i] = scene.createObject(std::string(b.name), under);
    // Just the position is written; the rest pose relies on new objects starting with no rotation
    // of their own.
    made[i]->transform().setLocalPosition(b.restOffset);
  }
  // The helpers are siblings of the holder, not children, so moving the holder does not carry them
  // along.
  if (parent) {
    scene.createObject(std::string(rig::kAnimationMoveHelper), parent);
    scene.createObject(std::string(rig::kPositionFanstener), parent);
  }
  return holder;
}

}  // namespace content
