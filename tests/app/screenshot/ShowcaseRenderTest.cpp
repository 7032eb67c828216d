#include <gtest/gtest.h>

#include <algorithm>

#include "content/showcase/Showcase.h"
#include "content/teams/TeamData.h"
#include "engine/base/ProcessMemory.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "tests/support/OffscreenRender.h"

namespace {

using eng::testing::OffscreenRender;
using eng::testing::Rgb;

// Rebuilds a mesh every frame, as route lines and trails do: many layers over one patch of
// ground, so drawing a frame takes the rasteriser longer than preparing the next one.
struct Rippling : eng::Component {
  std::shared_ptr<eng::Mesh> mesh;
  int frame = 0;
  void onUpdate(float) override {
    mesh->clear();
    eng::MeshBuilder b(*mesh);
    const float lift = 0.01f * static_cast<float>(++frame % 10);
    for (int i = 0; i < 1000; ++i) {
      const float x = static_cast<float>(i % 30) * 0.5f, z = static_cast<float>(i / 30) * 0.5f;
      b.groundRect(x, z, x + 4.0f, z + 4.0f, lift);
    }
    b.finish();
  }
};

// A long offscreen run holds its memory: each frame waits for the one before, as behind a
// swap on a screen, and meshes that did not change are not sent again.
TEST_F(OffscreenRender, LongRunsKeepTheirMemory) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer keeps freed memory in quarantine on purpose";
#endif
  content::registerShowcaseScenes(engine->scenes());
  ASSERT_TRUE(engine->loadSceneNow(content::kShowcaseScene));
  eng::Object* ground = engine->scenes().activeScene().createObject("Ripples");
  ground->transform().setPosition({-10.0f, 0.05f, -30.0f});
  auto* ripples = ground->addComponent<Rippling>();
  ripples->mesh = std::make_shared<eng::Mesh>();
  ground->addComponent<eng::MeshRenderer>(ripples->mesh, eng::Material::make({1, 1, 1, 1}, eng::ShaderKind::Unlit));
  engine->run(30);
  const std::size_t warm = eng::residentBytes();
  if (warm == 0) GTEST_SKIP() << "the resident size cannot be read here";
  engine->run(150);
  const std::size_t after = eng::residentBytes();
  constexpr std::size_t kSlack = 8u << 20;
  EXPECT_LT(after, warm + kSlack) << "resident " << (warm >> 20) << " MB after warming up, " << (after >> 20)
                                  << " MB 150 frames later";
}

TEST_F(OffscreenRender, ShowcaseShowsTurfLinesAndBothKits) {
  content::registerShowcaseScenes(engine->scenes());
  ASSERT_TRUE(engine->loadSceneNow(content::kShowcaseScene));
  render(10);

  // The lower half is the field: mostly green turf.
  int green = 0, total = 0;
  for (int row = 240; row < 480; row += 2)
    for (int x = 0; x < 800; x += 2) {
      const Rgb c = at(x, row);
      green += c.g > c.r + 25 && c.g > c.b + 25;
      ++total;
    }
  EXPECT_GT(green, total / 2) << "turf should dominate the lower half: " << green << " of " << total;

  // Painted yard lines: long horizontal runs of white on the field (players are narrow).
  int lineRows = 0;
  for (int row = 200; row < 480; ++row) {
    int run = 0, best = 0;
    for (int x = 0; x < 800; ++x) {
      const Rgb c = at(x, row);
      run = (c.r > 175 && c.g > 175 && c.b > 165) ? run + 1 : 0;
      best = std::max(best, run);
    }
    lineRows += best >= 120;
  }
  EXPECT_GE(lineRows, 2) << "white yard lines across the field: " << lineRows << " rows";

  // Kits: the blue side's and the red side's jersey colours on the players.
  const auto blue = content::teamInfo(content::showcase::kBlueTeam).primary;
  const auto red = content::teamInfo(content::showcase::kRedTeam).primary;
  int bluePixels = 0, redPixels = 0;
  for (int row = 210; row < 480; ++row)
    for (int x = 0; x < 800; ++x) {
      const Rgb c = at(x, row);
      // Lit surfaces keep the hue; compare channel order and spread rather than exact values.
      bluePixels += c.b > 110 && c.b > c.r + 70 && c.b > c.g + 40 && (blue.b > blue.r);
      redPixels += c.r > 110 && c.r > c.g + 70 && c.r > c.b + 60 && (red.r > red.b);
    }
  EXPECT_GT(bluePixels, 1500) << "blue jerseys: " << bluePixels;
  EXPECT_GT(redPixels, 200) << "red jerseys: " << redPixels;
}

}  // namespace
