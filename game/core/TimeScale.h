#pragma once
// The one owner of the engine's global time scale. The match pause and the slow-motion item
// both want to set it; deciding here keeps them from undoing each other: paused -> 0, else
// slow motion running -> 0.5, else 1.
namespace game {

class TimeScale {
 public:
  static constexpr float kSlowMotion = 0.5f;

  static void setPaused(bool paused);
  static void setSlowMotion(bool running);
  static bool isPaused();
  static bool isSlowMotion();
  // The scale the engine runs at now, by the rule above.
  static float current();
  // Back to running at normal speed (a new match, tests).
  static void reset();

 private:
  static void apply();
};

}  // namespace game
