/*
 * Runs a FlashLight with five sprites for 20 simulated seconds and records which are lit in each
 * frame. The timing, overlap and variety of the flashes are then checked from that record.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/backends/headless/Harness.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/presentation/FlashLight.h"

namespace {

TEST(FlashLight, OneFlashAtATimeBrieflyEveryThirdToTwoThirdsOfASecond) {
  eng::Harness h;
  std::vector<eng::MeshRenderer*> sprites;
  h.loadScene(1, [&](eng::Scene& s) {
    auto* flashes = s.createObject("Flashes")->addComponent<game::FlashLight>();
    for (int i = 0; i < 5; ++i) {
      sprites.push_back(s.createObject("Flash")->addComponent<eng::MeshRenderer>(std::make_shared<eng::Mesh>(), nullptr));
      flashes->flashlights.push_back(sprites.back());
    }
  });
  constexpr double kFrame = 1.0 / 60.0;
  std::vector<double> starts;
  bool wasLit = false;
  int litFrames = 0, longestLit = 0, run = 0;
  std::vector<bool> used(sprites.size(), false);
  // 1200 frames are enough for the count below: even at the longest accepted gap, about 0.633 s,
  // some 31 flashes fit.
  for (int frame = 0; frame < 60 * 20; ++frame) {
    h.step();
    int lit = 0;
    for (std::size_t i = 0; i < sprites.size(); ++i)
      if (sprites[i]->enabled()) {
        ++lit;
        used[i] = true;
      }
    ASSERT_LE(lit, 1);
    // A start is counted only when a dark frame comes before it, so a flash lasting several frames
    // counts once.
    if (lit && !wasLit) starts.push_back(frame * kFrame);
    run = lit ? run + 1 : 0;
    longestLit = std::max(longestLit, run);
    litFrames += lit;
    wasLit = lit > 0;
  }
  ASSERT_GE(starts.size(), 30u);
  for (std::size_t i = 1; i < starts.size(); ++i) {
    EXPECT_GE(starts[i] - starts[i - 1], 0.3 - 1e-6);
    // Flashes can change only on frame boundaries, hence two frames of slack on the upper limit.
    EXPECT_LE(starts[i] - starts[i - 1], 0.6 + 2.0 * kFrame);
  }
  // 0.01 to 0.05 s: never more than four frames.
  EXPECT_LE(longestLit, 4);
  EXPECT_GT(litFrames, static_cast<int>(starts.size()));  // not all as short as one frame
  for (bool u : used) EXPECT_TRUE(u);
}

}  // namespace
