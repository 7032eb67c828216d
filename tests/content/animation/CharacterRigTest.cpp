/*
 * Builds the character rig under a bare player object in a headless scene and checks the finished
 * hierarchy: parent links first, then world heights and sides of a few bones, then the helper
 * objects. The bone table drives the link check, so a bone added there is covered without touching
 * the test.
 */
#include "content/animation/CharacterRig.h"

#include <gtest/gtest.h>

#include "engine/backends/headless/Harness.h"
#include "engine/scene/Object.h"

namespace {

TEST(CharacterRig, BuildsEveryBoneWithItsRestHeights) {
  eng::Harness h;
  eng::Object* player = h.scene().createObject("player");
  eng::Object* holder = content::buildCharacterRig(h.scene(), player);
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->name(), "charactorHolder");
  EXPECT_EQ(holder->parentObject(), player);
  for (const content::RigBone& b : content::kRigBones) {
    eng::Object* bone = holder->findDeep(b.name);
    ASSERT_NE(bone, nullptr) << b.name;
    // An empty parent in the table marks a root bone, which is expected directly under the holder.
    const std::string_view parent = b.parent.empty() ? content::rig::kCharactorHolder : b.parent;
    EXPECT_EQ(bone->parentObject()->name(), parent) << b.name;
  }
  // Standing on the ground, facing +z, with the crown at the player's height.
  const auto y = [&](std::string_view n) { return holder->findDeep(n)->transform().position().y; };
  EXPECT_NEAR(y("bip01"), content::rigsize::kHipHeight, 1e-5f);
  EXPECT_NEAR(y("neck"), content::rigsize::kNeckHeight, 1e-5f);
  // The head bone sits at the base of the head, so its length is added to reach the crown.
  EXPECT_NEAR(y("head") + content::rigsize::kHeadLength, content::rigsize::kHeight, 1e-4f);
  EXPECT_NEAR(y("lFoot") - content::rigsize::kAnkleHeight, 0.0f, 1e-5f);
  EXPECT_GT(holder->findDeep("lToe")->transform().position().z, 0.1f);
  EXPECT_LT(holder->findDeep("lThigh")->transform().position().x, 0.0f);
  EXPECT_GT(holder->findDeep("rightArm")->transform().position().x, 0.0f);
  // The move helpers hang directly under the player.
  EXPECT_NE(player->findChild("animationMoveHelper"), nullptr);
  EXPECT_NE(player->findChild("positionFanstener"), nullptr);
}

}  // namespace
