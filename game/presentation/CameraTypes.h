#pragma once
// What the rules ask the match camera to do: the view it keeps during a play, and the
// end-of-play shots with the camera clip each one flies.
#include <array>
#include <cstdint>
#include <string_view>

namespace game {

enum class CameraState : std::int32_t {
  // No per-frame work (the name NULL is taken by the C library's macro).
  NULL_STATE = 0,
  FOLLOW_PLAYER,
  FOLLOW_BALL,
  FULL_VIEW,
  BALL_OUT_BOUNDRY_SMOOTH_STOP,
  PASS_USER_DEFENSIVE_FULLVIEW,
  LOOK_BALL,
};
inline constexpr int CAMERA_STATE_COUNT = 7;
static_assert(CAMERA_STATE_COUNT == static_cast<int>(CameraState::LOOK_BALL) + 1,
              "CAMERA_STATE_COUNT must follow the last CameraState");

enum class EndCameraType : std::int32_t {
  TOUCH_DOWN_HAPPY1 = 0,
  TOUCH_DOWN_HAPPY2,
  TOUCH_DOWN_HAPPY3,
  TACKLE_RIGHT,
  TACKLE_LEFT,
  BALL_HOLDER_OUT_BOUNDRY,
};
inline constexpr int END_CAMERA_TYPE_COUNT = 6;
static_assert(END_CAMERA_TYPE_COUNT == static_cast<int>(EndCameraType::BALL_HOLDER_OUT_BOUNDRY) + 1,
              "END_CAMERA_TYPE_COUNT must follow the last EndCameraType");

// The camera clip of each end shot, by EndCameraType; the third celebration and the run out
// of bounds reuse a flight of another shot.
inline constexpr std::array<std::string_view, END_CAMERA_TYPE_COUNT> endAnimNameList{
    "happy_01_camera", "happy_02_camera", "happy_02_camera", "RIGHT_camera", "LEFT_camera", "LEFT_camera",
};
static_assert(!endAnimNameList.back().empty(), "one clip name per EndCameraType");

// The end shots that fly in the celebrating or running player's own frame; the tackle
// shots fly in the field's frame.
inline constexpr bool isEndCameraInPlayerFrame(EndCameraType type) {
  return type != EndCameraType::TACKLE_RIGHT && type != EndCameraType::TACKLE_LEFT;
}

}  // namespace game
