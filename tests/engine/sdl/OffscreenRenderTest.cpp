/*
 * Renders small scenes offscreen and checks single pixels of the 800 x 480 result. Each test
 * registers a scene whose builder sets up cameras, meshes, pictures or text, loads it at once,
 * draws frames and then samples colours. Sampled rows count from the top, while picture insets and
 * text bounds count from the bottom left, so the tests convert between the two. Surfaces are unlit
 * or flat, which lets the expected colours be computed exactly, within a small tolerance.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "engine/base/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScreenPicture.h"
#include "engine/render/ScreenText.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "tests/support/OffscreenRender.h"

namespace {

using eng::testing::near;
using eng::testing::OffscreenRender;
using eng::testing::Rgb;

// Each call returns a new mesh. The builder works on it by reference and is finished before the
// mesh is handed out.
std::shared_ptr<eng::Mesh> box() {
  auto m = std::make_shared<eng::Mesh>();
  eng::MeshBuilder b(*m);
  b.box({0, 0, 0}, {1, 1, 1});
  b.finish();
  return m;
}

TEST_F(OffscreenRender, CamerasInDepthOrderWithMasksThenPicturesWithTint) {
  engine->scenes().registerScene(0, "Test", [](eng::Scene& s) {
    // The higher depth draws later, over the right half.
    auto* right = s.createObject("Right")->addComponent<eng::Camera>();
    // This camera is created before the main one, so drawing in creation order would let the main
    // camera's blue cover it. The depth has to decide.
    right->depth = 1.0f;
    // Fractions of the screen: left edge, bottom edge, width, height. Here that is x from 400 to
    // 800 over the full height.
    right->viewport = {0.5f, 0.0f, 0.5f, 1.0f};
    right->clearMode = eng::ClearMode::SolidColour;
    right->backgroundColour = {1, 0, 0, 1};
    auto* main = s.createObject("Main")->addComponent<eng::Camera>();
    main->clearMode = eng::ClearMode::SolidColour;
    main->backgroundColour = {0, 0, 1, 1};
    // One bit per layer: clearing bit 9 leaves out the hidden box below, which is put on layer 9.
    main->cullingMask = ~(1u << 9);

    // Unlit green box in front of the main camera; a hidden-layer box in front of it.
    eng::Object* seen = s.createObject("Seen");
    seen->transform().setPosition({-1.5f, 0, 5});
    auto* r = seen->addComponent<eng::MeshRenderer>(box(), eng::Material::make({0, 1, 0, 1}, eng::ShaderKind::Unlit));
    (void)r;
    eng::Object* hidden = s.createObject("Hidden");
    hidden->setLayer(9);
    hidden->transform().setPosition({-1.5f, 0, 3});
    hidden->addComponent<eng::MeshRenderer>(box(), eng::Material::make({1, 1, 0, 1}, eng::ShaderKind::Unlit));
    hidden->transform().setLocalScale({0.5f, 0.5f, 0.5f});

    // Pictures bottom left: neutral tint, then half tint (which also halves alpha).
    auto tex = eng::Texture::solid({0.8f, 0.4f, 0.0f, 1.0f});
    for (int i = 0; i < 2; ++i) {
      eng::Object* o = s.createObject("Pic" + std::to_string(i));
      // With no scale in x and y the picture's size comes from its pixel inset alone.
      o->transform().setLocalScale({0, 0, 1});
      auto* p = o->addComponent<eng::ScreenPicture>();
      p->texture = tex;
      // The pictures cover x 10 to 60 and 110 to 160, both 10 to 60 pixels above the bottom edge,
      // so the samples at 35 and 135 fall in their middles.
      p->pixelInset = {10.0f + 100.0f * static_cast<float>(i), 10.0f, 50.0f, 50.0f};
      p->colour = i == 0 ? eng::Vec4(0.5f) : eng::Vec4(0.25f);
    }
  });
  ASSERT_TRUE(engine->loadSceneNow(0));
  render(2);
  EXPECT_TRUE(near(at(150, 100), 0, 0, 255, 2)) << "main camera's clear colour";
  EXPECT_TRUE(near(at(650, 100), 255, 0, 0, 2)) << "the later camera over the right half";
  // The box at x = -1.5, 5 m ahead: left of centre on the main camera.
  const Rgb boxPixel = at(400 - static_cast<int>(1.5f / (5.0f * 0.57735f * (800.0f / 480.0f)) * 400.0f), 240);
  EXPECT_TRUE(near(boxPixel, 0, 255, 0, 2)) << "layer 0 drawn, layer 9 culled: " << boxPixel.r << "," << boxPixel.g << "," << boxPixel.b;
  // Tints count double, so 0.5 is neutral: 0.8 and 0.4 of 255 give 204 and 102.
  EXPECT_TRUE(near(at(35, 480 - 35), 204, 102, 0, 3)) << "tint 0.5 draws the texture unchanged";
  // Half brightness gives (0.4, 0.2, 0) at alpha 0.5; mixed evenly with blue that is (0.2, 0.1,
  // 0.5), or 51, 26 and 128 after rounding.
  EXPECT_TRUE(near(at(135, 480 - 35), 51, 26, 128, 3)) << "tint 0.25: half as bright and half transparent over blue";
}

TEST_F(OffscreenRender, RenderTexturesShowUprightInPicturesAndScreenshotsArePng) {
  // Shared by the camera that draws into it and the picture that shows it.
  auto target = std::make_shared<eng::RenderTexture>(64, 64, "mirror");
  engine->scenes().registerScene(0, "Test", [target](eng::Scene& s) {
    auto* main = s.createObject("Main")->addComponent<eng::Camera>();
    main->clearMode = eng::ClearMode::SolidColour;
    main->backgroundColour = {0, 0, 0, 1};
    // Drawn first into the texture: green, with a red box in the upper half of its view.
    auto* rt = s.createObject("ToTexture")->addComponent<eng::Camera>();
    rt->depth = -1.0f;
    rt->targetTexture = target;
    rt->clearMode = eng::ClearMode::SolidColour;
    rt->backgroundColour = {0, 1, 0, 1};
    // At 90 degrees the view reaches as far up as it is deep: 3 units at the box's distance of 3.
    // The box at height 1.5 thus sits in the upper half.
    rt->fieldOfView = 90.0f;
    // Far off to the side, so the main camera at the origin does not see the red box and its own
    // background stays black.
    rt->object().transform().setPosition({100, 0, 0});
    eng::Object* box = s.createObject("Box");
    box->transform().setPosition({100, 1.5f, 3});
    box->transform().setLocalScale({6, 2, 0.1f});
    // The local variable hides the helper function of the same name, hence the leading colons.
    box->addComponent<eng::MeshRenderer>(::box(), eng::Material::make({1, 0, 0, 1}, eng::ShaderKind::Unlit));
    // The texture on screen, 200 x 200 pixels at the bottom left.
    eng::Object* o = s.createObject("Pic");
    o->transform().setLocalScale({0, 0, 1});
    auto* p = o->addComponent<eng::ScreenPicture>();
    p->texture = target;
    p->pixelInset = {0, 0, 200, 200};
  });
  ASSERT_TRUE(engine->loadSceneNow(0));
  const std::string path = ::testing::TempDir() + "render_texture_test.png";
  engine->run(1);
  // The request has to come before the frame that carries it out.
  backend->requestCapture(path);
  engine->frame();
  ASSERT_TRUE(backend->captureWritten());
  // Picture rows: the top of the 200-pixel square is row 280 of the screen.
  EXPECT_TRUE(near(at(100, 300), 255, 0, 0, 2)) << "the box, in the upper half";
  // Row 460 is 20 pixels above the picture's bottom edge, as row 300 is 20 below its top. An
  // upside-down texture would swap the two colours.
  EXPECT_TRUE(near(at(100, 460), 0, 255, 0, 2)) << "the texture's clear colour below it";
  EXPECT_TRUE(near(at(500, 200), 0, 0, 0, 2)) << "the screen camera's own clear colour";

  std::ifstream png(path, std::ios::binary);
  // Zeroed, so a file shorter than eight bytes fails the comparison instead of matching leftovers.
  char sig[8] = {};
  png.read(sig, 8);
  EXPECT_EQ(std::string(sig, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  std::remove(path.c_str());
}

TEST_F(OffscreenRender, ScreenTextDrawsItsGlyphsInsideItsBlockInItsColour) {
  if (!eng::FontFace::defaultFace()) GTEST_SKIP() << "the DejaVu fonts (fonts-dejavu-core) are not installed";
  engine->scenes().registerScene(0, "Test", [](eng::Scene& s) {
    auto* cam = s.createObject("Main")->addComponent<eng::Camera>();
    cam->clearMode = eng::ClearMode::SolidColour;
    cam->backgroundColour = {0, 0, 0, 1};
    eng::Object* o = s.createObject("Score");
    // The middle of the screen as fractions; with the centred anchor the text spreads evenly
    // around it.
    o->transform().setPosition({0.5f, 0.5f, 0.0f});
    auto* t = o->addComponent<eng::ScreenText>();
    t->text = "88";
    t->fontSize = 60;
    t->anchor = eng::TextAnchor::MiddleCenter;
    t->colour = {1.0f, 0.85f, 0.0f, 1.0f};
  });
  ASSERT_TRUE(engine->loadSceneNow(0));
  render(2);
  const eng::TextBlock block = engine->scenes().activeScene().find("Score")->getComponent<eng::ScreenText>()->layout();
  int inside = 0, outside = 0;
  for (int row = 0; row < 480; ++row)
    for (int x = 0; x < 800; ++x) {
      const Rgb c = at(x, row);
      // Skips the black background and the fainter half of the blended edges, where a hue is too
      // weak to judge.
      if (c.r < 128) continue;
      // Edges are blended over black, so compare the hue: green at 0.85 of red, no blue.
      EXPECT_NEAR(c.g, 0.85 * c.r, 25.0) << "ink in the text colour at " << x << "," << row;
      EXPECT_LT(c.b, 30) << x << "," << row;
      // The pixel's centre, flipped to count from the bottom: row 0 becomes 479.5 and row 479
      // becomes 0.5. The block's bounds use that origin.
      const eng::Vec2 p{static_cast<float>(x) + 0.5f, 480.0f - static_cast<float>(row) - 0.5f};
      (block.bounds.contains(p) ? inside : outside)++;
    }
  EXPECT_GT(inside, 300) << "two digits at 60 pixels";
  EXPECT_EQ(outside, 0);
}

}  // namespace
