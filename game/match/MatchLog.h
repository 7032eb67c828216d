#pragma once
// The record of a match as it is played: one entry per play (the situation at the snap and
// how the play ended), the match's totals, and a hash of every play event in the order it
// happened, so two runs can be compared at a glance. A play that does not end within 60 s
// of game time is logged as an error and counted as stuck; it is never ended for it.
#include <array>
#include <cstdint>
#include <vector>

#include "game/core/GameTypes.h"
#include "game/match/MessageDispatcher.h"
#include "game/core/MonoInstance.h"

namespace game {

enum class PlayOutcome : std::int32_t {
  TOUCHDOWN = 0,
  TACKLED,
  SAFETY,
  OUT_OF_BOUNDS,
  INCOMPLETE,
  BALL_DOWN,
  BALL_OUT,
  FIELD_GOAL_GOOD,
  FIELD_GOAL_MISSED,
  EXTRA_POINT_GOOD,
  EXTRA_POINT_MISSED,
  TWO_POINT_GOOD,
  TRY_STOPPED,
};
inline constexpr int PLAY_OUTCOME_COUNT = 13;
static_assert(static_cast<int>(PlayOutcome::TRY_STOPPED) + 1 == PLAY_OUTCOME_COUNT);

// "touchdown", "tackled" ...
const char* playOutcomeName(PlayOutcome outcome);

struct PlayRecord {
  int number = 0;
  // At the snap.
  int quarter = 1;
  int secondsLeft = 0;  // of the quarter, as the clock shows them
  int down = 1;
  float yardsToGo = 0.0f;
  float line = 0.0f;  // the line of scrimmage, z in metres
  GameStep step = GameStep::KICK_OFF;
  OffensiveType type = OffensiveType::RUN;
  bool userHasBall = false;
  // At the end.
  PlayOutcome outcome = PlayOutcome::TACKLED;
  float yards = 0.0f;
  bool intercepted = false;
  bool turnoverOnDowns = false;
  int userScore = 0;
  int opponentScore = 0;
};

struct MatchTotals {
  std::array<int, PLAY_OUTCOME_COUNT> playsByOutcome{};
  int touchdowns = 0;
  int fieldGoalsMade = 0;
  int fieldGoalsMissed = 0;
  int extraPointsMade = 0;
  int extraPointKicks = 0;
  int twoPointTries = 0;
  int twoPointMade = 0;
  int safeties = 0;
  int turnovers = 0;
  int tackles = 0;
  int passesThrown = 0;
  int passesCompleted = 0;
  int passesIntercepted = 0;
  int stuckPlays = 0;
};

class MatchLog : public MonoInstance<MatchLog>, public MessageObserver {
 public:
  static constexpr float STUCK_PLAY_TIME = 60.0f;
  static constexpr std::uint64_t HASH_START = 0xcbf29ce484222325ull;

  const std::vector<PlayRecord>& plays() const { return plays_; }
  const MatchTotals& totals() const { return totals_; }
  std::uint64_t hash() const { return hash_; }
  // A play is running now, and for how long (game time).
  bool isPlayRunning() const { return playRunning_; }
  float playTime() const { return playTime_; }

  void onSend(const Player* sender, const Player* receiver, MessageSendTarget target, MessageType type) override;
  void onStadiumMessage(const Telegram& telegram) override;

  void onCreate() override;
  void onDestroy() override;
  void onUpdate(float deltaTime) override;

 private:
  void startPlay();
  void endPlay(const Telegram& telegram);
  void mix(std::uint64_t value);

  std::vector<PlayRecord> plays_;
  MatchTotals totals_;
  std::uint64_t hash_ = HASH_START;
  PlayRecord current_;
  bool playRunning_ = false;
  bool passThrown_ = false;
  bool stuckReported_ = false;
  float playTime_ = 0.0f;
};

}  // namespace game
