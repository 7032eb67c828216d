/*
 * Holds one process-wide record of the first save failure, which recordFailure fills and
 * takeNotice hands out a single time.
 */
#include "game/progress/SaveHealth.h"

#include "engine/base/Log.h"

namespace game {

namespace {

struct HealthState {
  bool failed = false;
  bool noticeTaken = false;
  std::string firstFailure;
};

HealthState& state() {
  static HealthState s;
  return s;
}

}  // namespace

void SaveHealth::recordFailure(const std::string& reason) {
  HealthState& s = state();
  // Later failures are neither logged nor stored, so the first reason stands until reset.
  if (s.failed) return;
  s.failed = true;
  s.firstFailure = reason;
  eng::Log::error("Progress cannot be saved this session: " + reason);
}

bool SaveHealth::failedThisSession() { return state().failed; }
const std::string& SaveHealth::firstFailure() { return state().firstFailure; }

bool SaveHealth::takeNotice() {
  HealthState& s = state();
  if (!s.failed || s.noticeTaken) return false;
  s.noticeTaken = true;
  return true;
}

// Also makes the notice available again for the next failure.
void SaveHealth::reset() { state() = HealthState{}; }

}  // namespace game
