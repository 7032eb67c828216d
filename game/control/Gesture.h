#pragma once
// Turns pointer input into flicks. The owner calls updateInput() once a frame while it needs
// flicks; the gesture samples the first touch on a touch device and the left mouse button
// elsewhere. A flick is classified when the pointer lifts and stays pending until a caller
// consumes it with isType or the next touch begins.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/Math.h"

namespace eng {
struct Touch;
}

namespace game {

enum class GestureType : std::int32_t {
  Null = 0,
  UP = 1,
  DOWN = 2,
  LEFT = 3,
  RIGHT = 4,
  // No input produces these two; they keep their numbers for the values after them.
  CIRCLE_CLOCKWISE = 5,
  CIRCLE_ANTICLOCKWISE = 6,
};

inline constexpr int GESTURE_TYPE_COUNT = 7;
static_assert(GESTURE_TYPE_COUNT == static_cast<int>(GestureType::CIRCLE_ANTICLOCKWISE) + 1,
              "GESTURE_TYPE_COUNT must follow the last GestureType");

const char* gestureTypeName(GestureType type);

class Gesture {
 public:
  // A touch held longer than this is no flick (seconds of move frames).
  static constexpr float MAX_UPDATE_TIME = 2.0f;
  // Minimum distance from start to end of a flick, in pixels.
  static constexpr float ENOUGH_DISTANCE = 10.0f;

  Gesture();

  // Positions are screen pixels, origin bottom left, z always 0.
  GestureType type = GestureType::Null;
  bool hasStartUpdate = false;
  float timeCounter = 0.0f;
  // Samples of the current touch, divided by the screen width (x) and height (y).
  std::vector<eng::Vec3> points;
  eng::Vec3 startPos{0.0f};
  eng::Vec3 curPos{0.0f};
  eng::Vec3 prePos{0.0f};
  eng::Vec3 curDirection{0.0f};
  eng::Vec3 preDirection{0.0f};
  // Turn and direction counts per sample (up, down, left, right); kept for a circle
  // classification that never fires.
  bool isCircle = false;
  int atRightCount = 0;
  int atLeftCount = 0;
  std::array<int, 4> directionCount{};
  bool hasDistanceEnough = false;
  eng::Vec2 flickDirection{0.0f};
  // Pixels per second; infinite for a flick whose every move fell between two frames.
  float flickSpeed = 0.0f;

  // Once a frame: the first touch on a touch device, the mouse elsewhere.
  void updateInput();
  void updateInput(const eng::Touch& touch);
  void updatePCInput();

  // True when the pending flick is `t`; a true answer consumes it.
  bool isType(GestureType t);
  eng::Vec2 getFlickDirection() const { return flickDirection; }
  float getFlickSpeed() const { return flickSpeed; }

  // Starts tracking a touch at curPos.
  void reset();
  // Stops tracking and drops the pending flick (a new owner starts afresh).
  void forget();

 private:
  void moveStep();
  void endStep();
  void addSample();
  // Four sectors split by the diagonals; a flick on a diagonal counts as DOWN.
  static GestureType classify(eng::Vec2 c);
};

}  // namespace game
