/*
 * Turns the command line into one run: the parsed options choose exactly one mode, whose return
 * value is the exit status. A command line that was not understood gives 2 before any mode starts.
 */
#include <cstdio>

#include "app/Modes.h"
#include "game/host/ProcessState.h"

namespace app {

int runProgram(const std::vector<std::string>& args) {
  const ParseResult parsed = parseOptions(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "sixman: %s\n(try --help)\n", parsed.error.c_str());
    return 2;
  }
  game::resetProcessState();
  const Options& o = parsed.options;
  if (o.help) {
    std::fputs(usageText().c_str(), stdout);
    return 0;
  }
  // The order decides when several modes are given: season and match together run the season.
  if (o.headless && o.season) return runSeason(o);
  if (o.headless && o.stats) return runStats(o);
  if (o.headless && o.match) return runHeadlessMatch(o);
  if (o.headless && o.monkey) return runHeadlessMonkey(o);
  if (o.headless) return runHeadlessDemo(o);
  return runDesktop(o);
}

}  // namespace app
