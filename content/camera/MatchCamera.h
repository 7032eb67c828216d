#pragma once
// The match camera as the match scene places it: the controller with its rig, shake node
// and camera, the ball chaser on the rig, the end camera with its flights, the formation
// view, and the lens and look-ahead authored for phones of every shape.
#include <string_view>

#include "engine/animation/AnimationClip.h"

namespace eng {
class Rigidbody;
class Scene;
}  // namespace eng

namespace game {
class CameraController;
}

namespace content {

namespace matchcamera {
// The rig looks this far down (degrees): the runner's feet at the bottom edge, the field
// ahead of him in the upper half.
inline constexpr float kPitch = 15.0f;
inline constexpr float kFieldOfView = 60.0f;  // vertical, on 800 x 480
inline constexpr float kMaxHorizontalFieldOfView = 100.0f;
inline constexpr float kNearClip = 0.3f;
inline constexpr float kFarClip = 800.0f;
// The formation view: high over the user's end of the field, looking up it.
// The lens that draws the control hints' phone over the match view.
inline constexpr std::string_view kHintCamera = "HintCamera";
inline constexpr float kFormationViewHeight = 16.0f;
inline constexpr float kFormationViewZ = -52.0f;
}  // namespace matchcamera

// Steering -1..1 to a part of the widest sideways slide: gentle near level, so a steady
// hand keeps a steady view, and full well before full tilt.
eng::FloatCurve steeringLookAheadCurve();

// Builds "CameraController" with everything under it; `ball` is what the chaser follows.
game::CameraController* buildMatchCamera(eng::Scene& scene, eng::Rigidbody* ball);

}  // namespace content
