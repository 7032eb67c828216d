/*
 * Turns the program's arguments into an Options value, or into one line saying what is wrong with
 * them. A single pass from left to right reads each option, takes its value where it has one and
 * checks that value alone. The rules about which options go together wait until the pass is over,
 * so the order of typing does not matter to them. An error ends the pass, and each later check
 * runs only while the error is still empty, so the message reported is the first one set.
 */
#include "app/Options.h"

#include <cstdint>
#include <limits>
#include <optional>

#include "content/match/MatchLineUp.h"
#include "content/screens/ScreenPreview.h"
#include "engine/base/NumberText.h"
#include "game/match/MatchLengths.h"

namespace app {

namespace {
// Something must follow the two dashes, so `--`, `-h` and `-5` do not count as options here.
// `--seed -5` therefore hands `-5` to the number parser instead of reporting a missing value.
bool isOption(const std::string& s) { return s.size() > 2 && s[0] == '-' && s[1] == '-'; }

struct NamedScreen {
  const char* name;
  game::ScreenId id;
};
// The order here is the order of the names in the error text. usageText() spells the same names
// out by hand, so a screen added here has to be added there too.
constexpr NamedScreen kMenuScreens[] = {
    {"welcome", game::ScreenId::UIWelcome},       {"menu", game::ScreenId::UIMainMenu},
    {"teams", game::ScreenId::UISelectTeam},      {"settings", game::ScreenId::UISetting},
    {"versus", game::ScreenId::UITeamVS},         {"championship", game::ScreenId::UIChampionships},
    {"store", game::ScreenId::UIStoreSwiper},     {"statistics", game::ScreenId::UIStatistics},
    {"achievements", game::ScreenId::UIAchievements},
};
}  // namespace

// The comparison is exact, capitals included: `menu` is found, `Menu` gives nothing.
std::optional<game::ScreenId> menuScreenByName(const std::string& name) {
  for (const NamedScreen& s : kMenuScreens)
    if (name == s.name) return s.id;
  return std::nullopt;
}

std::string menuScreenNames() {
  std::string names;
  // `names` is empty only before the first entry, so the comma goes between names and never at the
  // front: "welcome, menu, teams" and so on.
  for (const NamedScreen& s : kMenuScreens) names += (names.empty() ? "" : ", ") + std::string(s.name);
  return names;
}

// Limits, defaults and lists of names are typed out here and not built from the constants and
// tables the parser uses. A change to kMaxFrames, to the size bounds or to a list of names must be
// made in this text as well.
std::string usageText() {
  return "usage: sixman [options]\n"
         "\n"
         "With no options the game opens in a window.\n"
         "\n"
         "  --headless          run without a window or sound device\n"
         "  --frames N          number of frames to run, at most 10000000 (headless and\n"
         "                      screenshots; default 600)\n"
         "  --seed S            seed of the random source (default 1)\n"
         "  --season            with --headless: play one championship season and print it\n"
         "  --team T            the user's team, 0-15 (with --season or --match)\n"
         "  --stats             with --headless: print the saved career's twenty lifetime\n"
         "                      counters, the achievements obtained and the championship\n"
         "                      matches recorded by season (reads the saved data, writes nothing)\n"
         "  --data-dir DIR      folder of the saved data (default $XDG_DATA_HOME/sixman,\n"
         "                      else ~/.local/share/sixman)\n"
         "  --screenshot FILE   render N frames and write the last one to FILE (PNG)\n"
         "  --viewer [CLIP]     show every animation clip in turn, or only CLIP\n"
         "  --lineup PLAY       the match scene with both teams lined up for PLAY, one of\n"
         "                      run, run1-run5, pass, pass1-pass5, fieldgoal, extrapoint,\n"
         "                      kickoff (the user's team kicks), kickreturn (it receives)\n"
         "  --match             play one match: with --headless it prints a line per play,\n"
         "                      the result and the rewards; in the window the autopilot plays\n"
         "                      the user's part unless --play is given\n"
         "  --opponent O        the computer's team, 0-15 (quick matches; default drawn)\n"
         "  --minutes M         the match length: 3, 5 or 7 (default 3)\n"
         "  --mode MODE         quick (default) or championship (the season's next match)\n"
         "  --ai-vs-ai          the computer's roles play the user's team too\n"
         "  --report json       with --headless --match: one JSON object instead of the lines\n"
         "  --tutorial          with --match: the first match of a first launch, the lesson\n"
         "                      before it (played by the autopilot too; headless, a line per\n"
         "                      step)\n"
         "  --record FILE       write the seed, the options, the saved data and every frame's\n"
         "                      input of the match to FILE\n"
         "  --replay FILE       play a recorded match again (nothing is saved)\n"
         "  --check             with --match or --monkey: check every frame of a match\n"
         "                      (positions, score, ball holder, play length, state changes,\n"
         "                      cameras); the first broken check ends the run with status 1\n"
         "  --monkey            with --headless: the whole game from the menus under random\n"
         "                      touches, drags, flicks, keys, pad buttons, tilt, focus changes\n"
         "                      and resizes for --frames N (default three minutes of game\n"
         "                      time); status 1 on a stuck screen or a broken check\n"
         "  --frames N          with --match: leave the match after N frames, as a player does\n"
         "                      (pause, then the menu)\n"
         "  --play              with --match in the window: the person at the keys plays the\n"
         "                      user's part; with --lineup: run a short play from the line-up by\n"
         "                      hand (the carrier runs, the routes go out, the defence closes in)\n"
         "  --screen NAME       open the menus on one screen: welcome, menu, teams, settings,\n"
         "                      versus, championship, store, statistics, achievements\n"
         "  --showcase          the showcase (two teams running plays) in a window\n"
         "  --match-screen NAME the match scene with a match screen up over sample figures,\n"
         "                      one of coin, coinlost, coinwon, prepare, formation, snap,\n"
         "                      playing, enddown, pause, halftime, gameover, gameoverdialog\n"
         "  --gallery [match]   show the screens' widgets (the menu look, or the match look)\n"
         "  --size WxH          window and screenshot size in pixels (default 800x480)\n"
         "  --aa N              anti-aliasing samples per pixel: 0 (off), 2, 4 (default) or 8;\n"
         "                      0 draws a frame about twice as fast on a software renderer\n"
         "  --help              show this text\n";
}

// The result comes back with or without an error. After an error the options hold whatever was
// read before it, so a caller must look at `error` before using them.
ParseResult parseOptions(const std::vector<std::string>& args) {
  ParseResult r;
  Options& o = r.options;
  // `i` is taken by reference and moved onto the value, so the loop's own ++i then goes to the
  // next option. For `--seed 7` with i = 0 it returns "7" and leaves i at 1. On failure i stays
  // where it was. The pointer leads into `args`, so no text is copied.
  auto needValue = [&](std::size_t& i, const std::string& name) -> const std::string* {
    // An empty argument is accepted as a value, which is why the options that take a file or
    // folder test for empty text themselves.
    if (i + 1 >= args.size() || isOption(args[i + 1])) {
      r.error = name + " needs a value";
      return nullptr;
    }
    return &args[++i];
  };
  // The option's whole-number value from 0 to `max`; otherwise the error says what it needs.
  auto numberValue = [&](std::size_t& i, const std::string& name, std::uint64_t max,
                         const std::string& needs) -> std::optional<std::uint64_t> {
    const std::string* v = needValue(i, name);
    // needValue has already set the error, so nothing is added to it.
    if (!v) return std::nullopt;
    const std::optional<std::uint64_t> n = eng::parseUint64(*v);
    // Text that does not parse and a number above `max` share one message: `--team 16` gives
    // "--team needs a team number from 0 to 15, not '16'".
    if (n && *n <= max) return n;
    r.error = name + " needs " + needs + ", not '" + *v + "'";
    return std::nullopt;
  };
  // The largest 64-bit value, so the range test in numberValue cannot refuse a seed; only text
  // that does not parse is turned down.
  constexpr std::uint64_t kAnySeed = std::numeric_limits<std::uint64_t>::max();
  // A repeated option overwrites the earlier one: `--seed 1 --seed 2` leaves 2.
  for (std::size_t i = 0; i < args.size() && r.error.empty(); ++i) {
    // Bound to the option's own element, so `a` still names the option in messages after a value
    // has been taken and `i` has moved on.
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      // Only sets the flag: the arguments after it are still read, and the checks on combinations
      // still run.
      o.help = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--frames") {
      const std::string needs = "a whole number of frames from 0 to " + std::to_string(kMaxFrames);
      if (const auto n = numberValue(i, a, kMaxFrames, needs)) {
        o.frames = *n;
        // Tells a typed number from the default, even when the two are equal. The monkey run uses
        // its own length when this is not set.
        o.framesGiven = true;
      }
    } else if (a == "--seed") {
      if (const auto n = numberValue(i, a, kAnySeed, "a whole number from 0 to " + std::to_string(kAnySeed))) {
        o.seed = *n;
        // Lets the --replay check below refuse a typed seed, even one equal to the default.
        o.seedGiven = true;
      }
    } else if (a == "--season") {
      o.season = true;
    } else if (a == "--stats") {
      o.stats = true;
    } else if (a == "--team") {
      // The later checks ask whether `team` holds a value, not whether it is nonzero, because 0 is
      // a real team.
      if (const auto n = numberValue(i, a, 15, "a team number from 0 to 15")) o.team = static_cast<int>(*n);
    } else if (a == "--data-dir") {
      if (const std::string* v = needValue(i, a)) {
        if (v->empty())
          r.error = "--data-dir needs a folder, not an empty text";
        else
          o.dataDir = *v;
      }
    } else if (a == "--screenshot") {
      if (const std::string* v = needValue(i, a)) {
        if (v->empty())
          r.error = "--screenshot needs a file name, not an empty text";
        else
          o.screenshot = *v;
      }
    } else if (a == "--lineup") {
      // The parsed play is used only as a test here; the text itself is what is kept.
      // --match-screen below works the same way.
      if (const std::string* v = needValue(i, a)) {
        if (!content::parseLineUpPlay(*v))
          r.error = "--lineup needs one of " + content::lineUpPlayNames() + ", not '" + *v + "'";
        else
          o.lineUp = *v;
      }
    } else if (a == "--aa") {
      if (const std::string* v = needValue(i, a)) {
        auto n = eng::parseInt(*v);
        if (!n || (*n != 0 && *n != 2 && *n != 4 && *n != 8))
          r.error = "--aa needs 0, 2, 4 or 8 samples, not '" + *v + "'";
        else
          o.antiAliasing = *n;
      }
    } else if (a == "--match") {
      o.match = true;
    } else if (a == "--tutorial") {
      o.tutorial = true;
    } else if (a == "--opponent") {
      if (const auto n = numberValue(i, a, 15, "a team number from 0 to 15")) o.opponent = static_cast<int>(*n);
    } else if (a == "--minutes") {
      // The 60 only bounds the number before it is cast to int; isOfferedMatchLength makes the
      // real choice. The wording passed here matches the message below, so 61 and a smaller length
      // that is not offered read alike.
      if (const auto n = numberValue(i, a, 60, "one of the match lengths 3, 5 or 7")) {
        if (game::isOfferedMatchLength(static_cast<int>(*n))) {
          o.minutes = static_cast<float>(*n);
          o.minutesGiven = true;
        } else {
          // numberValue has moved `i` onto the value, so `args[i]` is the text as typed, while `a`
          // is still `--minutes`.
          r.error = "--minutes needs one of the match lengths 3, 5 or 7, not '" + args[i] + "'";
        }
      }
    } else if (a == "--mode") {
      if (const std::string* v = needValue(i, a)) {
        if (*v == "quick" || *v == "championship") {
          o.championship = *v == "championship";
          // `--mode quick` leaves `championship` false, just as giving no mode does, so this flag
          // is what shows the later checks that a mode was typed.
          o.modeGiven = true;
        } else {
          r.error = "--mode needs quick or championship, not '" + *v + "'";
        }
      }
    } else if (a == "--ai-vs-ai") {
      o.aiVsAi = true;
    } else if (a == "--report") {
      if (const std::string* v = needValue(i, a)) {
        if (*v == "json")
          o.reportJson = true;
        else
          r.error = "--report needs json, not '" + *v + "'";
      }
    } else if (a == "--record" || a == "--replay") {
      // One branch serves both options: `a` names the right one in the message, and the
      // conditional yields the field itself, so the assignment lands in `record` or `replay`.
      if (const std::string* v = needValue(i, a)) {
        if (v->empty())
          r.error = a + " needs a file name, not an empty text";
        else
          (a == "--record" ? o.record : o.replay) = *v;
      }
    } else if (a == "--monkey") {
      o.monkey = true;
    } else if (a == "--check") {
      o.check = true;
    } else if (a == "--play") {
      o.play = true;
    } else if (a == "--match-screen") {
      if (const std::string* v = needValue(i, a)) {
        if (!content::ui::parsePreviewScreen(*v))
          r.error = "--match-screen needs one of " + content::ui::previewScreenNames() + ", not '" + *v + "'";
        else
          o.matchScreen = *v;
      }
    } else if (a == "--viewer") {
      o.viewer = true;
      // The clip is optional, so the next argument is taken only when it does not look like an
      // option: `--viewer --aa 2` names no clip. The name is not checked here.
      if (i + 1 < args.size() && !isOption(args[i + 1])) o.viewerClip = args[++i];
    } else if (a == "--showcase") {
      o.showcase = true;
    } else if (a == "--screen") {
      if (const std::string* v = needValue(i, a)) {
        o.screen = menuScreenByName(*v);
        if (!o.screen) r.error = "--screen needs one of " + menuScreenNames() + ", not '" + *v + "'";
      }
    } else if (a == "--gallery") {
      // Set before looking for a value, so a bare `--gallery` means the menu look. A gallery text
      // that is not empty is also how the later checks know the option was given.
      o.gallery = "menu";
      if (i + 1 < args.size() && !isOption(args[i + 1])) o.gallery = args[++i];
      if (o.gallery != "menu" && o.gallery != "match") r.error = "--gallery shows 'menu' or 'match', not '" + o.gallery + "'";
    } else if (a == "--size") {
      if (const std::string* v = needValue(i, a)) {
        const std::size_t x = v->find('x');
        // Splits at the first `x`: `800x480` gives 800 and 480. Without an `x` both halves are
        // left empty and fail the test below. The guard on the height matters, since npos + 1
        // wraps to 0 and the whole text would be parsed as the height.
        const auto w = x == std::string::npos ? std::nullopt : eng::parseInt(v->substr(0, x));
        const auto h = x == std::string::npos ? std::nullopt : eng::parseInt(v->substr(x + 1));
        // The empty halves are tested first, so the values are read only when both exist. The
        // bounds themselves are allowed sizes.
        if (!w || !h || *w < 160 || *h < 120 || *w > 7680 || *h > 4320)
          r.error = "--size needs WIDTHxHEIGHT between 160x120 and 7680x4320, not '" + *v + "'";
        else {
          o.width = *w;
          o.height = *h;
        }
      }
    } else {
      // A stray word that no option took as its value ends up here too.
      r.error = "unknown option '" + a + "'";
    }
  }
  // When several rules are broken, the order of these checks picks the message: `--season --stats`
  // alone reports the missing --headless, not the clash between the two.
  if (r.error.empty() && o.season && !o.headless) r.error = "--season needs --headless";
  if (r.error.empty() && o.stats && !o.headless) r.error = "--stats needs --headless";
  if (r.error.empty() && o.stats && o.season) r.error = "--stats and --season do not go together";
  if (r.error.empty() && o.team && !o.season && !o.match) r.error = "--team needs --season or --match";
  // The options that mean something only in a match. --team, --check and --play are left out
  // because each also goes with something else (--season, --monkey and --lineup), so they have
  // checks of their own.
  const bool matchOnly = o.opponent || o.minutesGiven || o.modeGiven || o.aiVsAi || o.reportJson || !o.record.empty() || o.tutorial ||
                         !o.replay.empty();
  if (r.error.empty() && matchOnly && !o.match)
    r.error = "--opponent, --minutes, --mode, --ai-vs-ai, --report, --record, --replay and --tutorial go with --match";
  if (r.error.empty() && o.check && !o.match && !o.monkey) r.error = "--check goes with --match or --monkey";
  if (r.error.empty() && o.monkey && !o.headless) r.error = "--monkey needs --headless";
  // Not every clash is listed, as other checks catch the rest of them: --opponent and its like
  // have failed for want of --match, --play fails below without --match or --lineup, and
  // --match-screen fails at the end because the monkey runs headless.
  if (r.error.empty() && o.monkey && (o.match || o.season || o.stats || o.team || o.screen || o.viewer || o.showcase ||
                                      !o.lineUp.empty() || !o.gallery.empty() || !o.screenshot.empty()))
    r.error = "--monkey plays the whole game by itself: it goes with --seed, --frames, --data-dir, --size and --check only";
  if (r.error.empty() && o.match &&
      (o.season || o.stats || o.viewer || !o.lineUp.empty() || !o.gallery.empty() || o.showcase || o.screen))
    r.error = "--match goes without --season, --stats, --viewer, --lineup, --gallery, --showcase and --screen";
  if (r.error.empty() && o.reportJson && !o.headless) r.error = "--report json needs --headless";
  // Only the match needs this test; --play with --lineup is covered by --lineup refusing
  // --headless.
  if (r.error.empty() && o.play && o.match && o.headless) r.error = "--play needs the window (no --headless)";
  if (r.error.empty() && o.opponent && o.championship) r.error = "--opponent: the season decides a championship opponent";
  // Only two typed teams can be compared, as in `--team 3 --opponent 3`; the team of the saved
  // career is not known to the parser.
  if (r.error.empty() && o.opponent && o.team && *o.opponent == *o.team) r.error = "--opponent must differ from --team";
  if (r.error.empty() && !o.replay.empty() && !o.record.empty()) r.error = "--record and --replay do not go together";
  // Goes by whether an option was typed, not by its value, so `--replay FILE --match --seed 1` is
  // refused although 1 is the default seed.
  if (r.error.empty() && !o.replay.empty() && (o.team || o.opponent || o.minutesGiven || o.modeGiven || o.aiVsAi ||
                                               o.seedGiven || o.play))
    r.error = "--replay takes the seed and the options from the recording";
  if (r.error.empty() && !o.lineUp.empty() && (o.headless || o.viewer))
    r.error = "--lineup shows the match scene, so it goes without --headless and --viewer";
  if (r.error.empty() && o.play && o.lineUp.empty() && !o.match) r.error = "--play needs --lineup or --match";
  if (r.error.empty() && !o.gallery.empty() && (o.headless || o.viewer || !o.lineUp.empty())) r.error = "--gallery needs a window of its own";
  // Counts the scenes asked for, and more than one is an error. Some pairs, such as --lineup with
  // --viewer, already have a closer message from the checks above. A new option that opens its own
  // scene has to be added to this sum.
  const int scenes = (o.showcase ? 1 : 0) + (o.screen ? 1 : 0) + (o.viewer ? 1 : 0) + (!o.lineUp.empty() ? 1 : 0) + (!o.gallery.empty() ? 1 : 0) +
                     (!o.matchScreen.empty() ? 1 : 0);
  if (r.error.empty() && scenes > 1)
    r.error = "--showcase, --screen, --match-screen, --viewer, --lineup and --gallery each open a scene of their own; choose one";
  // The check above has left at most one of these three set, so the nested choice names the option
  // that was typed.
  if (r.error.empty() && (o.showcase || o.screen || !o.matchScreen.empty()) && o.headless)
    r.error = std::string(o.showcase ? "--showcase" : o.screen ? "--screen" : "--match-screen") + " needs a window";
  return r;
}

}  // namespace app
