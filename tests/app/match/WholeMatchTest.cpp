// Whole matches as the headless runner plays them, each in a child process so that it
// starts from a fresh process as the program does: to the game over and saved, the same
// match from the same seed, a recording played back, a championship match left half-way and
// resumed. They are short (quarters of a few seconds) to keep the suite quick.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/Modes.h"
#include "app/Options.h"
#include "tests/support/ChildProcess.h"

namespace {

using test_support::ChildOutcome;
using test_support::ChildProcess;

constexpr auto kLimit = std::chrono::seconds(300);

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The value after "name": in a report, up to the next comma or closing brace.
std::string field(const std::string& json, const std::string& name) {
  const std::string key = "\"" + name + "\": ";
  const std::size_t at = json.find(key);
  if (at == std::string::npos) return "";
  const std::size_t from = at + key.size();
  return json.substr(from, json.find_first_of(",}", from) - from);
}

// The whole number saved under `key`.
int savedInt(const std::string& save, const std::string& key) {
  const std::string start = key + " : ";
  const std::size_t at = save.find(start);
  if (at == std::string::npos) return -1;
  return std::stoi(save.substr(at + start.size()));
}

class WholeMatch : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = std::filesystem::temp_directory_path() / ("sixman_match_" + std::to_string(::getpid()) + "_" + info->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  app::Options options(std::uint64_t seed = 7) const {
    app::Options o;
    o.headless = true;
    o.match = true;
    o.seed = seed;
    o.minutes = 0.4f;  // quarters of 6 s of play
    o.opponent = 5;
    o.dataDir = folder_.string();
    o.reportJson = true;
    return o;
  }

  static ChildOutcome play(const app::Options& o) {
    return ChildProcess::fork([o] {
      const int status = app::runHeadlessMatch(o);
      std::fflush(stdout);
      return status;
    }).wait(kLimit);
  }

  std::string save() const {
    std::ifstream in(folder_ / "sixman_save.txt", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::string path(const std::string& name) const { return (folder_ / name).string(); }

  std::filesystem::path folder_;
};

TEST_F(WholeMatch, AQuickMatchPlaysToItsGameOverAndTheResultIsSaved) {
  const ChildOutcome run = play(options());
  ASSERT_TRUE(run.exitedWith(0)) << run.describe();
  EXPECT_EQ(field(run.out, "finished"), "true") << run.out;
  EXPECT_EQ(field(run.out, "stuckPlays"), "0") << run.out;
  EXPECT_GT(std::stoi(field(run.out, "tackles")) + std::stoi(field(run.out, "touchdowns")), 0) << run.out;
  const std::string saved = save();
  // The rewards reached the file: a match earns at least the fans of a loss.
  EXPECT_GE(savedInt(saved, "fans"), 100) << saved;
  EXPECT_EQ(savedInt(saved, "fans"), std::stoi(field(run.out, "fans"))) << run.out;
  EXPECT_EQ(savedInt(saved, "has_saved_progress"), 0);
}

TEST_F(WholeMatch, AChampionshipMatchPlaysToItsGameOverAndTheSeasonRecordsIt) {
  app::Options o = options();
  o.championship = true;
  o.opponent.reset();
  const ChildOutcome run = play(o);
  ASSERT_TRUE(run.exitedWith(0)) << run.describe();
  EXPECT_EQ(field(run.out, "finished"), "true") << run.out;
  EXPECT_EQ(field(run.out, "mode"), "\"championship\"") << run.out;
  const std::string saved = save();
  EXPECT_EQ(savedInt(saved, "completed_match_count"), 1) << saved;
  EXPECT_EQ(savedInt(saved, "has_saved_progress"), 0) << saved;
}

TEST_F(WholeMatch, TheSameSeedPlaysTheSameMatch) {
  app::Options o = options(11);
  o.aiVsAi = true;
  o.savedDataInMemory = true;
  const ChildOutcome first = play(o);
  const ChildOutcome second = play(o);
  ASSERT_TRUE(first.exitedWith(0)) << first.describe();
  ASSERT_TRUE(second.exitedWith(0)) << second.describe();
  EXPECT_EQ(first.out, second.out);
  o.seed = 12;
  const ChildOutcome other = play(o);
  EXPECT_NE(field(other.out, "eventLogHash"), field(first.out, "eventLogHash"));
}

TEST_F(WholeMatch, ARecordedMatchPlaysBackToTheSameReport) {
  app::Options o = options(3);
  o.record = path("match.rec");
  const ChildOutcome recorded = play(o);
  ASSERT_TRUE(recorded.exitedWith(0)) << recorded.describe();
  app::Options back = options();
  back.replay = o.record;
  back.dataDir.clear();
  const ChildOutcome replayed = play(back);
  ASSERT_TRUE(replayed.exitedWith(0)) << replayed.describe();
  EXPECT_EQ(replayed.out, recorded.out);
  // A damaged recording is refused, not played.
  std::ofstream(path("bad.rec")) << "sixman-recording 1\nseed x\n";
  back.replay = path("bad.rec");
  const ChildOutcome refused = play(back);
  EXPECT_TRUE(refused.exitedWith(1)) << refused.describe();
  EXPECT_TRUE(has(refused.err, "a bad seed")) << refused.err;
}

TEST_F(WholeMatch, AChampionshipMatchLeftHalfWayResumesWhereItStood) {
  app::Options o = options(9);
  o.championship = true;
  o.opponent.reset();
  o.frames = 3000;  // past the opening return, which may take the whole first quarter
  o.framesGiven = true;
  const ChildOutcome left = play(o);
  ASSERT_TRUE(left.exitedWith(0)) << left.describe();
  EXPECT_EQ(field(left.out, "finished"), "false") << left.out;
  const std::string saved = save();
  ASSERT_EQ(savedInt(saved, "has_saved_progress"), 1) << saved;
  const int elapsed = savedInt(saved, "current_time");
  ASSERT_GT(elapsed, 0) << saved;

  app::Options again = options(10);
  again.championship = true;
  again.opponent.reset();
  again.reportJson = false;
  const ChildOutcome resumed = play(again);
  ASSERT_TRUE(resumed.exitedWith(0)) << resumed.describe();
  EXPECT_TRUE(has(resumed.out, ", win") || has(resumed.out, ", loss") || has(resumed.out, ", draw")) << resumed.out;
  // The first play after the resume starts on the saved clock: quarters of 6 s.
  int number = 0, quarter = 0, minutes = 0, seconds = 0;
  ASSERT_EQ(std::sscanf(resumed.out.c_str(), "%d Q%d %d:%d", &number, &quarter, &minutes, &seconds), 4) << resumed.out;
  EXPECT_EQ((quarter - 1) * 6 + (6 - (minutes * 60 + seconds)), elapsed) << resumed.out;
  EXPECT_EQ(savedInt(save(), "has_saved_progress"), 0);
  EXPECT_EQ(savedInt(save(), "completed_match_count"), 1);
}

}  // namespace
