#include <cstdio>
#include <string>
#include <vector>

#include "app/Modes.h"
#include "app/Options.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  const app::ParseResult parsed = app::parseOptions(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "sixman: %s\n(try --help)\n", parsed.error.c_str());
    return 2;
  }
  const app::Options& o = parsed.options;
  if (o.help) {
    std::fputs(app::usageText().c_str(), stdout);
    return 0;
  }
  if (o.headless && o.season) return app::runSeason(o);
  if (o.headless && o.stats) return app::runStats(o);
  if (o.headless) return app::runHeadlessDemo(o);
  const int desktop = app::runDesktop(o);
  if (desktop >= 0) return desktop;
  std::puts("sixman: no window could be opened here; running the headless demo instead.");
  return app::runHeadlessDemo(o);
}
