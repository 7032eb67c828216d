#pragma once
// What the ball can hit on the match field, built from the field's constants: the ground,
// the goalposts, the walls round the field, and the goal between the uprights above the
// crossbar (a trigger).
namespace eng {
class Object;
class Scene;
}  // namespace eng

namespace content {

namespace fieldcolliders {
inline constexpr float kPostThickness = 0.15f;
inline constexpr float kGoalDepth = 0.2f;  // the goal trigger, along z
inline constexpr float kWallFootDepth = 2.0f;  // how far the walls reach below the ground
}  // namespace fieldcolliders

// Everything under a new root "FieldColliders", which it returns.
eng::Object* buildFieldColliders(eng::Scene& scene);

}  // namespace content
