/*
 * Calls parseOptions in-process, so no program is started, and looks at the two halves of its
 * result: the error text and the options filled in. The first test walks a table of command lines
 * that must each end in a particular complaint. The other two take command lines that must parse
 * with an empty error and then check the stored values, at the ends of the allowed ranges and for
 * the gallery's window.
 */
#include <gtest/gtest.h>

#include "app/Options.h"

namespace app {
namespace {

// One command line and a part of the error it must produce. The complaint is searched for inside
// the error, so it may be any stretch of the message that tells this refusal from another.
struct RefusedCase {
  std::vector<std::string> args;
  const char* complaint;
};

// Nothing the user types is silently dropped or quietly replaced by a default.
TEST(OptionsTest, RefusesWhatItCannotHonour) {
  // Several rows sit just past a limit: 10000001 frames is one over the maximum,
  // 18446744073709551616 is 2 to the power 64 and so one more than a 64-bit seed holds, and team
  // 16 follows the last team, 15. Others give options that are fine alone but not together. A new
  // row needs at least one argument, because the failure message prints the last one.
  const RefusedCase cases[] = {
      {{"--headless", "--season", "--data-dir", ""}, "--data-dir needs a folder"},
      {{"--screenshot", ""}, "--screenshot needs a file name"},
      {{"--team", "3"}, "--team needs --season"},
      {{"--headless", "--team", "3"}, "--team needs --season"},
      {{"--season"}, "--season needs --headless"},
      {{"--headless", "--frames", "10000001"}, "from 0 to 10000000"},
      {{"--headless", "--frames", "-1"}, "--frames needs"},
      {{"--headless", "--seed", "18446744073709551616"}, "--seed needs"},
      {{"--headless", "--seed", "-1"}, "--seed needs"},
      {{"--headless", "--seed", "0x10"}, "--seed needs"},
      {{"--headless", "--season", "--team", "16"}, "--team needs a team number from 0 to 15, not '16'"},
      {{"--headless", "--season", "--team", "1.5"}, "--team needs a team number from 0 to 15, not '1.5'"},
      {{"--team"}, "--team needs a value"},
      {{"--headless", "--match", "--minutes", "4"}, "match lengths 3, 5 or 7"},
      {{"--headless", "--match", "--mode", "cup"}, "--mode needs quick or championship"},
      {{"--headless", "--match", "--opponent", "16"}, "from 0 to 15"},
      {{"--headless", "--match", "--team", "3", "--opponent", "3"}, "--opponent must differ"},
      {{"--headless", "--match", "--mode", "championship", "--opponent", "2"}, "the season decides"},
      {{"--headless", "--match", "--report", "xml"}, "--report needs json"},
      {{"--match", "--report", "json"}, "--report json needs --headless"},
      {{"--headless", "--match", "--play"}, "--play needs the window"},
      {{"--headless", "--minutes", "3"}, "go with --match"},
      {{"--headless", "--match", "--replay", "f", "--seed", "2"}, "--replay takes the seed"},
      {{"--headless", "--match", "--replay", "f", "--record", "g"}, "do not go together"},
      {{"--headless", "--match", "--record", ""}, "--record needs a file name"},
      {{"--headless", "--match", "--season"}, "--match goes without"},
      {{"--sideways"}, "unknown option '--sideways'"},
      {{"--gallery", "sideways"}, "--gallery shows 'menu' or 'match'"},
      {{"--headless", "--gallery"}, "--gallery needs a window"},
      {{"--size", "1280"}, "--size needs WIDTHxHEIGHT"},
      {{"--size", "100x100"}, "--size needs WIDTHxHEIGHT"},
      {{"--size", "x720"}, "--size needs WIDTHxHEIGHT"},
      {{"--play"}, "--play needs --lineup"},
      {{"--headless", "--check"}, "--check goes with --match or --monkey"},
      {{"--monkey"}, "--monkey needs --headless"},
      {{"--headless", "--monkey", "--match"}, "--monkey plays the whole game by itself"},
  };
  for (const RefusedCase& c : cases) {
    const ParseResult r = parseOptions(c.args);
    EXPECT_NE(r.error.find(c.complaint), std::string::npos) << c.args.back() << ": '" << r.error << "'";
  }
}

TEST(OptionsTest, TakesTheWholeRangeOfSeedsAndFrames) {
  // The largest accepted values, each one below a refused row of the table above: the seed is 2 to
  // the power 64 minus 1, which a signed or floating-point conversion on the way would spoil.
  const ParseResult r = parseOptions({"--headless", "--seed", "18446744073709551615", "--frames", "10000000"});
  ASSERT_EQ(r.error, "");
  EXPECT_EQ(r.options.seed, 18446744073709551615ull);
  EXPECT_EQ(r.options.frames, kMaxFrames);
  const ParseResult season = parseOptions({"--headless", "--season", "--team", "15", "--data-dir", "/tmp/x"});
  ASSERT_EQ(season.error, "");
  EXPECT_EQ(season.options.team, 15);
  EXPECT_EQ(season.options.dataDir, "/tmp/x");
  const ParseResult match = parseOptions({"--headless", "--match", "--team", "2", "--opponent", "9", "--minutes", "5",
                                          "--mode", "championship", "--ai-vs-ai", "--report", "json"});
  EXPECT_NE(match.error, "");  // a championship's opponent is the season's
  // Much the same line without the championship mode is accepted, opponent included.
  const ParseResult quick = parseOptions({"--headless", "--match", "--team", "2", "--opponent", "9", "--minutes", "7",
                                          "--ai-vs-ai", "--report", "json", "--record", "m.rec"});
  ASSERT_EQ(quick.error, "");
  EXPECT_TRUE(quick.options.match && quick.options.aiVsAi && quick.options.reportJson);
  EXPECT_EQ(quick.options.opponent, 9);
  EXPECT_EQ(quick.options.minutes, 7.0f);
  EXPECT_EQ(quick.options.record, "m.rec");
}

TEST(OptionsTest, TheGalleryInAnySizeOfWindow) {
  // The gallery's value may be left out: the next word here is another option, so it falls back to
  // the menu rather than taking --size as a name.
  const ParseResult menu = parseOptions({"--gallery", "--size", "1280x720", "--screenshot", "g.png"});
  ASSERT_EQ(menu.error, "");
  EXPECT_EQ(menu.options.gallery, "menu");
  EXPECT_EQ(menu.options.width, 1280);
  EXPECT_EQ(menu.options.height, 720);
  const ParseResult match = parseOptions({"--gallery", "match"});
  ASSERT_EQ(match.error, "");
  EXPECT_EQ(match.options.gallery, "match");
  // Without --size the width stays at its default of 800.
  EXPECT_EQ(match.options.width, 800);
}

}  // namespace
}  // namespace app
