/*
 * Each update stores the pointer in curPos, runs the step for its phase and then copies curPos to
 * prePos, so movement is always measured between successive updates. A press resets the samples,
 * moves add to them, and the release judges the whole stroke and leaves the result in type.
 * hasStartUpdate marks a stroke being tracked; without it a release is ignored and a move opens a
 * new stroke.
 */
#include "game/control/Gesture.h"

#include <cmath>
#include <iterator>
#include <limits>

#include "engine/base/Log.h"
#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"

namespace game {

namespace {

constexpr const char* kGestureTypeNames[] = {
    "Null", "UP", "DOWN", "LEFT", "RIGHT", "CIRCLE_CLOCKWISE", "CIRCLE_ANTICLOCKWISE",
};
static_assert(std::size(kGestureTypeNames) == GESTURE_TYPE_COUNT, "one name per GestureType");

// Written as whole lines so logging a phase never builds a string.
constexpr const char* kTouchPhaseLines[] = {
    "touch:Began", "touch:Moved", "touch:Stationary", "touch:Ended", "touch:Canceled",
};
static_assert(std::size(kTouchPhaseLines) == static_cast<std::size_t>(eng::TouchPhase::Canceled) + 1,
              "one line per touch phase");

// Compared with a squared length, so it stands for a step of 0.00001 pixels and needs no square
// root.
constexpr float kSamePointSquared = 1e-10f;
constexpr float kNoDirection = 1e-5f;
// A flick with no time between its frames is faster than any limit its users clamp to.
constexpr float kInstantSpeed = std::numeric_limits<float>::infinity();
// Room for a couple of seconds of samples, so a flick does not allocate once warm.
constexpr std::size_t kReservedSamples = 256;

eng::Vec3 screenFraction(const eng::Vec3& p) {
  return {p.x / static_cast<float>(eng::Screen::width()), p.y / static_cast<float>(eng::Screen::height()), 0.0f};
}

}  // namespace

const char* gestureTypeName(GestureType type) {
  const int i = static_cast<int>(type);
  // A value outside the enum gives "?" instead of reading past the table.
  return i >= 0 && i < GESTURE_TYPE_COUNT ? kGestureTypeNames[i] : "?";
}

Gesture::Gesture() { points.reserve(kReservedSamples); }

void Gesture::forget() {
  // A release that follows is then ignored, while a pointer still held starts a fresh stroke at
  // its next move.
  hasStartUpdate = false;
  type = GestureType::Null;
}

void Gesture::updateInput() {
  if (eng::Input::touchSupported()) {
    // On a touch device the mouse is not read, even when no finger is down.
    if (eng::Input::touchCount() > 0) updateInput(eng::Input::getTouch(0));
    return;
  }
  updatePCInput();
}

void Gesture::updateInput(const eng::Touch& touch) {
  // Set before the phase is handled, because reset, moveStep and endStep all read curPos.
  curPos = eng::Vec3(touch.position.x, touch.position.y, 0.0f);
  eng::Log::debug(kTouchPhaseLines[static_cast<std::size_t>(touch.phase)], eng::LogLevel::Info);
  switch (touch.phase) {
    case eng::TouchPhase::Began:
      reset();
      hasStartUpdate = true;
      break;
    case eng::TouchPhase::Moved:
    case eng::TouchPhase::Stationary:
      moveStep();
      break;
    case eng::TouchPhase::Ended:
    case eng::TouchPhase::Canceled:
      endStep();
      break;
  }
  prePos = curPos;
}

void Gesture::updatePCInput() {
  const eng::Vec2 mouse = eng::Input::mousePosition();
  curPos = eng::Vec3(mouse.x, mouse.y, 0.0f);
  if (eng::Input::getMouseButtonDown(0)) {
    reset();
    hasStartUpdate = true;
  } else if (eng::Input::getMouseButton(0)) {
    moveStep();
  } else if (eng::Input::getMouseButtonUp(0)) {
    endStep();
  }
  prePos = curPos;
}

bool Gesture::isType(GestureType t) {
  // A question about another direction leaves the flick pending, so callers can ask for several
  // types in turn.
  if (type != t) return false;
  type = GestureType::Null;
  return true;
}

// Leaves hasStartUpdate to the callers. flickDirection and flickSpeed keep the values of the last
// accepted flick.
void Gesture::reset() {
  timeCounter = 0.0f;
  startPos = curPos;
  type = GestureType::Null;
  points.clear();
  isCircle = false;
  hasDistanceEnough = false;
  atRightCount = 0;
  atLeftCount = 0;
  points.push_back(screenFraction(curPos));
  directionCount.fill(0);
}

void Gesture::moveStep() {
  timeCounter += eng::Time::deltaTime();
  if (!hasStartUpdate) {
    // Polling began in the middle of a touch: the flick starts here, and where the pointer
    // was before polling began is no movement of this flick.
    hasStartUpdate = true;
    reset();
    // Makes the first step zero, so addSample below records no movement for this frame.
    prePos = curPos;
  }
  addSample();
}

void Gesture::addSample() {
  const eng::Vec3 step = curPos - prePos;
  if (glm::dot(step, step) < kSamePointSquared) return;
  points.push_back(screenFraction(curPos));
  curDirection = step;
  // Needs the start point and two moves: before that, preDirection still belongs to an earlier
  // touch.
  if (points.size() > 2) {
    // The cross product of two steps: up (0, 5) then right (5, 0) gives 25, a right turn. The cast
    // drops fractions, so a product below 1 counts as straight.
    const int turn = static_cast<int>(preDirection.y * curDirection.x - preDirection.x * curDirection.y);
    if (turn > 0) ++atRightCount;
    if (turn < 0) ++atLeftCount;
  }
  if (curDirection.y > 0.0f) ++directionCount[0];
  if (curDirection.y < 0.0f) ++directionCount[1];
  if (curDirection.x < 0.0f) ++directionCount[2];
  if (curDirection.x > 0.0f) ++directionCount[3];
  preDirection = curDirection;
}

void Gesture::endStep() {
  if (!hasStartUpdate) return;
  hasStartUpdate = false;
  // Takes in the movement since the last move frame, though its time is not added to timeCounter.
  addSample();
  // The straight line from start to end, not the path: a stroke that returns to its start is no
  // flick.
  const eng::Vec2 c(curPos.x - startPos.x, curPos.y - startPos.y);
  const float distance = glm::length(c);
  if (distance > ENOUGH_DISTANCE) hasDistanceEnough = true;
  if (timeCounter > MAX_UPDATE_TIME || !hasDistanceEnough || points.size() < 2) {
    type = GestureType::Null;
    return;
  }
  flickDirection = distance > kNoDirection ? c / distance : eng::Vec2(0.0f);
  // For example, 300 pixels in 0.1 s give 3000.
  flickSpeed = timeCounter > 0.0f ? distance / timeCounter : kInstantSpeed;
  type = classify(c);
}

// With y upwards, (30, 10) is RIGHT, (-30, 10) LEFT and (10, 30) UP.
GestureType Gesture::classify(eng::Vec2 c) {
  if (c.x > c.y && c.y > -c.x) return GestureType::RIGHT;
  if (c.x < c.y && c.y < -c.x) return GestureType::LEFT;
  if (c.x < c.y && c.y > -c.x) return GestureType::UP;
  return GestureType::DOWN;
}

}  // namespace game
