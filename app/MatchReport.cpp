/*
 * Formats plays and match summaries as text for people or as one JSON object, and prints new plays
 * and lesson steps as they appear. The formatting functions only read the record or summary they
 * are given. The two printers remember what they printed last, so they can be called after every
 * frame without repeating a line.
 */
#include "app/MatchReport.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>

#include "engine/base/NumberText.h"
#include "engine/base/Rounding.h"
#include "game/core/MathHelper.h"
#include "game/match/MatchField.h"
#include "game/tutorial/Tutorial.h"
#include "game/tutorial/TutorialStates.h"

namespace app {

namespace {

using game::GameStep;
using game::OffensiveType;

// The step is looked at before the type, because the same type means different things: FIELD_GOAL
// is an extra point after a touchdown and a field goal in normal play. A kick-off ignores the
// type.
const char* playTypeName(const game::PlayRecord& p) {
  if (p.step == GameStep::KICK_OFF) return "kick-off";
  if (p.step == GameStep::EXTRA_POINT) {
    if (p.type == OffensiveType::FIELD_GOAL) return "extra point";
    return p.type == OffensiveType::PASS ? "two-point pass" : "two-point run";
  }
  switch (p.type) {
    case OffensiveType::RUN: return "run";
    case OffensiveType::PASS: return "pass";
    case OffensiveType::FIELD_GOAL: return "field goal";
  }
  return "?";
}

// The line of scrimmage as the side with the ball sees it: "own 25", "50", "opp 30".
std::string yardLine(const game::PlayRecord& p) {
  // The sign flips the line for the CPU's side, so each side counts from its own goal.
  const float sign = p.userHasBall ? 1.0f : -1.0f;
  const float fromOwnGoal = game::MathHelper::meter2yard(p.line * sign + game::MatchField::GOAL_LINE);
  // Rounded before the comparison, so 49.7 prints as "50" and not "own 50". Past the middle the
  // count runs down again: 70 yards from the own goal is "opp 30".
  const int y = eng::roundToInt(fromOwnGoal);
  if (y == 50) return "50";
  return y < 50 ? "own " + std::to_string(y) : "opp " + std::to_string(100 - y);
}

const char* resultName(game::MatchReulstType r) {
  switch (r) {
    case game::MatchReulstType::Win: return "win";
    case game::MatchReulstType::Lose: return "loss";
    case game::MatchReulstType::Planish: return "draw";
    default: return "none";
  }
}

std::string fixed1(float v) { return eng::formatFixed(v, 1); }

}  // namespace

std::string playLine(const game::PlayRecord& p) {
  // Stays empty for kick-offs and extra points; the padding below keeps the columns in place. On a
  // normal play, second down with 7.4 yards to go gives "2nd&7".
  char down[32] = "";
  if (p.step == GameStep::NORMAL)
    std::snprintf(down, sizeof down, "%d%s&%d", p.down,
                  p.down == 1 ? "st" : p.down == 2 ? "nd" : p.down == 3 ? "rd" : "th", eng::roundToInt(p.yardsToGo));
  std::string outcome = game::playOutcomeName(p.outcome);
  if (p.intercepted) outcome += ", intercepted";
  if (p.turnoverOnDowns) outcome += ", turnover on downs";
  char line[192];
  // The clock splits seconds into minutes and two digits, so 65 prints as "1:05". A line too long
  // for the buffer is cut, not overrun. The temporary string from yardLine lives until this call
  // ends, so its pointer stays good.
  std::snprintf(line, sizeof line, "%3d  Q%d %d:%02d  %-7s %-7s %s %-14s %-32s %+6.1f yd  %d-%d", p.number, p.quarter,
                p.secondsLeft / 60, p.secondsLeft % 60, down, p.step == GameStep::KICK_OFF ? "" : yardLine(p).c_str(),
                p.userHasBall ? "YOU" : "CPU", playTypeName(p), outcome.c_str(), static_cast<double>(p.yards),
                p.userScore, p.opponentScore);
  return line;
}

std::string resultLines(const MatchSummary& m) {
  char text[256];
  // A match left early prints "not finished" in place of a result, with the score and rewards as
  // they stood.
  std::snprintf(text, sizeof text,
                "Final: YOU %d - %d CPU, %s (%" PRIu64 " frames, event log %016" PRIx64 ")\nRewards: +%d coins, +%d fans\n",
                m.userScore, m.opponentScore, m.finished ? resultName(m.result) : "not finished", m.frames, m.hash,
                m.coins, m.fans);
  return text;
}

std::string reportJson(const MatchSummary& m) {
  const game::MatchTotals& t = m.totals;
  std::string j = "{";
  // Adds a comma unless the object holds only its opening brace. The value is pasted in as it is:
  // text must bring its own quotes, and nothing is escaped.
  const auto field = [&j](const char* name, const std::string& value) {
    if (j.size() > 1) j += ", ";
    j += "\"";
    j += name;
    j += "\": ";
    j += value;
  };
  const auto num = [](long long v) { return std::to_string(v); };
  const MatchSetup& setup = m.setup;
  const bool championship = isChampionshipMode(setup.mode);
  field("options", "{\"seed\": " + std::to_string(setup.seed) + ", \"mode\": \"" +
                       (championship ? "championship" : "quick") + "\", \"team\": " + num(setup.team) +
                       ", \"opponent\": " + num(setup.opponent) + ", \"minutes\": " + eng::formatFloat(setup.minutes) +
                       ", \"aiVsAi\": " + (setup.aiVsAi ? "true" : "false") + "}");
  field("finished", m.finished ? "true" : "false");
  field("score", "{\"user\": " + num(m.userScore) + ", \"opponent\": " + num(m.opponentScore) + "}");
  field("result", std::string("\"") + (m.finished ? resultName(m.result) : "none") + "\"");
  std::string outcomes = "{";
  // Each outcome gets an entry in enum order, zero counts included, so the keys are the same in
  // every report.
  for (int i = 0; i < game::PLAY_OUTCOME_COUNT; ++i) {
    if (i > 0) outcomes += ", ";
    outcomes += std::string("\"") + game::playOutcomeName(static_cast<game::PlayOutcome>(i)) + "\": " +
                num(t.playsByOutcome[static_cast<std::size_t>(i)]);
  }
  field("playsByOutcome", outcomes + "}");
  field("touchdowns", num(t.touchdowns));
  field("fieldGoals", "{\"made\": " + num(t.fieldGoalsMade) + ", \"missed\": " + num(t.fieldGoalsMissed) + "}");
  field("extraPoints", "{\"made\": " + num(t.extraPointsMade) + ", \"attempts\": " + num(t.extraPointKicks) + "}");
  field("twoPointTries", "{\"made\": " + num(t.twoPointMade) + ", \"attempts\": " + num(t.twoPointTries) + "}");
  field("safeties", num(t.safeties));
  field("turnovers", num(t.turnovers));
  field("tackles", num(t.tackles));
  field("passes", "{\"thrown\": " + num(t.passesThrown) + ", \"completed\": " + num(t.passesCompleted) +
                      ", \"intercepted\": " + num(t.passesIntercepted) + "}");
  field("yards", "{\"user\": {\"run\": " + fixed1(m.userRunYards) + ", \"pass\": " + fixed1(m.userPassYards) +
                     "}, \"opponent\": {\"run\": " + fixed1(m.opponentRunYards) + ", \"pass\": " +
                     fixed1(m.opponentPassYards) + "}}");
  field("rewards", "{\"coins\": " + num(m.coins) + ", \"fans\": " + num(m.fans) + "}");
  field("frames", std::to_string(m.frames));
  field("stuckPlays", num(t.stuckPlays));
  char hash[32];
  // Written as a quoted string of 16 hex digits, because many JSON readers hold numbers as doubles
  // and would lose the low bits of a 64-bit hash.
  std::snprintf(hash, sizeof hash, "\"%016" PRIx64 "\"", m.hash);
  field("eventLogHash", hash);
  return j + "}\n";
}

// Compares the current step's address with the last one seen and prints on a change. A step that
// begins and ends between two calls is missed, and one without a name is remembered but not
// printed.
void LessonPrinter::printNew() {
  const game::Tutorial* t = game::Tutorial::instance;
  const game::State<game::Tutorial>* step = t ? t->stateMachine.currentState() : nullptr;
  if (step == step_) return;
  step_ = step;
  const std::string_view name = game::tutorialStepName(step);
  // A string_view need not end in a zero byte, so the length is passed along.
  if (!name.empty()) std::printf("lesson: %.*s\n", static_cast<int>(name.size()), name.data());
}

// Prints from the first play not yet printed, so several plays gained since the last call all
// appear, in order. It counts on one log that only grows.
void PlayPrinter::printNew(const game::MatchLog* log) {
  if (!log) return;
  for (; printed_ < log->plays().size(); ++printed_) std::printf("%s\n", playLine(log->plays()[printed_]).c_str());
}

}  // namespace app
