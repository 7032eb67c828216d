// Whole matches decided by the run game, the computer's roles on both sides, each in a child
// process as the program plays them: what a person watching would check. Every play ends,
// tackles end most runs, both sides gain ground, and over a few seeds there are touchdowns
// and field goals.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/MatchSession.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "game/match/MatchLog.h"
#include "tests/app/match/ComputerMatch.h"
#include "tests/support/ChildProcess.h"

namespace {

using test_support::ChildOutcome;
using test_support::ChildProcess;

constexpr auto kLimit = std::chrono::seconds(280);
constexpr std::uint64_t kSeeds[] = {1, 2, 3, 4};

// What one match came to, as the child tells it.
struct RunGameFigures {
  bool finished = false;
  int runs = 0;
  int runsTackled = 0;
  int touchdowns = 0;
  int fieldGoals = 0;  // attempted, made or missed
  float userRunYards = 0.0f;
  float opponentRunYards = 0.0f;

  static RunGameFigures read(const std::string& text) {
    RunGameFigures f;
    std::istringstream in(text);
    int finished = 0;
    in >> finished >> f.runs >> f.runsTackled >> f.touchdowns >> f.fieldGoals >> f.userRunYards >> f.opponentRunYards;
    f.finished = finished == 1;
    return f;
  }
};

int playAndTell(std::uint64_t seed) {
  eng::HeadlessBackend platform;
  const std::unique_ptr<app::MatchSession> session = test_support::ComputerMatch{seed, 3.0f, 4}.start(platform);
  if (!session) return 2;
  while (session->step()) {
  }
  // A stuck play stops the match with a problem.
  if (!session->problem().empty()) {
    std::fprintf(stderr, "%s\n", session->problem().c_str());
    return 1;
  }
  int runs = 0, tackled = 0;
  for (const game::PlayRecord& p : session->log()->plays()) {
    if (p.step != game::GameStep::NORMAL || p.type != game::OffensiveType::RUN) continue;
    ++runs;
    if (p.outcome == game::PlayOutcome::TACKLED) ++tackled;
  }
  const app::MatchSummary s = session->summary();
  std::printf("%d %d %d %d %d %.1f %.1f\n", s.finished ? 1 : 0, runs, tackled, s.totals.touchdowns,
              s.totals.fieldGoalsMade + s.totals.fieldGoalsMissed, static_cast<double>(s.userRunYards),
              static_cast<double>(s.opponentRunYards));
  std::fflush(stdout);
  return 0;
}

TEST(RunGameMatches, SeededMatchesEndEveryPlayTackleMostRunsAndScoreBothWays) {
  std::vector<ChildProcess> children;
  for (std::uint64_t seed : kSeeds) children.push_back(ChildProcess::fork([seed] { return playAndTell(seed); }));
  int runs = 0, tackled = 0, touchdowns = 0, fieldGoals = 0;
  for (std::size_t i = 0; i < children.size(); ++i) {
    const ChildOutcome outcome = children[i].wait(kLimit);
    ASSERT_TRUE(outcome.exitedWith(0)) << "seed " << kSeeds[i] << ": " << outcome.describe();
    const RunGameFigures f = RunGameFigures::read(outcome.out);
    EXPECT_TRUE(f.finished) << "seed " << kSeeds[i];
    EXPECT_GT(f.runs, 5) << "seed " << kSeeds[i];
    EXPECT_GT(f.userRunYards, 0.0f) << "seed " << kSeeds[i];
    EXPECT_GT(f.opponentRunYards, 0.0f) << "seed " << kSeeds[i];
    runs += f.runs;
    tackled += f.runsTackled;
    touchdowns += f.touchdowns;
    fieldGoals += f.fieldGoals;
  }
  EXPECT_GT(tackled * 2, runs) << tackled << " of " << runs << " runs ended in a tackle";
  EXPECT_GT(touchdowns, 0);
  EXPECT_GT(fieldGoals, 0);
}

}  // namespace
