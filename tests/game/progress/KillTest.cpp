// A child process plays and saves a career in a loop and is killed at random instants; after
// every kill the saved career must load whole, consistent and no older than the last save the
// child finished. SIXMAN_KILL_COUNT sets the number of kills (`make soak` runs many more).
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>

#include "engine/base/Log.h"
#include "game/championship/ChampionshipsSavedCheck.h"
#include "tests/game/progress/SavedGameFixture.h"
#include "tests/support/ChildProcess.h"

namespace game {
namespace {

using test_support::ChildProcess;

int killCount() {
  const char* text = std::getenv("SIXMAN_KILL_COUNT");
  const int n = text ? std::atoi(text) : 0;
  return n > 0 ? n : 300;
}

// The last generation the child reported as saved, or -1.
int lastReported(const std::string& out) {
  std::istringstream lines(out);
  std::string word;
  int generation = -1, n = 0;
  while (lines >> word >> n)
    if (word == "saved") generation = n;
  return generation;
}

class KillTest : public testing::SavedGameTest {
 protected:
  // Restarts from the file, then saves generation after generation: coins and fans carry the
  // generation, and each generation also plays a step of the season.
  int saveForever() {
    restartProcess();
    startGame();
    for (;;) {
      const int generation = GameData::coins + 1;
      GameData::coins = generation;
      GameData::fans = generation;
      if (CC::isSesonOver())
        CC::startNewChampionships();
      else if (CC::isUserOut())
        CC::fakeVS();
      else
        CC::userCompelteCurrentMatch(21.0f, 14.0f, MatchReulstType::Win);
      GameData::saveAllData();
      if (!SaveHealth::failedThisSession()) std::printf("saved %d\n", generation);
      std::fflush(stdout);
    }
  }
  using CC = ChampionshipsController;

  // A kill is not a power cut: what was written before it stays whether or not it reached
  // the disk. In memory the saves take the same time however busy the machine's disk is.
  std::filesystem::path baseFolder() const override {
    std::error_code ec;
    if (std::filesystem::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0) return "/dev/shm";
    return SavedGameTest::baseFolder();
  }
};

TEST_F(KillTest, NoKillLosesCorruptsOrRollsBackTheCareer) {
  const int kills = killCount();
  eng::Random::seed(11);
  int known = 0;  // the generation last found on disk
  // Kills fall anywhere from before the first read to a few saves in. How long a save takes
  // depends on the disk and on what else the machine is doing, so the range follows it.
  int longestDelay = 10000;  // microseconds
  for (int k = 0; k < kills; ++k) {
    ChildProcess child = ChildProcess::fork([this] { return saveForever(); });
    std::this_thread::sleep_for(std::chrono::microseconds(eng::Random::range(0, longestDelay)));
    child.kill();
    const test_support::ChildOutcome outcome = child.wait(std::chrono::seconds(10));
    ASSERT_FALSE(outcome.exited) << "the saving child stopped by itself: " << outcome.describe();
    const int reported = std::max(known, lastReported(outcome.out));
    const int savesSeen = reported - known;
    if (savesSeen == 0) longestDelay = std::min(longestDelay * 5 / 4, 500000);
    if (savesSeen > 4) longestDelay = std::max(longestDelay * 9 / 10, 2000);

    restartProcess();
    eng::ScopedLogCapture log;
    startGame();
    // At most one save may have finished after the last report.
    ASSERT_GE(GameData::coins, reported) << "rolled back at kill " << k;
    ASSERT_LE(GameData::coins, reported + 1) << "kill " << k;
    ASSERT_EQ(GameData::fans, GameData::coins) << "a torn save at kill " << k;
    if (GameData::hasStartChampionships) {
      ASSERT_EQ(ChampionshipsSavedCheck::disagreement(), "") << "kill " << k;
    }
    for (const eng::LogLine& line : log->lines())
      ASSERT_NE(line.text.find("reading the backup"), std::string::npos) << "kill " << k << ": " << line.text;
    ASSERT_FALSE(std::filesystem::exists(AtomicFile::damagedPath(path()))) << "kill " << k;
    known = GameData::coins;
  }
  EXPECT_GT(known, kills / 4) << "the kills came too early to test the saves";
}

}  // namespace
}  // namespace game
