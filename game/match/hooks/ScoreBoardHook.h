#pragma once
// What the rules tell the match header (score, clock, quarter, down, ball possession).
// The default does nothing, so the rules run without any screen.
#include <string>

namespace game {

class Clock;

class ScoreBoardHook {
 public:
  virtual ~ScoreBoardHook() = default;
  // scoreAdd 0 refreshes the side's score text from its team; otherwise it shows the points.
  virtual void updateScore(bool /*isUser*/, int /*scoreAdd*/) {}
  virtual void updateQuarter(const Clock& /*clock*/) {}
  virtual void updateTime(const std::string& /*text*/) {}
  virtual void updateDown(int /*down*/, int /*needYard*/) {}
  virtual void updateAttack(bool /*isUser*/) {}
};

}  // namespace game
