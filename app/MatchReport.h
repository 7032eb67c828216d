#pragma once
// The match as the program prints it: a line per play as it ends, the result and the
// rewards, or one JSON object with the options, the totals and the event log's hash.
#include <string>

#include "app/MatchSession.h"
#include "game/match/MatchLog.h"

namespace app {

// "Q1 0:45  1st&10 own 30  YOU run          tackled              +4.2 yd   0-0".
std::string playLine(const game::PlayRecord& play);
// The final score, the result and the rewards, on two lines.
std::string resultLines(const MatchSummary& summary);
std::string reportJson(const MatchSummary& summary);

// Prints each play's line once, as the log gains it.
// A line as each of the lesson's steps begins ("lesson: Snap").
class LessonPrinter {
 public:
  void printNew();

 private:
  const void* step_ = nullptr;
};

class PlayPrinter {
 public:
  void printNew(const game::MatchLog* log);

 private:
  std::size_t printed_ = 0;
};

}  // namespace app
