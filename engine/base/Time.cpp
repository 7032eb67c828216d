/*
 * Advances the frame clocks from one raw duration and doles out whole physics steps from an
 * accumulator. beginFrame fills the accumulator, then takeFixedSteps drains it and returns a
 * count. While the in-step flag is set, deltaTime and time answer with the fixed step and the
 * fixed clock instead of the frame's values.
 */
#include "engine/base/Time.h"

#include <algorithm>

namespace eng {

namespace {
struct Clocks {
  double deltaTime = 0.0;
  double unscaledDeltaTime = 0.0;
  double gameTime = 0.0;
  double realTime = 0.0;
  double fixedTime = 0.0;
  double accumulator = 0.0;
  float timeScale = 1.0f;
  std::uint64_t frames = 0;
  bool inFixedStep = false;
};
Clocks& clocks() {
  static Clocks c;
  return c;
}
}  // namespace

float Time::deltaTime() {
  const Clocks& c = clocks();
  return c.inFixedStep ? kFixedStep : static_cast<float>(c.deltaTime);
}
float Time::unscaledDeltaTime() { return static_cast<float>(clocks().unscaledDeltaTime); }
float Time::time() {
  const Clocks& c = clocks();
  return static_cast<float>(c.inFixedStep ? c.fixedTime : c.gameTime);
}
double Time::timeAsDouble() { return clocks().gameTime; }
float Time::realtimeSinceStartup() { return static_cast<float>(clocks().realTime); }
double Time::realtimeAsDouble() { return clocks().realTime; }
float Time::fixedDeltaTime() { return kFixedStep; }
float Time::timeScale() { return clocks().timeScale; }
// NaN fails the comparison too, so it also becomes 0.
void Time::setTimeScale(float scale) { clocks().timeScale = scale > 0.0f ? scale : 0.0f; }
float Time::maximumDeltaTime() { return kMaxFrameTime; }
std::uint64_t Time::frameCount() { return clocks().frames; }
bool Time::inFixedStep() { return clocks().inFixedStep; }

void Time::reset() { clocks() = Clocks{}; }

void Time::beginFrame(double rawSeconds) {
  Clocks& c = clocks();
  rawSeconds = std::max(0.0, rawSeconds);
  c.unscaledDeltaTime = rawSeconds;
  c.realTime += rawSeconds;
  // A stall must not explode the simulation: cap the frame before scaling.
  const double capped = std::min(rawSeconds, static_cast<double>(kMaxFrameTime));
  // Example: a raw 0.5 s at scale 0.5 is capped to 0.1 and gives 0.05, worth two fixed steps with
  // about 0.01 carried over. The real clock still gains the full 0.5.
  c.deltaTime = capped * static_cast<double>(c.timeScale);
  c.gameTime += c.deltaTime;
  c.accumulator += c.deltaTime;
  ++c.frames;
}

int Time::takeFixedSteps(int maxSteps) {
  Clocks& c = clocks();
  // The tolerance absorbs the rounding of summing 1/60 s frames.
  constexpr double kTolerance = 1e-9;
  int steps = 0;
  while (c.accumulator + kTolerance >= kFixedStep && steps < maxSteps) {
    c.accumulator -= kFixedStep;
    ++steps;
  }
  // With maxSteps 3 and 0.1 s stored, about 0.04 remains after the loop and is dropped; a
  // remainder shorter than one step is kept for the next frame.
  if (steps == maxSteps && c.accumulator >= kFixedStep) c.accumulator = 0.0;  // drop what cannot be caught up
  // The tolerance can let the last subtraction dip just below zero.
  if (c.accumulator < 0.0) c.accumulator = 0.0;
  return steps;
}

void Time::setInFixedStep(bool inStep) { clocks().inFixedStep = inStep; }
void Time::advanceFixedTime() { clocks().fixedTime += kFixedStep; }

}  // namespace eng
