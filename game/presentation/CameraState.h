#pragma once
// The vocabulary by which the rules ask the match camera for a view, and for an end-of-play
// shot.
#include <cstdint>

namespace game {

enum class CameraState : std::int32_t {
  // (NULL is taken by the C library's macro.)
  NULL_TYPE = 0,
  FOLLOW_PLAYER = 1,
  FOLLOW_BALL = 2,
  FULL_VIEW = 3,
  BALL_OUT_BOUNDRY_SMOOTH_STOP = 4,
  PASS_USER_DEFENSIVE_FULLVIEW = 5,
  LOOK_BALL = 6,
};
inline constexpr int CAMERA_STATE_COUNT = 7;
static_assert(static_cast<int>(CameraState::LOOK_BALL) + 1 == CAMERA_STATE_COUNT);

enum class EndCameraType : std::int32_t {
  TOUCH_DOWN_HAPPY1 = 0,
  TOUCH_DOWN_HAPPY2 = 1,
  TOUCH_DOWN_HAPPY3 = 2,
  TACKLE_RIGHT = 3,
  TACKLE_LEFT = 4,
  BALL_HOLDER_OUT_BOUNDRY = 5,
};
inline constexpr int END_CAMERA_TYPE_COUNT = 6;
static_assert(static_cast<int>(EndCameraType::BALL_HOLDER_OUT_BOUNDRY) + 1 == END_CAMERA_TYPE_COUNT);

}  // namespace game
