/*
 * Decides which layers touch during a match, by clearing the world's collision matrix and then
 * switching on the few pairs that matter. The layers are defined first, since the pairs are found
 * by layer name.
 */
#include "content/physics/MatchCollisionMatrix.h"

#include <string_view>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Layers.h"
#include "game/core/LayerGetter.h"

namespace content {

void defineGameLayers() { game::LayerGetter::init(); }

void applyMatchCollisionMatrix(eng::PhysicsWorld& world) {
  defineGameLayers();
  using eng::LayerInteraction;
  const auto layer = [](std::string_view name) { return eng::Layers::nameToLayer(name); };
  const int ball = layer("Ball"), ground = layer("Ground"), posts = layer("Posts"), goal = layer("Goal");
  const int boundry = layer("Boundry"), player = layer("Player"), outside = layer("Player_OutSide");

  eng::CollisionMatrix& m = world.collisionMatrix();
  // Starting from all off means a second call on the same world gives the same matrix, and a layer
  // added later touches nothing until a pair is set here.
  m.setAll(LayerInteraction::Off);
  m.set(ball, ground, LayerInteraction::Collide);
  m.set(ball, posts, LayerInteraction::Collide);
  m.set(ball, boundry, LayerInteraction::Collide);
  m.set(ball, goal, LayerInteraction::TriggerOnly);
  m.set(player, player, LayerInteraction::Collide);
  // The user's near-miss trigger must still see an attacker who stands outside.
  m.set(player, outside, LayerInteraction::TriggerOnly);
}

}  // namespace content
