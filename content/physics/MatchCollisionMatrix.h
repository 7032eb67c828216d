#pragma once
// The game's named collision layers and the match's collision matrix.
namespace eng {
class PhysicsWorld;
}

namespace content {

// Registers the game's layers (LayerGetter's names) in the engine's layer table; numbers
// are stable: the same order every run.
void defineGameLayers();

// Defines the layers, then turns every pair off except the ones the match needs:
// ball against ground, posts and walls; the ball through the goal's trigger; players
// against players (contacts, push-apart and triggers); players against players standing
// outside the field for triggers only.
void applyMatchCollisionMatrix(eng::PhysicsWorld& world);

}  // namespace content
