#include <gtest/gtest.h>

#include "engine/backends/headless/Harness.h"
#include "engine/base/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace {

using eng::Vec3;

class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Screen::setSize(800, 480);
    h.loadScene(0, [](eng::Scene&) {});
    obj = h.scene().createObject("Cam");
    cam = obj->addComponent<eng::Camera>();
    cam->fieldOfView = 90.0f;  // tan(45°) = 1 keeps the hand arithmetic short
    cam->nearClip = 0.5f;
    cam->farClip = 100.0f;
  }
  eng::Harness h;
  eng::Object* obj = nullptr;
  eng::Camera* cam = nullptr;
};

TEST_F(CameraTest, WorldToScreenMatchesHandComputedPoints) {
  // Aspect 800 / 480 = 5/3: at depth 10 the view spans x in ±50/3 and y in ±10.
  struct Case {
    Vec3 world;
    Vec3 screen;
  };
  const Case cases[] = {
      {{0, 0, 10}, {400, 240, 10}},
      {{10, 0, 10}, {400 + 0.6f * 400, 240, 10}},   // ndc x = 10 / (50/3)
      {{0, 5, 10}, {400, 240 + 0.5f * 240, 10}},    // ndc y = 5 / 10
      {{-5, -2.5f, 5}, {400 - 0.6f * 400, 240 - 0.5f * 240, 5}},
      // Behind the camera the point comes out mirrored, with a negative distance.
      {{2, 0, -10}, {400 - 0.12f * 400, 240, -10}},
  };
  for (const Case& c : cases) {
    const Vec3 s = cam->worldToScreenPoint(c.world);
    EXPECT_NEAR(s.x, c.screen.x, 1e-3f) << c.world.x << "," << c.world.y << "," << c.world.z;
    EXPECT_NEAR(s.y, c.screen.y, 1e-3f);
    EXPECT_NEAR(s.z, c.screen.z, 1e-4f);
  }
}

TEST_F(CameraTest, ViewportAndPoseMoveTheProjection) {
  // Right half of the screen: aspect 400 / 480, so at depth 10 x spans ±25/3.
  cam->viewport = {0.5f, 0.0f, 0.5f, 1.0f};
  EXPECT_FLOAT_EQ(cam->pixelRect().x, 400.0f);
  EXPECT_FLOAT_EQ(cam->pixelRect().width, 400.0f);
  Vec3 s = cam->worldToScreenPoint({0, 0, 10});
  EXPECT_NEAR(s.x, 600.0f, 1e-3f);
  s = cam->worldToScreenPoint({25.0f / 3.0f, 0, 10});
  EXPECT_NEAR(s.x, 800.0f, 1e-3f);

  // Turned to face +x from (1, 2, 3): a point 4 m ahead lands in the centre.
  cam->viewport = {0, 0, 1, 1};
  obj->transform().setPosition({1, 2, 3});
  obj->transform().setEulerAngles({0, 90, 0});
  s = cam->worldToScreenPoint({5, 2, 3});
  EXPECT_NEAR(s.x, 400.0f, 1e-3f);
  EXPECT_NEAR(s.y, 240.0f, 1e-3f);
  EXPECT_NEAR(s.z, 4.0f, 1e-4f);
  // Its right is now -z.
  EXPECT_GT(cam->worldToScreenPoint({5, 2, 1}).x, 400.0f);
}

TEST_F(CameraTest, ScreenRayGoesBackThroughTheSamePixel) {
  obj->transform().setPosition({3, 1, -2});
  obj->transform().setEulerAngles({10, 30, 0});
  const eng::Ray ray = cam->screenPointToRay({620.0f, 100.0f});
  const Vec3 p = ray.origin + ray.direction * 20.0f;
  const Vec3 s = cam->worldToScreenPoint(p);
  EXPECT_NEAR(s.x, 620.0f, 0.01f);
  EXPECT_NEAR(s.y, 100.0f, 0.01f);
}

TEST_F(CameraTest, FrustumAgainstHandPlacedBoxes) {
  const eng::Frustum f = cam->frustum();
  EXPECT_TRUE(f.contains({0, 0, 10}));
  EXPECT_FALSE(f.contains({0, 0, 0.4f}));    // before the near plane
  EXPECT_FALSE(f.contains({0, 0, 101}));     // past the far plane
  EXPECT_TRUE(f.contains({16.6f, 0, 10}));   // just inside the right edge (50/3)
  EXPECT_FALSE(f.contains({16.8f, 0, 10}));
  EXPECT_FALSE(f.contains({0, 10.2f, 10}));  // above the top edge
  // The left plane's normal points inwards (+x, leaning forwards).
  const eng::Vec4 left = f.plane(eng::Frustum::Left);
  EXPECT_GT(left.x, 0.0f);
  EXPECT_GT(left.z, 0.0f);

  using B = eng::Bounds;
  EXPECT_TRUE(f.intersects(B::fromCenterExtents({0, 0, 10}, {1, 1, 1})));
  EXPECT_TRUE(f.intersects(B::fromCenterExtents({17.5f, 0, 10}, {1, 1, 1})));   // straddles the edge
  EXPECT_FALSE(f.intersects(B::fromCenterExtents({20.0f, 0, 10}, {1, 1, 1})));  // edge at 18.3 even at z = 11
  EXPECT_FALSE(f.intersects(B::fromCenterExtents({0, 0, -5}, {1, 1, 1})));      // behind
  EXPECT_FALSE(f.intersects(B{}));                                               // nothing drawn
}

TEST_F(CameraTest, CullingMaskSelectsLayers) {
  cam->cullingMask = (1u << 0) | (1u << 9);
  EXPECT_TRUE(cam->drawsLayer(0));
  EXPECT_TRUE(cam->drawsLayer(9));
  EXPECT_FALSE(cam->drawsLayer(8));
  EXPECT_FALSE(cam->drawsLayer(40));  // not a layer at all
}

}  // namespace
