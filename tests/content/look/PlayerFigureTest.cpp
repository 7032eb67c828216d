/*
 * Builds one player figure in a headless scene and checks its parts, its size and the textures it
 * wears. The fixture has the figure built onto a bare object from a fixed kit and keeps the
 * returned renderer, through which the tests read parts, bounds and materials. The last test
 * dresses that same renderer in a second kit, so it also covers a change of look without a
 * rebuild.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/animation/CharacterRig.h"
#include "content/look/PlayerFigure.h"
#include "content/teams/TeamData.h"
#include "engine/backends/headless/Harness.h"
#include "engine/render/SkinnedRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace {

class PlayerFigureTest : public ::testing::Test {
 protected:
  // Team 3, number 4 and skin 2 reappear as literals in the last test, so change them together.
  // The fatal assertion keeps a test body from running with a null renderer.
  void SetUp() override {
    h.loadScene(0, [](eng::Scene&) {});
    player = h.scene().createObject("Player");
    content::PlayerKit kit;
    kit.team = 3;
    kit.numberIndex = 4;
    kit.skin = 2;
    renderer = content::buildPlayerFigure(h.scene(), *player, kit);
    ASSERT_NE(renderer, nullptr);
  }
  eng::Harness h;
  eng::Object* player = nullptr;
  eng::SkinnedRenderer* renderer = nullptr;
};

TEST_F(PlayerFigureTest, OnePartPerBoneOfTheRigInAllThreeSlots) {
  EXPECT_EQ(&renderer->object(), player) << "the player's own components hear visibility";
  std::set<std::string> bones;
  int slots[3] = {0, 0, 0};
  // Parts may share a bone: the set keeps a name once, while the slot counts take in every part.
  // part.slot indexes a three-element array, so it has to stay within 0 to 2.
  for (const auto& part : renderer->parts()) {
    eng::Object* bone = part.bone.get();
    ASSERT_NE(bone, nullptr);
    EXPECT_TRUE(bone->transform().isChildOf(player->transform())) << bone->name();
    bones.insert(bone->name());
    ++slots[part.slot];
  }
  for (std::string_view b : {content::rig::kHead, content::rig::kSpine2, content::rig::kSpine3, content::rig::kPelvis,
                             content::rig::kLThigh, content::rig::kRCalf, content::rig::kLFoot, content::rig::kRForearm,
                             content::rig::kLHand, content::rig::kNeck})
    EXPECT_TRUE(bones.count(std::string(b))) << b;
  EXPECT_GT(slots[eng::SkinnedRenderer::Kit], 10);
  EXPECT_GT(slots[eng::SkinnedRenderer::Skin], 5);
  EXPECT_EQ(slots[eng::SkinnedRenderer::Number], 2) << "back and chest";
}

TEST_F(PlayerFigureTest, StandsOnTheGroundAtThePlayersHeight) {
  const eng::Bounds b = renderer->worldBounds();
  EXPECT_NEAR(b.min.y, 0.0f, 0.03f);
  EXPECT_NEAR(b.max.y, content::rigsize::kHeight, 0.08f);
  EXPECT_GT(b.max.x - b.min.x, 0.5f) << "shoulder pads";
  // Moving the player moves the figure with it.
  player->transform().setPosition({5, 0, -3});
  // No harness step runs after the move, so the bounds have to follow the transform at once; b
  // still holds the old ones.
  EXPECT_NEAR(renderer->worldBounds().center().x, b.center().x + 5.0f, 1e-4f);
}

TEST_F(PlayerFigureTest, KitSkinAndNumberComeFromTheTeamAndTheKit) {
  const eng::Material& kit = renderer->material(eng::SkinnedRenderer::Kit);
  ASSERT_EQ(kit.texture, content::kitTexture(3));
  // The jersey cell holds the team's primary colour.
  const eng::Vec4 primary = content::toColour(content::teamInfo(3).primary);
  const eng::Vec4 cell = kit.texture->pixel(1, 1);
  EXPECT_NEAR(cell.x, primary.x, 0.01f);
  EXPECT_NEAR(cell.y, primary.y, 0.01f);
  EXPECT_NEAR(cell.z, primary.z, 0.01f);
  EXPECT_NE(content::kitTexture(3), content::kitTexture(4));

  EXPECT_EQ(renderer->material(eng::SkinnedRenderer::Skin).texture, content::skinTextures()[2]);
  const eng::Material& number = renderer->material(eng::SkinnedRenderer::Number);
  EXPECT_EQ(number.texture, content::numberSheet(3, true));
  // A number takes 1/11 of the sheet's width, so index 4 starts at 4/11.
  EXPECT_FLOAT_EQ(renderer->numberOffset(), 4.0f / 11.0f);
  EXPECT_FLOAT_EQ(number.textureScale.x, 1.0f / 11.0f);
  EXPECT_EQ(number.texture->width(), number.texture->height() * content::kNumbersPerSheet);

  content::PlayerKit other;
  other.team = 9;
  other.numberIndex = 13;  // wraps into the sheet
  other.skin = -1;
  content::dressPlayerFigure(*renderer, other);
  EXPECT_EQ(renderer->material(eng::SkinnedRenderer::Kit).texture, content::kitTexture(9));
  // 13 - 11 = 2, hence an offset of 2/11.
  EXPECT_FLOAT_EQ(renderer->numberOffset(), 2.0f / 11.0f);
  EXPECT_EQ(renderer->material(eng::SkinnedRenderer::Skin).texture, content::skinTextures()[0]);
}

}  // namespace
