// Contact generation and ray casts for every pair of shapes, on hand-computed cases.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/ContactGeneration.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RayQueries.h"

namespace {

using eng::Vec3;
using eng::WorldShape;

// Like the other builders here, this fills just the fields that belong to its shape type and
// leaves the rest at their defaults.
WorldShape sphere(Vec3 c, float r) {
  WorldShape s;
  s.type = eng::ShapeType::Sphere;
  s.center = c;
  s.radius = r;
  return s;
}
// The ends a and b belong to the inner segment, and the surface extends r beyond them.
WorldShape capsule(Vec3 a, Vec3 b, float r) {
  WorldShape s;
  s.type = eng::ShapeType::Capsule;
  s.a = a;
  s.b = b;
  s.center = 0.5f * (a + b);
  s.radius = r;
  return s;
}
// The half extents are measured along the box's own axes, which are the world axes turned by q.
WorldShape box(Vec3 c, Vec3 half, eng::Quat q = eng::kIdentity) {
  WorldShape s;
  s.type = eng::ShapeType::Box;
  s.center = c;
  s.halfExtents = half;
  s.axes[0] = q * eng::kRight;
  s.axes[1] = q * eng::kUp;
  s.axes[2] = q * eng::kForward;
  return s;
}
WorldShape plane(Vec3 n, float offset) {
  WorldShape s;
  s.type = eng::ShapeType::Plane;
  s.normal = n;
  s.offset = offset;
  return s;
}
// glm::angleAxis takes radians and expects a unit axis.
eng::Quat turn(float degrees, Vec3 axis) { return glm::angleAxis(degrees * eng::kDeg2Rad, axis); }

// One pair of shapes with the result worked out by hand. A negative separation is a penetration
// depth. When touch is false, the fields after it are not read.
struct ContactCase {
  std::string name;
  WorldShape a, b;
  bool touch;
  float separation;  // the deepest point's
  Vec3 normal;       // from b towards a
  int points;
};

// Checks the components one by one, so a failure shows which axis is off, and the text names the
// case.
void expectNear(const Vec3& got, const Vec3& want, float tol, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, tol) << what;
  EXPECT_NEAR(got.y, want.y, tol) << what;
  EXPECT_NEAR(got.z, want.z, tol) << what;
}

TEST(ContactGeneration, EveryShapePairOnHandComputedCases) {
  const float s2 = std::sqrt(2.0f);
  // Some of the sums: the sphere at the box corner is 0.3 * sqrt(2) = 0.424 from it, less its
  // radius 0.5, giving -0.076. A sphere centre 0.1 under the top face needs 0.1 + 0.2 = 0.3 to get
  // out. The capsule through the box lies 0.5 under that face, so its depth is 0.5 + 0.1 = 0.6.
  // Spheres 0.005 apart still count as touching, with a positive separation, because the gap is
  // within the contact offset. Four points are expected where a box face rests flat, and one for
  // an edge crossing or a corner.
  const std::vector<ContactCase> cases = {
      {"sphere-sphere overlapping", sphere({0, 0, 0}, 1), sphere({1.5f, 0, 0}, 1), true, -0.5f, {-1, 0, 0}, 1},
      {"sphere-sphere apart", sphere({0, 0, 0}, 1), sphere({2.5f, 0, 0}, 1), false, 0, {}, 0},
      {"sphere-sphere within the offset", sphere({0, 0, 0}, 1), sphere({2.005f, 0, 0}, 1), true, 0.005f, {-1, 0, 0}, 1},
      {"sphere-capsule side", sphere({0, 1, 0}, 0.5f), capsule({1, 0, 0}, {1, 2, 0}, 0.6f), true, -0.1f, {-1, 0, 0}, 1},
      {"sphere-capsule end", sphere({1, 2.9f, 0}, 0.5f), capsule({1, 0, 0}, {1, 2, 0}, 0.6f), true, -0.2f, {0, 1, 0}, 1},
      {"sphere-box face", sphere({0, 1.4f, 0}, 0.5f), box({0, 0, 0}, {1, 1, 1}), true, -0.1f, {0, 1, 0}, 1},
      {"sphere-box corner", sphere({1.3f, 1.3f, 0}, 0.5f), box({0, 0, 0}, {1, 1, 1}), true,
       0.3f * s2 - 0.5f, {1 / s2, 1 / s2, 0}, 1},
      {"sphere centre inside box", sphere({0, 0.9f, 0}, 0.2f), box({0, 0, 0}, {1, 1, 1}), true, -0.3f, {0, 1, 0}, 1},
      {"sphere-box rotated", sphere({0, 1.6f, 0}, 0.1f), box({0, 0, 0}, {1, 1, 1}, turn(45, eng::kForward)), false, 0,
       {}, 0},
      {"sphere-plane", sphere({0, 0.1f, 0}, 0.11f), plane({0, 1, 0}, 0), true, -0.01f, {0, 1, 0}, 1},
      {"sphere below a plane is inside it", sphere({0, -3, 0}, 0.1f), plane({0, 1, 0}, 0), true, -3.1f, {0, 1, 0}, 1},
      {"capsules side by side", capsule({0, 0.5f, 0}, {0, 1.4f, 0}, 0.3f), capsule({0.55f, 0.5f, 0}, {0.55f, 1.4f, 0}, 0.3f),
       true, -0.05f, {-1, 0, 0}, 2},
      {"capsules crossing", capsule({-1, 1, 0}, {1, 1, 0}, 0.3f), capsule({0.5f, 0.5f, -1}, {0.5f, 0.5f, 1}, 0.3f), true,
       -0.1f, {0, 1, 0}, 1},
      {"capsules end to end", capsule({0, 0, 0}, {0, 1, 0}, 0.3f), capsule({0, 1.5f, 0}, {0, 2.5f, 0}, 0.3f), true, -0.1f,
       {0, -1, 0}, 1},
      {"capsule lying on a box", capsule({-0.5f, 1.2f, 0}, {0.5f, 1.2f, 0}, 0.3f), box({0, 0, 0}, {1, 1, 1}), true, -0.1f,
       {0, 1, 0}, 2},
      {"capsule end against a box side", capsule({1.2f, 0, 0}, {3, 0, 0}, 0.3f), box({0, 0, 0}, {1, 1, 1}), true, -0.1f,
       {1, 0, 0}, 1},
      {"capsule through a box", capsule({-2, 0.5f, 0}, {2, 0.5f, 0}, 0.1f), box({0, 0, 0}, {1, 1, 1}), true, -0.6f,
       {0, 1, 0}, 1},
      {"capsule lying on a plane", capsule({-1, 0.25f, 0}, {1, 0.25f, 0}, 0.3f), plane({0, 1, 0}, 0), true, -0.05f,
       {0, 1, 0}, 2},
      {"capsule standing on a plane", capsule({0, 0.25f, 0}, {0, 2, 0}, 0.3f), plane({0, 1, 0}, 0), true, -0.05f,
       {0, 1, 0}, 1},
      {"box on a box", box({0, 1.4f, 0}, {0.5f, 0.5f, 0.5f}), box({0, 0, 0}, {1, 1, 1}), true, -0.1f, {0, 1, 0}, 4},
      {"turned box on a box", box({0, 1.4f, 0}, {0.5f, 0.5f, 0.5f}, turn(45, eng::kUp)), box({0, 0, 0}, {1, 1, 1}), true,
       -0.1f, {0, 1, 0}, 4},
      {"big box on a small one", box({0, 0, 0}, {1, 1, 1}), box({0, -1.4f, 0}, {0.5f, 0.5f, 0.5f}), true, -0.1f,
       {0, 1, 0}, 4},
      {"box edge across a box edge", box({0, 0.5f * s2 * 2 - 0.01f, 0}, {2, 0.5f, 0.5f}, turn(45, eng::kRight)),
       box({0, 0, 0}, {0.5f, 0.5f, 2}, turn(45, eng::kForward)), true, -0.01f, {0, 1, 0}, 1},
      {"boxes apart", box({0, 3, 0}, {1, 1, 1}), box({0, 0, 0}, {1, 1, 1}), false, 0, {}, 0},
      {"box on a plane", box({0, 0.45f, 0}, {0.5f, 0.5f, 0.5f}, turn(30, eng::kUp)), plane({0, 1, 0}, 0), true, -0.05f,
       {0, 1, 0}, 4},
      {"box corner into a plane", box({0, 0.5f * std::sqrt(3.0f) - 0.02f, 0}, {0.5f, 0.5f, 0.5f},
                                      glm::rotation(glm::normalize(Vec3{1, 1, 1}), Vec3{0, -1, 0})),
       plane({0, 1, 0}, 0), true, -0.02f, {0, 1, 0}, 1},
      {"planes never touch", plane({0, 1, 0}, 0), plane({0, 1, 0}, 1), false, 0, {}, 0},
  };
  for (const ContactCase& c : cases) {
    // Each pair is also passed in reverse order. Depth and number of points must stay the same,
    // which exercises the argument order as well as the geometry.
    for (const bool swapped : {false, true}) {
      const std::string what = c.name + (swapped ? " (swapped)" : "");
      // A fresh manifold for each call, so no points carry over from the previous case.
      eng::ContactManifold m;
      const bool touch = swapped ? eng::generateContacts(c.b, c.a, eng::PhysicsWorld::kContactOffset, m)
                                 : eng::generateContacts(c.a, c.b, eng::PhysicsWorld::kContactOffset, m);
      // A wrong answer here ends the test, since comparing the manifold against the expected
      // contact would then mean nothing.
      ASSERT_EQ(touch, c.touch) << what;
      if (!touch) {
        // A miss must also leave the manifold empty, for callers that look at the count.
        EXPECT_EQ(m.count, 0) << what;
        continue;
      }
      EXPECT_NEAR(m.minSeparation(), c.separation, 2e-4f) << what;
      // The normal points from the second shape towards the first, so swapping the arguments flips
      // its sign.
      expectNear(m.normal, swapped ? -c.normal : c.normal, 2e-4f, what);
      EXPECT_EQ(m.count, c.points) << what;
    }
  }
}

// One ray against one shape. The expected distance and normal are read for hits and ignored for
// misses.
struct RayCase {
  std::string name;
  WorldShape shape;
  Vec3 origin, direction;
  float maxDistance;
  bool hit;
  float distance;
  Vec3 normal;
};

TEST(RayQueries, EveryShapeFromOutsideAndInside) {
  // Surfaces count from outside only: rays starting inside a sphere or box, or coming from below a
  // plane, are misses. The turned box has its side edges sqrt(2) from the centre, and at z = 0.3
  // its surface lies 0.3 further in, so the ray from x = -5 travels 5 - (sqrt(2) - 0.3) = 3.886.
  // The sphere out of reach would be hit at 4, just past the limit of 3.9, and the capsule passed
  // by ends at 2.5, below the ray at 2.6.
  const std::vector<RayCase> cases = {
      {"sphere", sphere({0, 0, 0}, 1), {0, 0, -5}, {0, 0, 1}, 100, true, 4, {0, 0, -1}},
      {"sphere behind the origin", sphere({0, 0, 0}, 1), {0, 0, 5}, {0, 0, 1}, 100, false, 0, {}},
      {"from inside a sphere", sphere({0, 0, 0}, 1), {0, 0, 0.5f}, {0, 0, 1}, 100, false, 0, {}},
      {"sphere out of reach", sphere({0, 0, 0}, 1), {0, 0, -5}, {0, 0, 1}, 3.9f, false, 0, {}},
      {"box face", box({0, 0, 10}, {2, 2, 0.05f}), {0, 0, 0}, {0, 0, 1}, 100, true, 9.95f, {0, 0, -1}},
      {"turned box", box({0, 0, 0}, {1, 1, 1}, turn(45, eng::kUp)), {-5, 0, 0.3f}, {1, 0, 0}, 100, true,
       5.3f - std::sqrt(2.0f), {-std::sqrt(0.5f), 0, std::sqrt(0.5f)}},
      {"box missed", box({0, 0, 10}, {2, 2, 0.05f}), {0, 3, 0}, {0, 0, 1}, 100, false, 0, {}},
      {"from inside a box", box({0, 0, 0}, {1, 1, 1}), {0, 0, 0}, {1, 0, 0}, 100, false, 0, {}},
      {"capsule side", capsule({0, 0, 0}, {0, 2, 0}, 0.5f), {-5, 1, 0}, {1, 0, 0}, 100, true, 4.5f, {-1, 0, 0}},
      {"capsule end", capsule({0, 0, 0}, {0, 2, 0}, 0.5f), {0, 10, 0}, {0, -1, 0}, 100, true, 7.5f, {0, 1, 0}},
      {"capsule passed by", capsule({0, 0, 0}, {0, 2, 0}, 0.5f), {-5, 2.6f, 0}, {1, 0, 0}, 100, false, 0, {}},
      {"plane from above", plane({0, 1, 0}, 0), {0, 3, 0}, {0, -1, 0}, 100, true, 3, {0, 1, 0}},
      {"plane at a slant", plane({0, 1, 0}, 0), {0, 3, 0}, glm::normalize(Vec3{1, -1, 0}), 100, true, 3 * std::sqrt(2.0f),
       {0, 1, 0}},
      {"plane from below", plane({0, 1, 0}, 0), {0, -3, 0}, {0, 1, 0}, 100, false, 0, {}},
      {"parallel to a plane", plane({0, 1, 0}, 0), {0, 3, 0}, {1, 0, 0}, 100, false, 0, {}},
  };
  for (const RayCase& c : cases) {
    // Neither starting value can match an expected hit, so a query that returns true without
    // filling in its results still fails.
    float distance = -1.0f;
    Vec3 normal{0.0f};
    // The directions in the table all have unit length, so the distance along the ray is in the
    // same units as the shapes.
    const bool hit = eng::raycastShape(c.shape, c.origin, c.direction, c.maxDistance, distance, normal);
    ASSERT_EQ(hit, c.hit) << c.name;
    if (!hit) continue;
    EXPECT_NEAR(distance, c.distance, 1e-4f) << c.name;
    expectNear(normal, c.normal, 1e-4f, c.name);
  }
}

}  // namespace
