#pragma once
// The ways the program can run; each lives in its own file.
#include <string>
#include <vector>

#include "app/Options.h"

namespace app {

// Headless frames with a one-line summary.
int runHeadlessDemo(const Options& options);
// A whole championship season, printed.
int runSeason(const Options& options);
// The saved career's statistics and achievements, printed; nothing is written.
int runStats(const Options& options);
// One match, printed play by play (or as JSON).
int runHeadlessMatch(const Options& options);
// The whole game from the menus under random input, for crashes and stuck screens.
int runHeadlessMonkey(const Options& options);
// The desktop game (window, screenshot or clip viewer); fails with a message when no window
// can be opened.
int runDesktop(const Options& options);

// The whole program from its arguments (without the program name) to its exit status.
int runProgram(const std::vector<std::string>& args);

}  // namespace app
