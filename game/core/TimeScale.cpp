#include "game/core/TimeScale.h"

#include "engine/base/Time.h"

namespace game {

namespace {
bool g_paused = false;
bool g_slowMotion = false;
}  // namespace

void TimeScale::setPaused(bool paused) {
  g_paused = paused;
  apply();
}

void TimeScale::setSlowMotion(bool running) {
  g_slowMotion = running;
  apply();
}

bool TimeScale::isPaused() { return g_paused; }
bool TimeScale::isSlowMotion() { return g_slowMotion; }

float TimeScale::current() {
  if (g_paused) return 0.0f;
  return g_slowMotion ? kSlowMotion : 1.0f;
}

void TimeScale::reset() {
  g_paused = false;
  g_slowMotion = false;
  apply();
}

void TimeScale::apply() { eng::Time::setTimeScale(current()); }

}  // namespace game
