#pragma once
// The end-of-play shots: the camera clip each one flies, and the frame it flies in.
#include <array>
#include <string_view>

#include "game/presentation/CameraState.h"

namespace game {

// By EndCameraType; the third celebration and the run out of bounds reuse a flight of
// another shot.
inline constexpr std::array<std::string_view, END_CAMERA_TYPE_COUNT> endAnimNameList{
    "happy_01_camera", "happy_02_camera", "happy_02_camera", "RIGHT_camera", "LEFT_camera", "LEFT_camera",
};
static_assert(!endAnimNameList.back().empty(), "one clip name per EndCameraType");

// The celebration and out-of-bounds shots fly in the player's own frame (facing his way);
// the tackle shots fly in the field's frame.
inline constexpr bool isEndCameraInPlayerFrame(EndCameraType type) {
  return type != EndCameraType::TACKLE_RIGHT && type != EndCameraType::TACKLE_LEFT;
}

}  // namespace game
