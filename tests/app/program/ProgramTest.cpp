// The program as a user runs it: exit status, what it prints, what it leaves on disk. Under
// the sanitizer build these run the sanitizer build of the program.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/ChildProcess.h"

namespace {

using test_support::ChildOutcome;
using test_support::ChildProcess;
using test_support::ProgramEnvironment;

// The longest wait for one run of the program; a run that hangs shows up as a timed-out outcome
// instead of blocking the suite.
constexpr auto kLimit = std::chrono::seconds(60);

// Runs the program to its end with these arguments. The list is taken by value, so putting
// SIXMAN_PROGRAM in front, where exec expects it, leaves the caller's list alone.
ChildOutcome runProgram(std::vector<std::string> args, const ProgramEnvironment& environment = {}) {
  args.insert(args.begin(), SIXMAN_PROGRAM);
  return ChildProcess::exec(args, environment).wait(kLimit);
}

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Gives each test an empty data folder of its own. The process id and the test's name are both in
// the folder's name, so tests running at the same time do not share a save file.
class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = std::filesystem::temp_directory_path() / ("sixman_program_" + std::to_string(::getpid()) + "_" + info->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    // The error code overload does not throw, so a folder that cannot be removed does not fail a
    // test that has passed.
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  std::string folder() const { return folder_.string(); }
  std::string saveFile() const { return (folder_ / "sixman_save.txt").string(); }
  // Plays a season in the test's folder with a fixed seed. Calls within one test share the save
  // file, so a later call picks up the career the earlier one left.
  ChildOutcome season(std::vector<std::string> extra = {}) {
    std::vector<std::string> args{"--headless", "--season", "--seed", "1", "--data-dir", folder()};
    args.insert(args.end(), extra.begin(), extra.end());
    return runProgram(args);
  }
  std::string read(const std::string& path) const {
    // A file that cannot be opened reads as empty text.
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void write(const std::string& path, const std::string& text) const {
    // The temporary stream closes at the end of the statement, so the text has been handed to the
    // system before a program is started to read it.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
  }
  // The save file with one whole number replaced.
  void edit(const std::string& key, const std::string& value) const {
    std::string text = read(saveFile());
    // The leading "; " ties the match to the whole key, not the tail of a longer one. The value
    // runs up to the next space: with "; coins : 120 : " the three characters "120" are replaced.
    // The key must already be in the file, so a season has to be saved first.
    const std::string start = "; " + key + " : ";
    const std::size_t from = text.find(start) + start.size();
    text.replace(from, text.find(' ', from) - from, value);
    write(saveFile(), text);
  }

 private:
  std::filesystem::path folder_;
};

TEST_F(ProgramTest, ASeasonWhoseSavesFailExitsWithAnErrorNamingTheFolder) {
  // A directory takes the save file's name, so the program has no ordinary file there to read or
  // replace.
  std::filesystem::create_directory(saveFile());
  const ChildOutcome run = season();
  EXPECT_TRUE(run.exitedWith(1)) << run.describe();
  EXPECT_TRUE(has(run.err, "progress could not be saved in " + folder())) << run.describe();
  EXPECT_FALSE(has(run.out, "Saved to")) << run.describe();
}

TEST_F(ProgramTest, AGarbledSaveFileGivesWayToTheBackupInsteadOfEndingTheCareer) {
  // Repeated saves leave a backup and carry the career beyond season 1; a career begun afresh
  // would then give itself away by printing season 1 again.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(season().exitedWith(0));
  write(saveFile(), std::string(2000, '\x7f') + "\n");
  const ChildOutcome run = season();
  ASSERT_TRUE(run.exitedWith(0)) << run.describe();
  EXPECT_FALSE(has(run.out, "sixman season 1,")) << run.describe();
  EXPECT_TRUE(has(run.err, "reading the backup")) << run.describe();
  EXPECT_TRUE(std::filesystem::exists(saveFile() + ".damaged"));
}

TEST_F(ProgramTest, HugeSavedNumbersNeitherOverflowNorGoNegative) {
  ASSERT_TRUE(season().exitedWith(0));
  // 2147483647 is the largest 32-bit signed integer, so adding even one to it as an int would
  // overflow.
  edit("coins", "2147483647");
  edit("fans", "2147483647");
  edit("championships_season", "2147483647");
  const ChildOutcome run = season();
  ASSERT_TRUE(run.exitedWith(0)) << run.describe();
  // Reads the number printed right after the label. It is parsed as a 64-bit value, so a negative
  // or very large number arrives unchanged for the comparison.
  const auto numberAfter = [&](const std::string& label) { return std::atoll(run.out.c_str() + run.out.find(label) + label.size()); };
  EXPECT_GE(numberAfter("Champion of season "), 1) << run.out;
  EXPECT_GE(numberAfter("\nCoins "), 0) << run.out;
  EXPECT_GE(numberAfter(", fans "), 0) << run.out;
  EXPECT_TRUE(has(run.err, "out of range")) << run.describe();
}

TEST_F(ProgramTest, AnInconsistentSeasonIsAnnouncedAsANewOne) {
  ASSERT_TRUE(season().exitedWith(0));
  // Only the count is changed, which puts it at odds with the rest of the saved season.
  edit("completed_match_count", "3");
  const ChildOutcome run = season();
  ASSERT_TRUE(run.exitedWith(0)) << run.describe();
  EXPECT_TRUE(has(run.err, "inconsistent")) << run.describe();
  EXPECT_TRUE(has(run.out, "A new season starts")) << run.out;
  EXPECT_FALSE(has(run.out, "continues after 0")) << run.out;
}

TEST_F(ProgramTest, WithoutADisplayTheWindowModeSaysSoAndFails) {
  // The first list takes variables away and the second sets them. SDL_VIDEODRIVER goes too, since
  // a value inherited from the test's own environment could pick a driver that needs no display.
  const ChildOutcome run = runProgram({}, ProgramEnvironment{{"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}, {}});
  ASSERT_FALSE(run.timedOut) << "it ran on with nothing on screen";
  EXPECT_TRUE(run.exitedWith(1)) << run.describe();
  EXPECT_TRUE(has(run.err, "no window could be opened")) << run.describe();
  EXPECT_TRUE(has(run.err, "SDL_VIDEODRIVER")) << run.describe();
}

TEST_F(ProgramTest, AnUnknownClipIsRefusedWithTheNamesThatExist) {
  const ChildOutcome run = runProgram({"--viewer", "NO_SUCH_CLIP"});
  EXPECT_TRUE(run.exitedWith(2)) << run.describe();
  // Status 2 marks a refused argument, apart from the 1 expected when saves fail or no window
  // opens.
  EXPECT_TRUE(has(run.err, "no animation clip matches 'NO_SUCH_CLIP'")) << run.describe();
  EXPECT_TRUE(has(run.err, "\n  footballer_ballcarrier_kick\n")) << run.describe();
}

// The headless run plays the showcase, and its summary tells two runs apart exactly when
// they behaved differently.
TEST_F(ProgramTest, TheHeadlessSummaryFollowsTheScene) {
  // All three are started before the first wait, so they can run side by side.
  ChildProcess first = ChildProcess::exec({SIXMAN_PROGRAM, "--headless", "--frames", "20"});
  ChildProcess again = ChildProcess::exec({SIXMAN_PROGRAM, "--headless", "--frames", "20"});
  ChildProcess longer = ChildProcess::exec({SIXMAN_PROGRAM, "--headless", "--frames", "40"});
  const ChildOutcome a = first.wait(kLimit), b = again.wait(kLimit), c = longer.wait(kLimit);
  ASSERT_TRUE(a.exitedWith(0) && b.exitedWith(0) && c.exitedWith(0)) << a.describe() << c.describe();
  EXPECT_TRUE(has(a.out, "20 frames of the Showcase")) << a.out;
  EXPECT_EQ(a.out, b.out);
  // Compares from the word "digest" on, because the frame counts printed before it, 20 and 40,
  // would make the whole outputs differ anyway.
  const auto digest = [](const std::string& out) { return out.substr(out.find("digest")); };
  EXPECT_NE(digest(a.out), digest(c.out));
}

TEST_F(ProgramTest, AScreenshotRunEndsCleanly) {
  const std::string png = folder() + "/shot.png";
  const ChildOutcome run = runProgram({"--screenshot", png, "--frames", "2"});
  // Checked before the exit status, so a machine without a usable driver skips the test rather
  // than failing it.
  if (has(run.err, "no window could be opened")) GTEST_SKIP() << "no GL driver here: " << run.err;
  EXPECT_TRUE(run.exitedWith(0)) << run.describe();
  EXPECT_TRUE(std::filesystem::exists(png));
}

// A match left after a few plays, recorded headless, played back headless and in the
// window: the same event log each time.
TEST_F(ProgramTest, ARecordedMatchPlaysBackTheSameHeadlessAndInTheWindow) {
  const std::string recording = folder() + "/match.rec";
  const ChildOutcome recorded = runProgram({"--headless", "--match", "--seed", "4", "--frames", "600", "--record",
                                            recording, "--data-dir", folder()});
  ASSERT_TRUE(recorded.exitedWith(0)) << recorded.describe();
  // Cuts out the line that begins at "Final:", without its newline, or gives an empty string if
  // there is none.
  const auto finalLine = [](const std::string& out) {
    const std::size_t at = out.find("Final:");
    return at == std::string::npos ? std::string() : out.substr(at, out.find('\n', at) - at);
  };
  // Must come before the comparisons below: two outputs that both lacked the line would give equal
  // empty strings.
  ASSERT_TRUE(has(finalLine(recorded.out), "event log")) << recorded.out;
  const ChildOutcome headless = runProgram({"--headless", "--match", "--replay", recording});
  EXPECT_TRUE(headless.exitedWith(0)) << headless.describe();
  EXPECT_EQ(finalLine(headless.out), finalLine(recorded.out));
  // SDL's offscreen driver lets the windowed path run with no display. By now the headless
  // playback has been checked, so a skip below gives up only the window's part.
  const ChildOutcome window =
      runProgram({"--match", "--replay", recording}, ProgramEnvironment{{}, {{"SDL_VIDEODRIVER", "offscreen"}}});
  if (has(window.err, "no window could be opened")) GTEST_SKIP() << "no GL driver here: " << window.err;
  EXPECT_TRUE(window.exitedWith(0)) << window.describe();
  EXPECT_EQ(finalLine(window.out), finalLine(recorded.out));
}

TEST_F(ProgramTest, AHeadlessMatchReportsAsJson) {
  const std::string recording = folder() + "/match.rec";
  ASSERT_TRUE(runProgram({"--headless", "--match", "--frames", "600", "--record", recording, "--data-dir", folder()})
                  .exitedWith(0));
  const ChildOutcome run = runProgram({"--headless", "--match", "--replay", recording, "--report", "json"});
  ASSERT_TRUE(run.exitedWith(0)) << run.describe();
  for (const char* key : {"\"options\"", "\"score\"", "\"playsByOutcome\"", "\"touchdowns\"", "\"fieldGoals\"",
                          "\"extraPoints\"", "\"twoPointTries\"", "\"safeties\"", "\"turnovers\"", "\"tackles\"",
                          "\"passes\"", "\"yards\"", "\"frames\"", "\"stuckPlays\"", "\"eventLogHash\""})
    EXPECT_TRUE(has(run.out, key)) << key << " in " << run.out;
  EXPECT_EQ(run.out.find("Final:"), std::string::npos);
  // The opening brace must be the very first character, so that nothing printed ahead of the
  // report spoils it as JSON.
  EXPECT_EQ(run.out.front(), '{');
}

// A first launch's first match: the autopilot plays the whole lesson, step by step, and
// the match after it; the career then knows the lesson is done.
TEST_F(ProgramTest, AFirstLaunchsFirstMatchPlaysTheWholeLessonFirst) {
  const ChildOutcome run = runProgram({"--headless", "--match", "--tutorial", "--frames", "4000", "--data-dir", folder()});
  ASSERT_TRUE(run.exitedWith(0)) << run.describe();
  std::size_t at = 0;
  for (const char* step : {"Welcome", "Snap", "Run", "RunSteer", "Action", "ActionSpin", "ActionJuke", "ActionSpeedUp", "Pass",
                           "PassGreat", "Kick", "KickGood", "NoPunt", "TacklePrepare", "Tackle", "End", "Destory"}) {
    // Each search starts after the previous find, which enforces the order. The newline ends the
    // name, so "Run" cannot match the "RunSteer" line, nor "Pass" the "PassGreat" one. The names
    // are spelled as the program prints them.
    const std::size_t found = run.out.find(std::string("lesson: ") + step + "\n", at);
    ASSERT_NE(found, std::string::npos) << "the " << step << " step, in order, in:\n" << run.out;
    at = found + 1;
  }
  // Searching from the last step on means that an earlier kick-off does not count.
  EXPECT_NE(run.out.find(" kick-off ", at), std::string::npos) << "the match followed:\n" << run.out;
  const std::string saved = read(saveFile());
  // The colon after the number closes it, so 1 is not found in 10.
  EXPECT_TRUE(has(saved, "in_tutorial : 0 :")) << saved;
  EXPECT_TRUE(has(saved, "has_start_play : 1 :")) << saved;
}

}  // namespace
