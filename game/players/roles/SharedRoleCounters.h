#pragma once
// Counters that the tackle and route roles keep across both teams. The team clears them
// when it lines up for a play (tacklers) and when the user's side prepares a pass (routes).
namespace game {

struct TackleCounters {
  // Tacklers in the attacking part of a dive right now.
  static inline int tacklerCount = 0;
  // When the user's runner last started a juke (game time; kept, nothing reads it yet).
  static inline float userJukeTime = 0.0f;
  static void reset() {
    tacklerCount = 0;
    userJukeTime = 0.0f;
  }
};

struct RouteCounters {
  static constexpr int INITIAL_RUN_POS_COUNT = 3;
  // How many route runners the passing side has this play.
  static inline int runPosCount = INITIAL_RUN_POS_COUNT;
  // Receivers open right now.
  static inline int greenFlagCount = 0;
  // Receivers heading for a point beyond the passer's range.
  static inline int runToNotReceivedCount = 0;
  static void reset() {
    greenFlagCount = 0;
    runToNotReceivedCount = 0;
  }
  // As a fresh process has them.
  static void resetAll() {
    runPosCount = INITIAL_RUN_POS_COUNT;
    reset();
  }
};

}  // namespace game
