/*
 * Keeps the pause and slow-motion requests as two separate flags and hands the engine the scale
 * they yield after each change, so ending a pause while slow motion runs returns to 0.5, not 1.
 */
#include "game/core/TimeScale.h"

#include "engine/base/Time.h"

namespace game {

namespace {
struct Requests {
  bool paused = false;
  bool slowMotion = false;
};
Requests g_requests;
}  // namespace

void TimeScale::setPaused(bool paused) {
  g_requests.paused = paused;
  apply();
}

void TimeScale::setSlowMotion(bool running) {
  g_requests.slowMotion = running;
  apply();
}

bool TimeScale::isPaused() { return g_requests.paused; }
bool TimeScale::isSlowMotion() { return g_requests.slowMotion; }

float TimeScale::current() {
  if (g_requests.paused) return 0.0f;
  return g_requests.slowMotion ? kSlowMotion : 1.0f;
}

void TimeScale::reset() {
  g_requests = Requests{};
  apply();
}

void TimeScale::apply() { eng::Time::setTimeScale(current()); }

}  // namespace game
