/*
 * Counts down the time left in the current quarter and tells the scoreboard when the whole second
 * on show changes. update() stops at or just below zero and never moves to the next quarter: the
 * caller has to test the "over" queries and call startQuarter().
 */
#include "game/match/Clock.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Rounding.h"
#include "game/match/hooks/MatchHooks.h"

namespace game {

Clock::Clock(float minutes)
    : totalTime(minutes * 60.0f), timeStep(totalTime * 0.25f), currentTimeStepInt(eng::ceilToInt(timeStep)) {}

void Clock::update(float deltaTime) {
  if (timeStep > 0.0f) timeStep -= deltaTime;
  // Rounding up keeps the last second on show until it is used up: 0.2 s left still reads 0:1.
  if (eng::ceilToInt(timeStep) != currentTimeStepInt) refreshTime();
}

void Clock::refreshTime() {
  currentTimeStepInt = eng::ceilToInt(timeStep);
  MatchHooks::scoreBoard().updateTime(getLeftTime());
}

std::string Clock::getLeftTime() const {
  // The last frame of a quarter may overshoot below 0; the display never shows negatives.
  const int t = std::max(0, eng::ceilToInt(timeStep));
  return std::to_string(t / 60) + ":" + std::to_string(t % 60);
}

int Clock::getCurrentTime() const {
  const float q = quarterLength();
  // Time used in this quarter plus the full quarters before it: 45 s quarters, quarter 2 and 30 s
  // left give 15 + 45 = 60.
  return eng::roundToInt(static_cast<double>(q) - timeStep + static_cast<double>(q) * (currenQuarter - 1));
}

void Clock::setTime(int seconds) {
  const int whole = static_cast<int>(totalTime);
  const int q = whole / 4;
  // A match too short to have whole-second quarters has nothing left to play.
  if (q <= 0) {
    currenQuarter = totalQuarter;
    timeStep = 0.0f;
    currentTimeStepInt = 0;
    return;
  }
  seconds = std::clamp(seconds, 0, std::max(0, whole - 1));
  const int b = seconds / q;
  currenQuarter = std::min(4, b + 1);
  // With a 180 s match, 100 elapsed gives b = 2, so quarter 3 with 135 - 100 = 35 s left.
  timeStep = static_cast<float>((b + 1) * q - seconds);
  currentTimeStepInt = eng::roundToInt(timeStep);
}

bool Clock::hasStart() const {
  // The margin absorbs small float differences from a full first quarter.
  return !(currenQuarter == 1 && std::fabs(timeStep - quarterLength()) < 0.01f);
}

bool Clock::isQuarterOver() const { return timeStep <= 0.0f; }
bool Clock::isHalfOver() const { return currenQuarter == 2 && timeStep <= 0.0f; }
bool Clock::isGameOver() const { return currenQuarter >= 4 && timeStep <= 0.0f; }

void Clock::startQuarter() {
  ++currenQuarter;
  timeStep = quarterLength();
  refreshTime();
  MatchHooks::scoreBoard().updateQuarter(*this);
}

void Clock::reset() {
  currenQuarter = 1;
  timeStep = quarterLength();
  refreshTime();
  MatchHooks::scoreBoard().updateQuarter(*this);
}

std::string Clock::getQuarterName() const {
  switch (currenQuarter) {
    case 1: return "ST";
    case 2: return "ND";
    case 3: return "RD";
    case 4: return "TH";
    default: return "";
  }
}

}  // namespace game
