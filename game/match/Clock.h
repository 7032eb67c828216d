#pragma once
// The match clock: four quarters of live-play time, counted down per quarter.
#include <string>

namespace game {

class Clock {
 public:
  explicit Clock(float minutes);

  float totalTime;
  int totalQuarter = 4;
  int currenQuarter = 1;
  // Time left in the current quarter; may end slightly below 0 (the last frame overshoots).
  float timeStep;
  // The whole second last shown, so the display changes only when the shown text would.
  int currentTimeStepInt;

  float quarterLength() const { return totalTime * 0.25f; }

  void update(float deltaTime);
  // "m:s" of the time left, neither part zero-filled ("0:5").
  std::string getLeftTime() const;
  // Elapsed match seconds, rounded.
  int getCurrentTime() const;
  // Puts the clock at an elapsed time (a match restored from its save).
  void setTime(int seconds);
  bool hasStart() const;
  bool isQuarterOver() const;
  bool isHalfOver() const;
  bool isGameOver() const;
  void startQuarter();
  void reset();
  // "ST", "ND", "RD", "TH" for quarters 1 to 4.
  std::string getQuarterName() const;

 private:
  void refreshTime();
};

}  // namespace game
