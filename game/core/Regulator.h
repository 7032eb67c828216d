#pragma once
// A fixed-period timer fed with frame (or step) time.
namespace game {

class Regulator {
 public:
  explicit Regulator(float period) : timePeriod(period) {}

  // Adds the time; true (and restarts) once a whole period has accumulated.
  bool isReady(float deltaTime) {
    timeStep += deltaTime;
    if (timeStep >= timePeriod) {
      timeStep = 0.0f;
      return true;
    }
    return false;
  }
  void reset() { timeStep = 0.0f; }
  // The next isReady answers true.
  void forceReady() { timeStep = timePeriod + 1.0f; }
  void setTimePeriod(float period) { timePeriod = period; }

  float timePeriod;
  float timeStep = 0.0f;
};

}  // namespace game
