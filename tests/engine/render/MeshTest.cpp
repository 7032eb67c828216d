/*
 * Builds meshes with the shape builder and reads back winding, stored normals, bounds, validity
 * and version numbers, then does the same kind of checking on a texture's pixels. For the shape
 * tests a builder writes into a mesh it is given, and finish() is called before the mesh is
 * inspected. The mesh's arrays are public, so a test can alter them directly and then report the
 * edit with markChanged().
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Texture.h"

namespace {

using eng::Vec3;

// Every triangle's winding normal must point away from the shape's centre: the renderer
// culls the other side.
void expectOutward(const std::string& what, const std::function<void(eng::MeshBuilder&)>& shape, const Vec3& centre) {
  eng::Mesh m;
  eng::MeshBuilder b(m);
  shape(b);
  b.finish();
  // The loop below indexes positions and normals straight from the index list, so an invalid mesh
  // has to stop here. ASSERT leaves this helper alone; the calling test goes on to its next shape.
  ASSERT_TRUE(m.isValid()) << what;
  ASSERT_GT(m.triangleCount(), 0u) << what;
  for (std::size_t t = 0; t < m.indices.size(); t += 3) {
    const Vec3 a = m.positions[m.indices[t]], c1 = m.positions[m.indices[t + 1]], c2 = m.positions[m.indices[t + 2]];
    // The cross product's length is twice the triangle's area, so a near-zero length means there
    // is no direction to judge.
    const Vec3 n = glm::cross(c1 - a, c2 - a);
    if (glm::length(n) < 1e-9f) continue;  // degenerate slivers at the poles
    const Vec3 mid = (a + c1 + c2) / 3.0f;
    // Comparing with the direction from the centre works because the shapes passed in are convex
    // around it.
    EXPECT_GT(glm::dot(n, mid - centre), 0.0f) << what << " triangle " << t / 3;
    EXPECT_GT(glm::dot(m.normals[m.indices[t]], n), 0.0f) << what << " stored normal " << t / 3;
  }
}

TEST(MeshBuilder, ShapesFaceOutwards) {
  // The box sits off the origin, so its own centre must be passed; measured from the origin, a
  // correct face could look inward.
  expectOutward("box", [](eng::MeshBuilder& b) { b.box({1, 2, 3}, {2, 1, 0.5f}); }, {1, 2, 3});
  expectOutward("cylinder", [](eng::MeshBuilder& b) { b.cylinder({0, 0, 0}, 1.0f, 0.5f, 2.0f, 7); }, {0, 1, 0});
  expectOutward("ellipsoid", [](eng::MeshBuilder& b) { b.ellipsoid({0, 1, 0}, {1, 2, 0.5f}, 9, 5); }, {0, 1, 0});
  expectOutward("between", [](eng::MeshBuilder& b) { b.cylinderBetween({-1, 0, 0}, {1, 0, 0}, 0.1f, 6); }, {0, 0, 0});
  expectOutward("placed box", [](eng::MeshBuilder& b) {
    // Rotation applies first and translation second, so the box turns about itself and its centre
    // stays at (5, 0, 0).
    b.setTransform(glm::translate(eng::Mat4(1.0f), Vec3(5, 0, 0)) * glm::toMat4(eng::fromEuler(20, 40, 10)));
    b.box({0, 0, 0}, {1, 1, 1});
  }, {5, 0, 0});
}

TEST(MeshBuilder, GroundRectFacesUpAndBoundsFollowTheVertices) {
  eng::Mesh m;
  eng::MeshBuilder b(m);
  // The arguments are min x, min z, max x, max z and height, as the expected bounds show.
  b.groundRect(-2, -3, 4, 5, 0.5f);
  b.finish();
  ASSERT_EQ(m.triangleCount(), 2u);
  for (const Vec3& n : m.normals) EXPECT_NEAR(n.y, 1.0f, 1e-6f);
  EXPECT_EQ(m.bounds().min, Vec3(-2, 0.5f, -3));
  EXPECT_EQ(m.bounds().max, Vec3(4, 0.5f, 5));
  const auto before = m.version();
  m.positions[0].y = 2.0f;
  // After the direct write and this call the version is higher and the top of the bounds moves
  // from 0.5 to 2.
  m.markChanged();
  EXPECT_GT(m.version(), before);
  EXPECT_FLOAT_EQ(m.bounds().max.y, 2.0f);
}

TEST(Mesh, ValidityCatchesMismatchedArraysAndBadIndices) {
  eng::Mesh m;
  m.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  m.indices = {0, 1, 2};
  EXPECT_TRUE(m.isValid());
  // Three vertices allow indices 0 to 2, so 3 is out of range; the next case has two indices,
  // which is not a whole triangle.
  m.indices = {0, 1, 3};
  EXPECT_FALSE(m.isValid());
  m.indices = {0, 1};
  EXPECT_FALSE(m.isValid());
  // Good indices are restored so that the single uv for three positions is the sole reason left to
  // fail.
  m.indices = {0, 1, 2};
  m.uvs = {{0, 0}};
  EXPECT_FALSE(m.isValid());
}

TEST(Texture, PixelsAreCheckedAndVersioned) {
  eng::Texture t(2, 2);
  const auto v = t.version();
  // A 2 by 2 image needs 2 * 2 * 4 = 16 bytes. With 15 the call is refused and the version stays
  // put.
  EXPECT_FALSE(t.setPixels(2, 2, std::vector<std::uint8_t>(15)));
  EXPECT_EQ(t.version(), v);
  EXPECT_TRUE(t.setPixels(1, 2, std::vector<std::uint8_t>(8, 255)));
  EXPECT_GT(t.version(), v);
  EXPECT_EQ(t.width(), 1);
  t.setPixel(0, 1, {1.0f, 0.5f, 0.0f, 1.0f});
  // Channels are stored as bytes: 0.5 * 255 = 127.5 has no exact byte, hence a tolerance of one
  // step.
  EXPECT_NEAR(t.pixel(0, 1).y, 0.5f, 1.0f / 255.0f);
  EXPECT_EQ(t.pixel(5, 5), eng::Vec4(0.0f)) << "outside reads as transparent";
}

}  // namespace
