#pragma once
// The match camera's clips: the two shakes of the shake node (a hard tremble while the
// player sprints, a gentle bob while he runs) and the flights of the end camera, each a
// short move around the player that ends on a close view of him and holds there.
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace content {

namespace cameraclips {
// The node under the end camera's rig that the flights move.
inline constexpr std::string_view kEndCameraView = "EndCameraView";
// Where the flights look, above the spot of the shot: a standing player's chest, and
// between a fallen player and one getting up.
inline constexpr float kCelebrationFocus = 1.15f;
inline constexpr float kGroundFocus = 0.8f;
}  // namespace cameraclips

// "shake" and "shake_slow", looping, on the animated node itself.
const std::vector<eng::ClipPtr>& shakeClips();
// "happy_01_camera", "happy_02_camera", "RIGHT_camera" and "LEFT_camera", on kEndCameraView.
const std::vector<eng::ClipPtr>& endCameraClips();

}  // namespace content
