/*
 * Checks how local and world poses, parent links and path lookups of scene objects agree. Each
 * test creates a few objects in a headless scene, sets poses and reads them back at once, without
 * stepping a frame. Expected values are worked out by hand from right-angle turns and simple
 * offsets.
 */
#include <gtest/gtest.h>

#include "engine/backends/headless/Harness.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace {

// Bounds the distance between the points, so the tolerance covers the whole vector and not each
// axis apart.
void expectNear(const eng::Vec3& a, const eng::Vec3& b) {
  EXPECT_NEAR(glm::distance(a, b), 0.0f, 1e-4f) << a.x << "," << a.y << "," << a.z << " vs " << b.x << "," << b.y << ","
                                                << b.z;
}

TEST(Transform, WorldPoseComposesThroughTheHierarchy) {
  eng::Harness h;
  eng::Object* parent = h.scene().createObject("parent");
  eng::Object* child = h.scene().createObject("child", parent);
  parent->transform().setPosition({10, 0, 0});
  parent->transform().setEulerAngles({0, 90, 0});
  child->transform().setLocalPosition({0, 0, 2});
  // A 90 degree yaw turns local +z into world +x, so the offset (0, 0, 2) becomes (2, 0, 0), added
  // to the parent's 10.
  expectNear(child->transform().position(), {12, 0, 0});
  expectNear(child->transform().forward(), {1, 0, 0});
  expectNear(child->transform().right(), {0, 0, -1});
  // Moving the parent moves the cached child pose too.
  parent->transform().setPosition({0, 1, 0});
  expectNear(child->transform().position(), {2, 1, 0});
  // Undoes the pose in reverse order: minus (0, 1, 0) leaves (2, 0, 0), which turns back to (0, 0,
  // 2).
  expectNear(parent->transform().inverseTransformPoint({2, 1, 0}), {0, 0, 2});
}

TEST(Transform, ReParentingKeepsTheWorldPoseWhenAsked) {
  eng::Harness h;
  eng::Object* a = h.scene().createObject("a");
  eng::Object* b = h.scene().createObject("b");
  eng::Object* o = h.scene().createObject("o");
  a->transform().setPose({5, 0, 5}, eng::fromEuler(0, 45, 0));
  a->transform().setLocalScale({2, 2, 2});
  o->transform().setPose({1, 2, 3}, eng::fromEuler(0, 10, 0));
  o->transform().setParent(&a->transform(), true);
  expectNear(o->transform().position(), {1, 2, 3});
  EXPECT_NEAR(o->transform().eulerAngles().y, 10.0f, 1e-3f);
  // The parent is scaled by 2, so keeping a world scale of 1 means a local scale of 0.5.
  expectNear(o->transform().lossyScale(), {1, 1, 1});
  o->transform().setParent(&b->transform(), false);
  // b was never moved, so local and world positions under it must coincide.
  expectNear(o->transform().position(), o->transform().localPosition());
  // No cycles.
  b->transform().setParent(&o->transform());
  // The request is refused as a whole: b gets no parent and o keeps the one it had.
  EXPECT_EQ(b->transform().parent(), nullptr);
  EXPECT_EQ(o->transform().parent(), &b->transform());
}

TEST(Transform, LookAtAndFindByPath) {
  eng::Harness h;
  eng::Object* root = h.scene().createObject("root");
  eng::Object* arm = h.scene().createObject("arm", root);
  eng::Object* hand = h.scene().createObject("hand", arm);
  EXPECT_EQ(root->findChild("arm/hand"), hand);
  EXPECT_EQ(root->findDeep("hand"), hand);
  // findChild follows a path from the direct children, so a bare grandchild name fails where
  // findDeep succeeds.
  EXPECT_EQ(root->findChild("hand"), nullptr);
  EXPECT_EQ(h.scene().find("root/arm/hand"), hand);
  root->transform().setPosition({0, 0, 0});
  root->transform().lookAt({-3, 0, 0});
  expectNear(root->transform().forward(), {-1, 0, 0});
  expectNear(root->transform().up(), {0, 1, 0});
}

}  // namespace
