#pragma once
// The saved match in progress (championship matches can be left and resumed), and the
// store that keeps it. The match controller reads and writes whole records so that the
// fields it does not own (the coin toss) survive a save.
#include "game/core/GameTypes.h"

namespace game {

struct MatchProgress {
  bool hasSavedProgress = false;
  bool isGuessCoinQuit = false;
  bool guessCoinResult = false;
  bool isOpponentSelectOffensive = false;
  int currentTime = 0;
  int userScore = 0;
  int opponentScore = 0;
  bool isUserOffensive = false;
  int downCount = 0;
  int scrimmageLine = 0;  // whole metres
  int targetLine = 0;     // whole metres
  int currentGameStep = static_cast<int>(GameStep::NORMAL);
  int userRunYards = 0;
  int userPassYards = 0;
  int user1stCount = 0;
  int userPerfectCount = 0;
  int opponentRunYards = 0;
  int opponentPassYards = 0;
  int opponent1stCount = 0;
  int opponentPerfectCount = 0;
};

class MatchProgressStore {
 public:
  virtual ~MatchProgressStore() = default;
  virtual MatchProgress load() const = 0;
  virtual void store(const MatchProgress& progress) = 0;
};

// Keeps the record in memory only (tests, and anything that must not touch the save file).
class MemoryMatchProgressStore : public MatchProgressStore {
 public:
  MatchProgress load() const override { return progress_; }
  void store(const MatchProgress& progress) override { progress_ = progress; }

 private:
  MatchProgress progress_;
};

}  // namespace game
