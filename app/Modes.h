#pragma once
// The ways the program can run; each lives in its own file.
#include "app/Options.h"

namespace app {

// Headless frames with a one-line summary.
int runHeadlessDemo(const Options& options);
// A whole championship season, printed.
int runSeason(const Options& options);
// The saved career's statistics and achievements, printed; nothing is written.
int runStats(const Options& options);
// The desktop game (window, screenshot or clip viewer); returns -1 when no video could be
// started at all.
int runDesktop(const Options& options);

}  // namespace app
