// The saves a championship match makes as it goes (at every end of down, and at the game
// over, where the season records the result and the match in progress is dropped), under
// the worst that can happen to them: the process killed in the middle of one, the disk full,
// the data folder made read-only. After a kill the career must load whole, consistent and
// no poorer than it was on disk; with the disk full or the folder read-only the match plays
// on to its end, the failure is told once, and the file keeps what it held.
// SIXMAN_MATCH_KILL_COUNT sets the number of kills (`make soak` runs many more).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/MatchSession.h"
#include "app/Options.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "game/championship/ChampionshipsController.h"
#include "game/championship/ChampionshipsSavedCheck.h"
#include "game/host/GameController.h"
#include "game/host/ProcessState.h"
#include "game/match/Stadium.h"
#include "game/match/states/StadiumStates.h"
#include "game/progress/AtomicFile.h"
#include "game/progress/DataFolder.h"
#include "game/progress/GameData.h"
#include "game/progress/SaveHealth.h"
#include "tests/support/ChildProcess.h"

namespace {

using test_support::ChildOutcome;
using test_support::ChildProcess;

constexpr auto kLimit = std::chrono::seconds(300);

int killCount() {
  const char* text = std::getenv("SIXMAN_MATCH_KILL_COUNT");
  const int n = text ? std::atoi(text) : 0;
  return n > 0 ? n : 8;
}

std::string readFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The value after "name " in a line of the loader's report.
long valueOf(const std::string& report, const std::string& name) {
  const std::size_t at = report.find(name + " ");
  return at == std::string::npos ? -1 : std::atol(report.c_str() + at + name.size() + 1);
}

class MatchSaves : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // A kill is not a power cut: what was written before it stays whether or not it reached
    // the disk, so the folder may live in memory, where saves take the same time however
    // busy the machine's disk is.
    std::error_code ec;
    const bool shm = std::filesystem::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0;
    const std::filesystem::path base = shm ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
    folder_ = base / ("sixman_match_saves_" + std::to_string(::getpid()) + "_" + info->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::permissions(folder_, std::filesystem::perms::all, ec);
    std::filesystem::remove_all(folder_, ec);
  }

  app::Options championshipMatch(std::uint64_t seed) const {
    app::Options o;
    o.headless = true;
    o.match = true;
    o.championship = true;
    o.seed = seed;
    o.minutes = 0.4f;  // quarters of 6 s of play
    o.dataDir = folder_.string();
    return o;
  }

  // The career as the game finds it on starting: "coins C fans F matches M progress P", the
  // season's first disagreement, and every log line of the loading that is not the backup
  // being read.
  ChildOutcome load() const {
    const std::string folder = folder_.string();
    return ChildProcess::fork([folder] {
             game::resetProcessState();
             game::DataFolder::useFolder(folder);
             eng::ScopedLogCapture log;
             game::GameController::init();
             game::GameData::init();
             game::ChampionshipsController::init();
             std::printf("coins %d fans %d matches %d progress %d\n", game::GameData::coins, game::GameData::fans,
                         game::GameData::completedMatchCount, game::GameData::hasSavedProgress ? 1 : 0);
             const std::string season = game::GameData::hasStartChampionships
                                            ? game::ChampionshipsSavedCheck::disagreement()
                                            : std::string();
             if (!season.empty()) std::printf("season: %s\n", season.c_str());
             for (const eng::LogLine& line : log->lines())
               if (line.text.find("reading the backup") == std::string::npos) std::printf("log: %s\n", line.text.c_str());
             std::fflush(stdout);
             return 0;
           })
        .wait(std::chrono::seconds(30));
  }

  std::string savePath() const { return (folder_ / "sixman_save.txt").string(); }

  std::filesystem::path folder_;
};

// Where a child is killed: in the n-th save of an end of down, or of the game over, at one
// of the two moments a replacement of the file stands half done.
struct KillPoint {
  bool gameOver = false;
  int nth = 1;
  game::FlushStage stage = game::FlushStage::TempWritten;
};

// Plays the season's next match on the folder until the kill point comes (then the process
// dies at once) or the match ends.
int playUntilKilled(const app::Options& o, KillPoint at) {
  game::resetProcessState();
  eng::HeadlessBackend platform;
  std::string error;
  std::unique_ptr<app::MatchSession> session = app::MatchSession::create(o, platform, false, false, error);
  if (!session || !session->loadScene(error)) {
    std::printf("no match: %s\n", error.c_str());
    return 3;
  }
  int seen = 0;
  game::AtomicFile::setFaultHook([&seen, at](game::FlushStage stage) {
    const game::Stadium* s = game::Stadium::instance;
    if (!s || stage != at.stage) return true;
    const game::State<game::Stadium>* now = s->stateMachine.currentState();
    const bool inPoint = at.gameOver ? now == game::StadiumGameOverState::getInstance()
                                     : now == game::StadiumEndDownState::getInstance();
    if (inPoint && ++seen == at.nth) {
      std::printf("killed in %s\n", at.gameOver ? "the game over" : "an end of down");
      std::fflush(stdout);
      ::kill(::getpid(), SIGKILL);
    }
    return true;
  });
  while (session->step()) {
  }
  std::printf("not killed\n");
  return session->summary().finished ? 0 : 4;
}

TEST_F(MatchSaves, NoKillInAMatchsSavesLosesCorruptsOrRollsBackTheCareer) {
  const int kills = killCount();
  eng::Random::seed(23);
  long coins = 0, fans = 0;
  int endOfDownKills = 0, gameOverKills = 0, progressResumed = 0;
  for (int k = 0; k < kills; ++k) {
    KillPoint at;
    at.gameOver = k % 2 == 1;
    // A match of quarters of 6 s has half a dozen ends of down (fewer when resumed); the game over saves once.
    at.nth = at.gameOver ? 1 : eng::Random::range(1, 4);
    at.stage = eng::Random::range(0, 2) == 0 ? game::FlushStage::TempWritten : game::FlushStage::OldMovedToBackup;
    const app::Options o = championshipMatch(static_cast<std::uint64_t>(k) + 1);
    const ChildOutcome played = ChildProcess::fork([o, at] { return playUntilKilled(o, at); }).wait(kLimit);
    ASSERT_FALSE(played.timedOut) << "kill " << k << ": " << played.describe();
    if (played.out.find("killed in") != std::string::npos) {
      ASSERT_FALSE(played.exited) << "kill " << k << ": " << played.describe();
      (at.gameOver ? gameOverKills : endOfDownKills) += 1;
    } else {
      ASSERT_TRUE(played.exitedWith(0)) << "kill " << k << ": " << played.describe();
    }

    const ChildOutcome found = load();
    ASSERT_TRUE(found.exitedWith(0)) << "kill " << k << ": " << found.describe();
    EXPECT_EQ(found.out.find("season: "), std::string::npos) << "kill " << k << ": " << found.out;
    EXPECT_EQ(found.out.find("log: "), std::string::npos) << "kill " << k << ": " << found.out;
    ASSERT_FALSE(std::filesystem::exists(game::AtomicFile::damagedPath(savePath()))) << "kill " << k;
    // Rewards only ever come in: nothing already on disk was lost.
    const long nowCoins = valueOf(found.out, "coins"), nowFans = valueOf(found.out, "fans");
    ASSERT_GE(nowCoins, coins) << "rolled back at kill " << k << ": " << found.out;
    ASSERT_GE(nowFans, fans) << "rolled back at kill " << k << ": " << found.out;
    coins = nowCoins;
    fans = nowFans;
    progressResumed += valueOf(found.out, "progress") == 1 ? 1 : 0;
  }
  // The kills reached both kinds of save, and matches were left half-way to be resumed.
  EXPECT_GT(endOfDownKills, 0);
  EXPECT_GT(gameOverKills, 0);
  EXPECT_GT(progressResumed, 0);
  std::printf("%d kills: %d in an end of down, %d in the game over; %d left a match to resume\n", kills, endOfDownKills,
              gameOverKills, progressResumed);
}

enum class Fault { FullDisk, ReadOnlyFolder };

class MatchSaveFaults : public MatchSaves, public ::testing::WithParamInterface<Fault> {};

TEST_P(MatchSaveFaults, TheMatchPlaysOnWarnsOnceAndTheFileKeepsWhatItHeld) {
  const app::Options o = championshipMatch(31);
  const Fault fault = GetParam();
  const std::string folder = folder_.string(), file = savePath();
  const ChildOutcome run = ChildProcess::fork([o, fault, folder, file] {
                             game::resetProcessState();
                             eng::HeadlessBackend platform;
                             std::string error;
                             auto session = app::MatchSession::create(o, platform, false, false, error);
                             if (!session || !session->loadScene(error)) return 3;
                             // A few plays in, each end of down saved.
                             for (int i = 0; i < 1500; ++i)
                               if (!session->step()) return 4;
                             const std::string before = readFile(file);
                             if (fault == Fault::FullDisk) {
                               // A file size limit stands in for the full disk.
                               ::signal(SIGXFSZ, SIG_IGN);
                               const rlimit limit{64, 64};
                               ::setrlimit(RLIMIT_FSIZE, &limit);
                             } else {
                               ::chmod(folder.c_str(), 0555);
                               // Root may write anywhere; a read-only folder only holds for somebody else.
                               if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 5;
                             }
                             eng::ScopedLogCapture log;
                             while (session->step()) {
                             }
                             int told = 0;
                             for (const eng::LogLine& line : log->lines())
                               told += line.text.find("Progress cannot be saved") != std::string::npos ? 1 : 0;
                             std::printf("finished %d told %d same %d\n", session->summary().finished ? 1 : 0, told,
                                         readFile(file) == before ? 1 : 0);
                             std::fflush(stdout);
                             return 0;
                           }).wait(kLimit);
  ASSERT_TRUE(run.exitedWith(0)) << run.describe();
  EXPECT_NE(run.out.find("finished 1 told 1 same 1"), std::string::npos) << run.describe();
  std::filesystem::permissions(folder_, std::filesystem::perms::all);
  const ChildOutcome found = load();
  ASSERT_TRUE(found.exitedWith(0)) << found.describe();
  EXPECT_EQ(found.out.find("log: "), std::string::npos) << found.out;
  EXPECT_EQ(valueOf(found.out, "progress"), 1) << "the match saved before the fault is still there: " << found.out;
}

INSTANTIATE_TEST_SUITE_P(MatchSaves, MatchSaveFaults, ::testing::Values(Fault::FullDisk, Fault::ReadOnlyFolder),
                         [](const ::testing::TestParamInfo<Fault>& i) {
                           return std::string(i.param == Fault::FullDisk ? "FullDisk" : "ReadOnlyFolder");
                         });

}  // namespace
