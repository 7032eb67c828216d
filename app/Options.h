#pragma once
// The command line of the sixman program.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/ui/UIScreenTable.h"

namespace app {

// Far more than any run needs; a typo in --frames must not run for days.
inline constexpr std::uint64_t kMaxFrames = 10'000'000;

struct Options {
  bool help = false;
  bool headless = false;
  std::uint64_t frames = 600;
  bool framesGiven = false;
  std::uint64_t seed = 1;
  bool seedGiven = false;
  bool season = false;
  bool stats = false;
  std::optional<int> team;
  std::string dataDir;
  std::string screenshot;
  // Anti-aliasing samples per pixel of the desktop window and screenshots (0: none).
  int antiAliasing = 4;
  bool viewer = false;
  std::string viewerClip;
  // The match scene with both teams lined up for this play (empty: not asked for).
  std::string lineUp;
  // With lineUp: a short play run by hand from the line-up, to look at the match view. With
  // match (a window): the person at the keys plays the user's part, not the autopilot.
  bool play = false;
  // The showcase in a window instead of the game.
  bool showcase = false;
  // The menus opened on this screen instead of the one the game would open with.
  std::optional<game::ScreenId> screen;
  // The match scene with this match screen up (empty: not asked for).
  std::string matchScreen;
  // The widget gallery: "menu" or "match" (empty: not asked for).
  std::string gallery;
  // Window (and screenshot) size in pixels.
  int width = 800;
  int height = 480;

  // --- one match ---
  bool match = false;
  // With match: the first match of a first launch, the lesson before it.
  bool tutorial = false;
  std::optional<int> opponent;
  // One of the offered lengths from the command line; tests play shorter matches.
  float minutes = 3.0f;
  bool minutesGiven = false;
  bool championship = false;  // --mode championship (default quick)
  bool modeGiven = false;
  bool aiVsAi = false;
  bool reportJson = false;
  std::string record;
  std::string replay;
  // --- the monkey: the whole game under random input ---
  bool monkey = false;

  // Every frame checked against the match's invariants; the first broken one ends the run.
  bool check = false;
  // No data folder: the saved data stays in memory (benchmarks; no command line gives it).
  bool savedDataInMemory = false;
};

struct ParseResult {
  Options options;
  std::string error;  // empty when the command line was understood
};

ParseResult parseOptions(const std::vector<std::string>& args);
// The menu screens --screen can open, by the name it takes; empty for another name.
std::optional<game::ScreenId> menuScreenByName(const std::string& name);
std::string menuScreenNames();
std::string usageText();

}  // namespace app
