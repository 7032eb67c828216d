#pragma once
// The match's field markers as the match scene places them: the hook that hands the
// rules' requests on, the shadows, lines and flags (SceneFlag), the blocked players'
// markers and the route-line factory.
namespace eng {
class Camera;
class Object;
class Scene;
}  // namespace eng

namespace content {

namespace fieldmarkers {
inline constexpr float kShadowRadius = 0.55f;
inline constexpr int kBlockerMarkCount = 6;  // every player of the defence can be blocked
// Head flags are drawn over the 3D view but under the screens.
inline constexpr float kHeadFlagDepth = 1.0f;
// The ball-holder flag bobs this far (a part of the screen height) once a cycle.
inline constexpr float kBallHolderBob = 0.025f;
inline constexpr float kBallHolderBobTime = 0.6f;
}  // namespace fieldmarkers

// Builds "FieldMarkers"; `camera` is the one the head flags are placed for. Registers the
// route line's prefab.
eng::Object* buildFieldMarkers(eng::Scene& scene, eng::Camera* camera);

}  // namespace content
