#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/backends/headless/Harness.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/SkinnedRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace {

using eng::Vec3;

TEST(TrailRenderer, PointsLiveForTheirTimeAndClearOnDemand) {
  eng::Harness h;
  h.loadScene(0, [](eng::Scene&) {});
  eng::Object* o = h.scene().createObject("Ball");
  auto* trail = o->addComponent<eng::TrailRenderer>();
  trail->time = 0.45f;
  trail->startWidth = 0.2f;
  trail->endWidth = 0.0f;
  for (int i = 0; i < 10; ++i) {
    o->transform().setPosition({0, 1, static_cast<float>(i)});
    trail->sample(0.1f * static_cast<float>(i));
  }
  // At t = 0.9 only the points born at 0.45 s or later remain.
  ASSERT_EQ(trail->points().size(), 5u);
  EXPECT_FLOAT_EQ(trail->points().front().position.z, 5.0f);

  // The ribbon faces the viewer: seen from the side at its own height, its width stands
  // upright, full at the head and narrowing with age towards the tail.
  eng::Mesh ribbon;
  trail->buildMesh({10, 1, 6}, 0.9f, ribbon);
  ASSERT_EQ(ribbon.vertexCount(), 10u);
  EXPECT_EQ(ribbon.triangleCount(), 8u);
  EXPECT_TRUE(ribbon.isValid());
  const eng::Vec3 across = ribbon.positions[8] - ribbon.positions[9];
  EXPECT_NEAR(glm::length(across), 0.2f, 1e-4f);
  EXPECT_NEAR(std::fabs(across.y), 0.2f, 1e-4f);
  const float tailWidth = glm::length(ribbon.positions[0] - ribbon.positions[1]);
  EXPECT_NEAR(tailWidth, 0.2f * (1.0f - (0.9f - 0.5f) / 0.45f), 1e-4f);
  EXPECT_LT(ribbon.colours[0].w, ribbon.colours[8].w) << "the tail fades out";

  EXPECT_FALSE(trail->worldBounds().empty);
  trail->clear();
  EXPECT_TRUE(trail->points().empty());
  EXPECT_TRUE(trail->worldBounds().empty);
}

TEST(TrailRenderer, StandingStillKeepsOnePointAtTheHead) {
  eng::Harness h;
  h.loadScene(0, [](eng::Scene&) {});
  eng::Object* o = h.scene().createObject("Ball");
  auto* trail = o->addComponent<eng::TrailRenderer>();
  trail->time = 10.0f;
  for (int i = 0; i < 5; ++i) trail->sample(static_cast<float>(i));
  EXPECT_EQ(trail->points().size(), 1u);
  trail->emitting = false;
  o->transform().setPosition({0, 0, 5});
  trail->sample(5.0f);
  EXPECT_EQ(trail->points().size(), 1u) << "not emitting: nothing new";
}

TEST(SkinnedRenderer, PartsFollowTheirBonesAndMaterialsArePerCharacter) {
  eng::Harness h;
  h.loadScene(0, [](eng::Scene&) {});
  eng::Object* root = h.scene().createObject("Player");
  eng::Object* bone = h.scene().createObject("arm", root);
  bone->transform().setLocalPosition({0, 1, 0});
  auto mesh = std::make_shared<eng::Mesh>();
  eng::MeshBuilder b(*mesh);
  b.box({0, 0, 0}, {0.2f, 0.2f, 0.2f});
  b.finish();
  auto* r = root->addComponent<eng::SkinnedRenderer>();
  r->addPart(*bone, mesh, eng::SkinnedRenderer::Skin, glm::translate(eng::Mat4(1.0f), Vec3(0, -0.5f, 0)));
  r->addPart(*bone, nullptr, eng::SkinnedRenderer::Kit);  // ignored
  ASSERT_EQ(r->parts().size(), 1u);
  EXPECT_NEAR(r->worldBounds().center().y, 0.5f, 1e-5f);
  bone->transform().setLocalEulerAngles({0, 0, 90});  // swings the part out sideways
  EXPECT_NEAR(r->worldBounds().center().x, 0.5f, 1e-5f);
  EXPECT_NEAR(r->worldBounds().center().y, 1.0f, 1e-5f);

  // Number 7 of an 11-number sheet.
  r->setNumber(7, 11);
  EXPECT_FLOAT_EQ(r->numberOffset(), 7.0f / 11.0f);
  EXPECT_FLOAT_EQ(r->material(eng::SkinnedRenderer::Number).textureScale.x, 1.0f / 11.0f);
  auto* other = h.scene().createObject("Other")->addComponent<eng::SkinnedRenderer>();
  other->setNumber(2, 11);
  EXPECT_FLOAT_EQ(r->numberOffset(), 7.0f / 11.0f) << "each character has its own number material";

  bone->destroy();
  h.step();
  eng::Mat4 m;
  EXPECT_FALSE(r->partMatrix(0, m));
  EXPECT_TRUE(r->worldBounds().empty);
}

// The parts of a slot go into one batch whose vertices stay in their part's frame and name
// their part, so the palette of part matrices puts every vertex where its bone carries it.
TEST(SkinnedRenderer, BatchesGatherEachSlotAndFollowPartChanges) {
  eng::Harness h;
  h.loadScene(0, [](eng::Scene&) {});
  eng::Object* root = h.scene().createObject("Player");
  eng::Object* upper = h.scene().createObject("upper", root);
  eng::Object* lower = h.scene().createObject("lower", upper);
  upper->transform().setLocalPosition({0, 1, 0});
  lower->transform().setLocalPosition({0, -0.5f, 0});
  upper->transform().setLocalEulerAngles({0, 0, 90});
  auto cube = [](float size) {
    auto m = std::make_shared<eng::Mesh>();
    eng::MeshBuilder b(*m);
    b.box({0, 0, 0}, {size, size, size});
    b.finish();
    return m;
  };
  auto small = cube(0.1f), big = cube(0.3f);
  auto* r = root->addComponent<eng::SkinnedRenderer>();
  r->addPart(*upper, big, eng::SkinnedRenderer::Kit);
  r->addPart(*lower, small, eng::SkinnedRenderer::Skin, glm::translate(eng::Mat4(1.0f), Vec3(0, -0.2f, 0)));
  r->addPart(*lower, big, eng::SkinnedRenderer::Kit);

  const auto& batches = r->batches();
  ASSERT_EQ(batches.size(), 2u);
  EXPECT_EQ(batches[0].slot, eng::SkinnedRenderer::Kit);
  EXPECT_EQ(batches[0].parts, (std::vector<std::uint32_t>{0, 2}));
  EXPECT_EQ(batches[1].slot, eng::SkinnedRenderer::Skin);
  for (const auto& batch : batches) {
    const eng::Mesh& mesh = *batch.mesh;
    ASSERT_TRUE(mesh.isValid());
    ASSERT_EQ(mesh.bones.size(), mesh.positions.size());
    // Each vertex is its part's own vertex, naming the part's place in the palette.
    std::size_t v = 0;
    for (std::size_t k = 0; k < batch.parts.size(); ++k)
      for (const Vec3& p : r->parts()[batch.parts[k]].mesh->positions) {
        ASSERT_EQ(mesh.bones[v], k);
        EXPECT_EQ(mesh.positions[v], p);
        ++v;
      }
    EXPECT_EQ(v, mesh.positions.size());
  }
  // The skin part hangs 0.2 below `lower`, which sits 0.5 along the swung-out upper bone.
  eng::Mat4 skin;
  ASSERT_TRUE(r->partMatrix(1, skin));
  EXPECT_NEAR(skin[3].x, 0.7f, 1e-5f);
  EXPECT_NEAR(skin[3].y, 1.0f, 1e-5f);

  // Gathered once; again after a part or a part's mesh changes.
  const eng::Mesh* kitMesh = batches[0].mesh.get();
  EXPECT_EQ(r->batches()[0].mesh.get(), kitMesh);
  small->markChanged();
  EXPECT_NE(r->batches()[0].mesh.get(), kitMesh);
  r->addPart(*upper, small, eng::SkinnedRenderer::Number);
  EXPECT_EQ(r->batches().size(), 3u);
  r->clearParts();
  EXPECT_TRUE(r->batches().empty());

  // More parts than one draw's palette holds spill into a second batch of the same slot.
  for (std::size_t i = 0; i < eng::SkinnedRenderer::kMaxBatchParts + 3; ++i) r->addPart(*upper, small, eng::SkinnedRenderer::Kit);
  ASSERT_EQ(r->batches().size(), 2u);
  EXPECT_EQ(r->batches()[0].parts.size(), eng::SkinnedRenderer::kMaxBatchParts);
  EXPECT_EQ(r->batches()[1].parts.size(), 3u);
  EXPECT_EQ(r->batches()[1].mesh->bones.back(), 2u);
}

}  // namespace
