#pragma once
// The ball: a brown prolate spheroid with white stripes near its tips and white laces,
// long axis along z. The free ball carries two trails (tail1, tail2) whose lifetime and
// width the game sets per pass; the held-ball model hangs in a player's hand.
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace eng {
class MeshRenderer;
class Object;
class Scene;
class TrailRenderer;
}  // namespace eng

namespace content {

namespace balllook {
inline constexpr float kHalfLength = 0.14f;
inline constexpr float kRadius = 0.085f;
inline constexpr float kTrailTime = 0.4f;    // a pass by the user's side, until the game says otherwise
inline constexpr float kTrailWidth = 0.05f;
}  // namespace balllook

std::shared_ptr<eng::Mesh> ballMesh();
std::shared_ptr<eng::Material> ballMaterial();

// Puts the ball model on `object` (the held ball in a hand, or the free ball).
void addBallModel(eng::Object& object);
// The held-ball model on a player's rig (its handBall node), hidden until the player has
// the ball; null when the player has no rig.
eng::MeshRenderer* addHeldBall(eng::Object& player);
// The free ball: the model plus the two trails as children named "tail1" and "tail2".
eng::Object* buildFreeBall(eng::Scene& scene, eng::Object* parent = nullptr);
// The trails of a free ball, in order; null where missing.
eng::TrailRenderer* ballTrail(eng::Object& ball, int index);

}  // namespace content
