/*
 * Checks how fractions of a screen or viewport turn into pixel rectangles, first through the
 * static layout functions and then through a picture component. The component takes its anchor
 * from its object's position, and its area from the whole screen or from a camera's viewport once
 * one is assigned. The screen size is shared static state, so the tests that depend on it set it
 * first.
 */
#include <gtest/gtest.h>

#include "engine/backends/headless/Harness.h"
#include "engine/base/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenLayout.h"
#include "engine/render/ScreenPicture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace {

using eng::Rect;
using eng::ScreenLayout;
using eng::Vec2;

// Compares the four fields separately, so a failure shows which one is off.
void expectRect(const Rect& r, float x, float y, float w, float h) {
  EXPECT_FLOAT_EQ(r.x, x);
  EXPECT_FLOAT_EQ(r.y, y);
  EXPECT_FLOAT_EQ(r.width, w);
  EXPECT_FLOAT_EQ(r.height, h);
}

TEST(ScreenLayout, DesignScaleIsScreenOverEightHundredByFourEighty) {
  EXPECT_EQ(ScreenLayout::designScale(800, 480), Vec2(1.0f, 1.0f));
  EXPECT_EQ(ScreenLayout::designScale(1600, 720), Vec2(2.0f, 1.5f));
  // The overload without arguments reads the current screen size: 1200 / 800 = 1.5 and 960 / 480 =
  // 2.
  eng::Screen::setSize(1200, 960);
  EXPECT_EQ(ScreenLayout::designScale(), Vec2(1.5f, 2.0f));
}

// Size is scale times area plus the pixel size; the corner is the anchor minus half the scaled
// part, plus the pixel offset. In the second case the width is 0.1 * 800 + 10 = 90 and x is 400 -
// 40 + 0 = 360. The third gives y = 480 - 2.4 - 60 = 417.6.
TEST(ScreenLayout, PictureRectangleInTheScreenAndInAViewport) {
  const Rect screen{0, 0, 800, 480};
  // Anchor in fractions plus the pixel rectangle.
  expectRect(ScreenLayout::pictureRect({0.5f, 0.5f}, {0, 0}, {-50, -20, 100, 40}, screen), 350, 220, 100, 40);
  // Scale adds a fraction of the screen, centred on the anchor.
  expectRect(ScreenLayout::pictureRect({0.5f, 0.5f}, {0.1f, 0.5f}, {0, 0, 10, 10}, screen), 360, 120, 90, 250);
  // The pressed-button default: 1 % of the screen more in each direction.
  expectRect(ScreenLayout::pictureRect({0.0f, 1.0f}, {0.01f, 0.01f}, {10, -60, 100, 50}, screen), 6, 417.6f, 108, 54.8f);
  // In the right half of the screen (a camera's viewport) the anchor maps into it.
  const Rect right{400, 0, 400, 480};
  // x is 400 + 0.5 * 400 = 600 and y is 0.25 * 480 = 120.
  expectRect(ScreenLayout::pictureRect({0.5f, 0.25f}, {0, 0}, {0, 0, 20, 20}, right), 600, 120, 20, 20);
  // The scale is a fraction of the viewport's width, 0.5 * 400 = 200. Centred on the anchor at 400
  // it starts at 300, outside the viewport, and is not clamped.
  expectRect(ScreenLayout::pictureRect({0.0f, 0.0f}, {0.5f, 0}, {0, 0, 0, 20}, right), 300, 0, 200, 20);
}

TEST(ScreenLayout, MirroredRectanglesNormaliseAndHitTestWithEdges) {
  // Negative sizes extend left and down from (100, 50), so the covered span is x 60 to 100 and y
  // 40 to 50. Both extreme corners count as inside.
  const Rect mirrored{100, 50, -40, -10};
  expectRect(mirrored.normalized(), 60, 40, 40, 10);
  EXPECT_TRUE(mirrored.contains({60, 40}));
  EXPECT_TRUE(mirrored.contains({100, 50}));
  EXPECT_FALSE(mirrored.contains({100.5f, 50}));
  expectRect(ScreenLayout::viewportPixels({0.25f, 0.5f, 0.5f, 0.5f}, 800, 480), 200, 240, 400, 240);
}

TEST(ScreenPicture, UsesItsObjectPoseAndItsCameraViewport) {
  eng::Screen::setSize(800, 480);
  eng::Harness h;
  h.loadScene(0, [](eng::Scene&) {});
  eng::Object* o = h.scene().createObject("Pic");
  o->transform().setPosition({0.25f, 0.75f, 3.0f});
  // Zero x and y scale adds no fraction of the screen, leaving the size to pixelInset: x = 0.25 *
  // 800 - 16 = 184, y = 0.75 * 480 - 8 = 352.
  o->transform().setLocalScale({0.0f, 0.0f, 1.0f});
  auto* pic = o->addComponent<eng::ScreenPicture>();
  pic->pixelInset = {-16, -8, 32, 16};
  expectRect(pic->screenRect(), 184, 352, 32, 16);
  EXPECT_FLOAT_EQ(pic->depth(), 3.0f);
  // Neutral tint draws the texture as it is.
  EXPECT_EQ(pic->effectiveTint(), eng::Vec4(1.0f));

  auto* cam = h.scene().createObject("Cam")->addComponent<eng::Camera>();
  cam->viewport = {0.5f, 0.5f, 0.5f, 0.5f};
  pic->renderCamera = cam;
  // The same anchor now falls in the upper right quarter, which starts at (400, 240) and measures
  // 400 by 240: 0.25 * 400 = 100 and 0.75 * 240 = 180.
  expectRect(pic->screenRect(), 400 + 100 - 16, 240 + 180 - 8, 32, 16);
}

}  // namespace
