/*
 * Checks the built stadium and the ball against the match field's constants and the look's own
 * sizes. The stadium tests find meshes by object name under the built root and measure their
 * vertices or bounds, and the crowd's texture is read texel by texel. The ball tests build their
 * own scene and cover the free ball with its trails and the ball held in a player's hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "content/look/BallLook.h"
#include "content/look/PlayerFigure.h"
#include "content/look/StadiumLook.h"
#include "engine/backends/headless/Harness.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/match/MatchField.h"

namespace {

namespace MF = game::MatchField;

class StadiumTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.loadScene(0, [](eng::Scene&) {});
    root = content::buildStadium(h.scene());
  }
  // Records a failure for a missing object or renderer but still returns a mesh, so the caller can
  // go on without a null check. The empty mesh is static because a reference to it leaves the
  // function. EXPECT is used since ASSERT only works in functions returning void.
  const eng::Mesh& meshOf(const char* name) {
    eng::Object* o = root->findDeep(name);
    EXPECT_NE(o, nullptr) << name;
    auto* r = o ? o->getComponent<eng::MeshRenderer>() : nullptr;
    EXPECT_NE(r, nullptr) << name;
    static const eng::Mesh kEmpty;
    return r && r->mesh() ? *r->mesh() : kEmpty;
  }
  eng::Harness h;
  eng::Object* root = nullptr;
};

TEST_F(StadiumTest, GoalpostsStandOnBothEndLinesWithTheRuleSizes) {
  const eng::Mesh& posts = meshOf("Goalposts");
  ASSERT_TRUE(posts.isValid());
  for (float side : {-1.0f, 1.0f}) {
    // The crossbar: vertices at its height spanning the posts' spread at the goal.
    float minX = 1e9f, maxX = -1e9f, top = 0.0f;
    for (const eng::Vec3& p : posts.positions) {
      // Keeps only vertices near this end's goal plane, which leaves out the opposite goal.
      if (std::fabs(p.z - side * MF::GOALPOST_Z) > 0.12f) continue;
      top = std::max(top, p.y);
      // If no vertex lies at crossbar height, the starting values stay and the width comes out
      // hugely negative, so the check below fails.
      if (std::fabs(p.y - MF::CROSSBAR_HEIGHT) < 0.1f) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
      }
    }
    // Measured between outer edges: the spread plus 0.06 m on either side gives the extra 0.12.
    EXPECT_NEAR(maxX - minX, MF::GOALPOST_SPREAD + 0.12f, 0.05f) << "posts " << MF::GOALPOST_SPREAD << " m apart, 6 cm thick";
    EXPECT_NEAR(top, MF::CROSSBAR_HEIGHT + content::stadium::kUprightHeight, 0.01f);
  }
}

TEST_F(StadiumTest, TheFieldCoversTheMatchFieldAndTheStandsSurroundIt) {
  const eng::Bounds field = meshOf("Field").bounds();
  EXPECT_LE(field.min.x, -MF::SIDELINE);
  EXPECT_GE(field.max.x, MF::SIDELINE);
  EXPECT_LE(field.min.z, -MF::END_LINE);
  EXPECT_GE(field.max.z, MF::END_LINE);
  EXPECT_FLOAT_EQ(field.max.y, 0.0f);

  const eng::Bounds stands = meshOf("Stands").bounds();
  EXPECT_GT(stands.max.x, content::stadium::kWallX + 10.0f);
  EXPECT_GT(stands.max.z, content::stadium::kWallZ + 10.0f);
  EXPECT_GT(stands.max.y, 10.0f);
  // Nothing of the stands reaches into the field of play.
  for (const eng::Vec3& p : meshOf("Stands").positions)
    ASSERT_FALSE(std::fabs(p.x) < MF::SIDELINE + 2.0f && std::fabs(p.z) < MF::END_LINE + 2.0f) << p.x << "," << p.z;

  // The crowd is cut out of its rows: some texels opaque, some clear.
  eng::Object* rows = root->findDeep("CrowdRows0");
  ASSERT_NE(rows, nullptr);
  const auto& mat = rows->getComponent<eng::MeshRenderer>()->sharedMaterial();
  ASSERT_TRUE(mat && mat->texture);
  EXPECT_GT(mat->alphaCutoff, 0.0f);
  int opaque = 0, clear = 0;
  for (int y = 0; y < mat->texture->height(); ++y)
    for (int x = 0; x < mat->texture->width(); ++x) (mat->texture->pixel(x, y).w > 0.5f ? opaque : clear)++;
  // Together the two checks ask for more than about a fifth of either kind: of 1000 texels, 201
  // opaque and 799 clear pass (201 > 199), while 200 and 800 fail (200 > 200 is false).
  EXPECT_GT(opaque, clear / 4);
  EXPECT_GT(clear, opaque / 4);
}

TEST(BallLook, FreeBallHasTwoTrailsAndTheBallIsLongAlongZ) {
  eng::Harness h;
  h.loadScene(0, [](eng::Scene&) {});
  eng::Object* ball = content::buildFreeBall(h.scene());
  for (int i = 0; i < 2; ++i) {
    eng::TrailRenderer* t = content::ballTrail(*ball, i);
    ASSERT_NE(t, nullptr);
    EXPECT_FLOAT_EQ(t->time, content::balllook::kTrailTime);
    EXPECT_FLOAT_EQ(t->startWidth, content::balllook::kTrailWidth);
    EXPECT_TRUE(t->material && t->material->blend == eng::BlendMode::Transparent);
  }
  EXPECT_EQ(content::ballTrail(*ball, 2), nullptr);
  const eng::Bounds b = content::ballMesh()->bounds();
  // The largest coordinate equals the half length only while the mesh is centred on its origin.
  EXPECT_NEAR(b.max.z, content::balllook::kHalfLength, 1e-3f);
  EXPECT_NEAR(b.max.x, content::balllook::kRadius, 0.01f);
}

TEST(BallLook, HeldBallSitsInTheHandHiddenUntilThePlayerHasIt) {
  eng::Harness h;
  h.loadScene(0, [](eng::Scene&) {});
  eng::Object* player = h.scene().createObject("Player");
  // The hand comes with the figure, so the figure has to be built before the ball is added; on a
  // bare player the call returns null.
  EXPECT_EQ(content::addHeldBall(*player), nullptr) << "no rig, no hand";
  content::buildPlayerFigure(h.scene(), *player, content::PlayerKit{});
  eng::MeshRenderer* held = content::addHeldBall(*player);
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->object().name(), "handBall");
  EXPECT_FALSE(held->enabled());
  EXPECT_EQ(held->mesh(), content::ballMesh());
}

}  // namespace
