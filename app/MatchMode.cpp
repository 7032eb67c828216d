/*
 * Plays a whole match on the headless backend and turns its outcome into text and an exit status.
 * Steps run until the session stops; then come the summary, the session's problem and the writing
 * of the recording.
 */
#include <cstdio>

#include "app/MatchReport.h"
#include "app/MatchSession.h"
#include "app/Modes.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "game/progress/SaveHealth.h"

namespace app {

// One match without window or sound: a line per play as it ends, then the result and the
// rewards (or the JSON report).
int runHeadlessMatch(const Options& o) {
  eng::HeadlessBackend platform;
  std::string error;
  std::unique_ptr<MatchSession> session = MatchSession::create(o, platform, false, false, error);
  if (!session || !session->loadScene(error)) {
    std::fprintf(stderr, "sixman: %s\n", error.c_str());
    return 1;
  }
  PlayPrinter printer;
  LessonPrinter lesson;
  while (session->step()) {
    if (o.reportJson) continue;
    lesson.printNew();
    printer.printNew(session->log());
  }
  // The step that ends the match returns false and skips the loop body, so plays logged in that
  // last frame are printed here.
  if (!o.reportJson) printer.printNew(session->log());
  const MatchSummary summary = session->summary();
  std::fputs((o.reportJson ? reportJson(summary) : resultLines(summary)).c_str(), stdout);
  int status = 0;
  if (!session->problem().empty()) {
    std::fprintf(stderr, "sixman: %s\n", session->problem().c_str());
    status = 1;
  }
  // Runs even after a problem, so a match that broke still leaves its recording.
  if (!session->finish(error)) {
    std::fprintf(stderr, "sixman: %s\n", error.c_str());
    status = 1;
  }
  if (game::SaveHealth::failedThisSession()) {
    std::fprintf(stderr, "sixman: progress could not be saved: %s\n", game::SaveHealth::firstFailure().c_str());
    status = 1;
  }
  return status;
}

}  // namespace app
