#pragma once
// The game's named collision layers and the match's collision matrix.
#include <array>
#include <string_view>

namespace eng {
class PhysicsWorld;
}

namespace content {

inline constexpr std::array<std::string_view, 15> kGameLayerNames{
    "Boundry",   "Ball",  "Ground",           "Player", "Goal", "Posts", "Coin", "Curtain", "List_Logo", "UI_Player",
    "List_Statistics_Data", "List_Statistics_Match", "Phone", "SelectTeamDialog", "Player_OutSide"};

// Registers the game's layers in the engine's layer table (numbers are stable: the same
// order every run).
void defineGameLayers();

// Defines the layers, then turns every pair off except the ones the match needs:
// ball against ground, posts and walls; the ball through the goal's trigger; players
// against players (contacts, push-apart and triggers); players against players standing
// outside the field for triggers only.
void applyMatchCollisionMatrix(eng::PhysicsWorld& world);

}  // namespace content
