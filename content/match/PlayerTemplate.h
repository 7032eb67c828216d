#pragma once
// The player template every match player is made from: the figure on the character rig
// with its clips and animation driver, the held ball in the right hand, a driven body with
// a capsule that follows the pose, the trigger the user's role switches on, and the
// visibility relay.
#include <string_view>

namespace eng {
class Object;
class Resources;
class Scene;
}  // namespace eng

namespace content {

inline constexpr std::string_view kPlayerTemplate = "Player";

namespace playerbody {
inline constexpr float kCapsuleRadius = 0.3f;
inline constexpr float kTriggerRadius = 1.2f;
}  // namespace playerbody

// Builds one player under `parent` and returns its object.
eng::Object* buildPlayer(eng::Scene& scene, eng::Object* parent);
// Registers the template under kPlayerTemplate.
void registerPlayerTemplate(eng::Resources& resources);

}  // namespace content
