/*
 * Checks the flat strip and end marker that a PathLine builds from a list of route points, and the
 * factory that creates and reuses such lines in a scene. The mesh tests fill linePoints and
 * headType by hand, call buildMesh and read the result from lineSideVerticals and veticalIndexs.
 * Those arrays hold a right and a left vertex for each kept route point, followed by the head's
 * own vertices. The factory test runs a headless engine and reads the mesh from the MeshRenderer
 * once a step has run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/backends/headless/Harness.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "game/presentation/PathLine.h"
#include "game/presentation/PathLineFactory.h"

namespace {

using eng::Vec2;
using eng::Vec3;
using game::PathHeadType;
using game::PathLine;

// The expected positions are multiples of this, so they hold only while a line keeps its default
// width, as those made by line() do.
constexpr float h = 0.25f;  // half of the default width

// A line outside any scene: building its mesh needs none.
std::unique_ptr<PathLine> line(std::vector<Vec2> points, PathHeadType head = PathHeadType::ARROW) {
  auto l = std::make_unique<PathLine>();
  l->linePoints = std::move(points);
  l->headType = head;
  return l;
}

// The mesh is flat at height 0, so y is compared exactly; x and z get a tolerance for rounding.
void expectAt(const Vec3& v, float x, float z) {
  EXPECT_NEAR(v.x, x, 1e-5f);
  EXPECT_EQ(v.y, 0.0f);
  EXPECT_NEAR(v.z, z, 1e-5f);
}

// Every triangle faces up (the world is left-handed: seen from above it winds clockwise
// in x-right, z-up terms, which is a positive y in cross(b - a, c - a)).
void expectFacingUp(const PathLine& l) {
  // Comparing t + 2 with the size, instead of t with size() - 2, keeps an empty index list from
  // wrapping the unsigned value.
  for (std::size_t t = 0; t + 2 < l.veticalIndexs.size(); t += 3) {
    const Vec3 a = l.lineSideVerticals[l.veticalIndexs[t]], b = l.lineSideVerticals[l.veticalIndexs[t + 1]],
               c = l.lineSideVerticals[l.veticalIndexs[t + 2]];
    // For a strip going +z over 10 units, vertices 0, 1 and 3 give b - a = (-0.5, 0, 0) and c - a
    // = (-0.5, 0, 10), so y is 5. The opposite winding would give -5.
    EXPECT_GT(glm::cross(b - a, c - a).y, 0.0f) << "triangle " << t / 3;
  }
}

TEST(PathLineMesh, ATwoPointRouteIsOneQuadAndAnArrowFiveTimesTheHalfWidth) {
  auto owned = line({{0.0f, 0.0f}, {0.0f, 10.0f}});
  PathLine& l = *owned;
  ASSERT_TRUE(l.buildMesh());
  ASSERT_EQ(l.lineSideVerticals.size(), 4u + PathLine::arrowHeadVerCount);
  // Going +z, the right side is +x.
  expectAt(l.lineSideVerticals[0], h, 0.0f);
  expectAt(l.lineSideVerticals[1], -h, 0.0f);
  expectAt(l.lineSideVerticals[2], h, 10.0f);
  expectAt(l.lineSideVerticals[3], -h, 10.0f);
  expectAt(l.lineSideVerticals[4], 5 * h, 10.0f);
  expectAt(l.lineSideVerticals[5], -5 * h, 10.0f);
  expectAt(l.lineSideVerticals[6], 0.0f, 10.0f + 7 * h);  // 1.75 m beyond the end
  // A segment is two triangles, 0-1-3 and 0-3-2, over its start pair and its end pair. The head
  // has vertices 4 to 6 to itself, although its base lies on the same line z = 10 as the strip's
  // end.
  EXPECT_EQ(l.veticalIndexs, (std::vector<std::uint32_t>{0, 1, 3, 0, 3, 2, 4, 5, 6}));
  expectFacingUp(l);
}

TEST(PathLineMesh, AShieldHeadIsAWideShallowBlock) {
  // Going -x: the right side is +z.
  auto owned = line({{2.0f, 0.0f}, {-2.0f, 0.0f}}, PathHeadType::SHIELD);
  PathLine& l = *owned;
  ASSERT_TRUE(l.buildMesh());
  ASSERT_EQ(l.lineSideVerticals.size(), 4u + PathLine::shieldHeadVerCount);
  expectAt(l.lineSideVerticals[4], -2.0f, 5 * h);
  expectAt(l.lineSideVerticals[5], -2.0f, -5 * h);
  // The far edge is 2 * h = 0.5 beyond the end, against a width of 10 * h = 2.5. Four corners need
  // a second triangle, 4-6-7.
  expectAt(l.lineSideVerticals[6], -2.0f - 2 * h, -5 * h);
  expectAt(l.lineSideVerticals[7], -2.0f - 2 * h, 5 * h);
  EXPECT_EQ(l.veticalIndexs, (std::vector<std::uint32_t>{0, 1, 3, 0, 3, 2, 4, 5, 6, 4, 6, 7}));
  expectFacingUp(l);
}

TEST(PathLineMesh, ACornerIsMiteredSoBothLegsKeepTheirWidth) {
  // Up the field, then a right-angled cut to the right.
  auto owned = line({{0.0f, 0.0f}, {0.0f, 10.0f}, {10.0f, 10.0f}});
  PathLine& l = *owned;
  ASSERT_TRUE(l.buildMesh());
  ASSERT_EQ(l.lineSideVerticals.size(), 6u + PathLine::arrowHeadVerCount);
  // The offset edges of the two legs meet h away from the corner in both x and z, so this pair
  // sits about 0.35 from the route point instead of 0.25. Both segments share the one pair.
  expectAt(l.lineSideVerticals[2], h, 10.0f - h);   // inside of the turn
  expectAt(l.lineSideVerticals[3], -h, 10.0f + h);  // outside
  expectAt(l.lineSideVerticals[4], 10.0f, 10.0f - h);
  expectAt(l.lineSideVerticals[5], 10.0f, 10.0f + h);
  EXPECT_EQ(l.veticalIndexs.size(), 2u * 6u + 3u);
  expectFacingUp(l);
}

// distinctPoints counts what is left once consecutive repeats are merged, and it sets the expected
// sizes: three points with an arrow give 2 * 3 + 3 = 9 vertices and 6 * 2 + 3 = 15 indices.
struct AwkwardRoute {
  const char* what;
  std::vector<Vec2> points;
  std::size_t distinctPoints;
};

TEST(PathLineMesh, AwkwardRoutesGiveFiniteBoundedVertices) {
  const AwkwardRoute routes[] = {
      {"repeated points", {{0, 0}, {0, 0}, {0, 5}, {0, 5}, {0, 5}, {3, 8}}, 3},
      {"straight through", {{0, 0}, {0, 5}, {0, 10}}, 3},
      {"straight back", {{0, 0}, {0, 10}, {0, 4}}, 3},
      {"almost straight back", {{0, 0}, {0, 10}, {0.01f, 0}}, 3},
      {"repeat at the turn", {{0, 0}, {0, 10}, {0, 10}, {0, 2}}, 3},
  };
  for (const AwkwardRoute& r : routes) {
    SCOPED_TRACE(r.what);
    auto owned = line(r.points);
    PathLine& l = *owned;
    ASSERT_TRUE(l.buildMesh());
    ASSERT_EQ(l.lineSideVerticals.size(), 2 * r.distinctPoints + PathLine::arrowHeadVerCount);
    EXPECT_EQ(l.veticalIndexs.size(), 6 * (r.distinctPoints - 1) + 3);
    // Only the strip's pairs are held to the miter limit. The head reaches 5 * h sideways and 7 *
    // h ahead, so its vertices are just checked to be finite further down.
    for (std::size_t i = 0; i < 2 * r.distinctPoints; ++i) {
      const Vec3& v = l.lineSideVerticals[i];
      ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.z)) << "vertex " << i;
      // Within the miter limit of some route point.
      float nearest = 1e9f;
      for (const Vec2& p : r.points) nearest = std::min(nearest, glm::distance(Vec2(v.x, v.z), p));
      EXPECT_LE(nearest, PathLine::MITER_LIMIT * h + 1e-4f) << "vertex " << i;
    }
    for (const Vec3& v : l.lineSideVerticals) EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.z));
  }
  // Straight through keeps the plain width at the middle point.
  auto ownedStraight = line({{0, 0}, {0, 5}, {0, 10}});
  PathLine& straight = *ownedStraight;
  ASSERT_TRUE(straight.buildMesh());
  expectAt(straight.lineSideVerticals[2], h, 5.0f);
  expectAt(straight.lineSideVerticals[3], -h, 5.0f);
}

TEST(PathLineMesh, FewerThanTwoDifferentPointsDrawNothing) {
  eng::ScopedLogCapture log;
  for (const std::vector<Vec2>& points : {std::vector<Vec2>{}, {{1, 1}}, {{1, 1}, {1, 1}}}) {
    auto owned = line(points);
    PathLine& l = *owned;
    // Leftover vertices go in first, so the failing call has to empty the array and cannot pass by
    // leaving it untouched.
    l.lineSideVerticals.assign(3, Vec3(1.0f));
    EXPECT_FALSE(l.buildMesh());
    EXPECT_TRUE(l.lineSideVerticals.empty());
    EXPECT_TRUE(l.veticalIndexs.empty());
  }
  EXPECT_TRUE(log->contains("two different points"));
}

TEST(PathLineFactory, LinesAreMadeFromThePrefabDrawnOnStartAndCleared) {
  eng::Harness h;
  h.engine().resources().registerPrefab("TestLine", [](eng::Scene& scene, eng::Object* parent) {
    eng::Object* o = scene.createObject("line", parent);
    o->addComponent<eng::MeshRenderer>();
    o->addComponent<PathLine>()->headType = PathHeadType::SHIELD;
    return o;
  });
  auto* factory = h.scene().createObject("factory")->addComponent<game::PathLineFactory>();
  factory->prefabLine = "TestLine";
  PathLine* a = factory->createPath({{0, 0}, {0, 5}});
  PathLine* b = factory->createPath({{1, 0}, {1, 5}, {4, 9}});
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(&a->object().parentObject()->transform(), &factory->transform());
  h.step(1);
  const auto& mesh = b->object().getComponent<eng::MeshRenderer>()->mesh();
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(mesh->vertexCount(), 6u + PathLine::shieldHeadVerCount);
  EXPECT_EQ(mesh->triangleCount(), 4u + 2u);
  EXPECT_TRUE(mesh->isValid());
  // The route spans z = 0 to 9, and its slanted last leg pushes a corner past 9.
  EXPECT_GT(mesh->bounds().max.z - mesh->bounds().min.z, 9.0f);

  factory->clear();
  h.step(1);
  for (const eng::Transform* child : factory->transform().children()) EXPECT_FALSE(child->object().activeSelf());
  // The next play's lines are the hidden ones drawn anew.
  PathLine* c = factory->createPath({{2, 0}, {2, 3}});
  EXPECT_TRUE(c == a || c == b);
  // The prefab chose a shield. Changing the head before the step shows that the reused line gets a
  // new mesh, with the new route's two points, instead of keeping its old one.
  c->headType = PathHeadType::ARROW;
  h.step(1);
  EXPECT_EQ(factory->transform().childCount(), 2);
  EXPECT_EQ(c->object().getComponent<eng::MeshRenderer>()->mesh()->vertexCount(), 4u + PathLine::arrowHeadVerCount);

  // An unknown prefab name gives a null result and a log entry with that name, so callers have to
  // check what createPath returns.
  auto* unmade = h.scene().createObject("unmade")->addComponent<game::PathLineFactory>();
  unmade->prefabLine = "NoSuchLine";
  EXPECT_EQ(unmade->createPath({{0, 0}, {0, 5}}), nullptr);
  EXPECT_TRUE(h.log().contains("NoSuchLine"));
}

}  // namespace
