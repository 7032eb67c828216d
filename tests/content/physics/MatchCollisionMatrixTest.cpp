/*
 * Checks the layer numbers and the collision matrix that the match scene relies on. The first test
 * defines the layers and looks them up by name; the second applies the matrix to a fresh physics
 * world and reads it back, first for the wanted pairs and then for every pair of names, so an
 * extra pair fails as surely as a missing one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/physics/MatchCollisionMatrix.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Layers.h"
#include "game/core/LayerGetter.h"

namespace {

using eng::LayerInteraction;

TEST(MatchCollisionMatrix, DefinesTheGameLayersInOrder) {
  content::defineGameLayers();
  content::defineGameLayers();  // a second time changes nothing
  // A layer's number is its place in layerNames counted from the first user layer, so reordering
  // that list renumbers the layers.
  for (std::size_t i = 0; i < game::LayerGetter::layerNames.size(); ++i)
    EXPECT_EQ(eng::Layers::nameToLayer(game::LayerGetter::layerNames[i]), eng::Layers::kFirstUserLayer + static_cast<int>(i))
        << game::LayerGetter::layerNames[i];
  EXPECT_EQ(eng::Layers::nameToLayer("Default"), 0);
}

TEST(MatchCollisionMatrix, OnlyThePairsTheMatchNeedsMeet) {
  eng::PhysicsWorld world;
  content::applyMatchCollisionMatrix(world);
  const auto& m = world.collisionMatrix();
  const auto get = [&](const char* a, const char* b) {
    return m.get(eng::Layers::nameToLayer(a), eng::Layers::nameToLayer(b));
  };
  struct Pair {
    const char *a, *b;
    LayerInteraction mode;
  };
  const std::vector<Pair> meeting = {
      {"Ball", "Ground", LayerInteraction::Collide},          {"Ball", "Posts", LayerInteraction::Collide},
      {"Ball", "Boundry", LayerInteraction::Collide},         {"Ball", "Goal", LayerInteraction::TriggerOnly},
      {"Player", "Player", LayerInteraction::Collide},        {"Player", "Player_OutSide", LayerInteraction::TriggerOnly},
  };
  // Asked in both orders, because a matrix filled on one side only would let the result depend on
  // which body comes first.
  for (const Pair& p : meeting) {
    EXPECT_EQ(get(p.a, p.b), p.mode) << p.a << " / " << p.b;
    EXPECT_EQ(get(p.b, p.a), p.mode) << p.b << " / " << p.a;
  }
  // Everything else is off, the default layer included.
  int meetingPairs = 0;
  std::vector<std::string> names{"Default"};
  for (auto n : game::LayerGetter::layerNames) names.emplace_back(n);
  // Ordered pairs are counted, so a stray pair of different layers adds two to the total and a
  // layer wrongly meeting itself adds one.
  for (const auto& a : names)
    for (const auto& b : names)
      if (get(a.c_str(), b.c_str()) != LayerInteraction::Off) ++meetingPairs;
  EXPECT_EQ(meetingPairs, 11);  // five pairs of different layers both ways round, and Player with itself
  EXPECT_EQ(get("Ball", "Player"), LayerInteraction::Off);
  EXPECT_EQ(get("Player", "Ground"), LayerInteraction::Off);
  EXPECT_EQ(get("Player_OutSide", "Player_OutSide"), LayerInteraction::Off);
}

}  // namespace
