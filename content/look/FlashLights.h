#pragma once
// Camera flashes in the stands: small bright sprites among the crowd, one of which lights
// now and then (FlashLight picks them).
namespace eng {
class Object;
class Scene;
}  // namespace eng

namespace content {

namespace flashlights {
inline constexpr int kPerSideStand = 9;
inline constexpr int kPerEndStand = 5;
inline constexpr float kSize = 0.7f;  // metres across
}  // namespace flashlights

eng::Object* buildFlashLights(eng::Scene& scene);

}  // namespace content
