// Whole matches of the computer against itself with every player looked at after every
// frame: no position, rotation, speed or heading may ever be NaN or infinite, and every play
// must end. Each match runs in a child process, so that it starts from a fresh process as
// the program does.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "app/MatchSession.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/scene/Transform.h"
#include "game/match/Stadium.h"
#include "game/players/Player.h"
#include "game/team/Team.h"
#include "tests/app/match/ComputerMatch.h"
#include "tests/support/ChildProcess.h"

namespace {

using test_support::ChildOutcome;
using test_support::ChildProcess;

bool finite(float v) { return std::isfinite(v); }

// The first player whose motion is not a number, described; empty when all are sound.
std::string unsoundPlayer() {
  const game::Stadium* stadium = game::Stadium::instance;
  if (!stadium) return "";
  for (const game::Team* team : {stadium->redTeam, stadium->blueTeam}) {
    if (!team) continue;
    for (const game::Player* p : team->players) {
      if (!p) continue;
      const eng::Vec3 at = p->transform().position();
      const eng::Quat q = p->transform().rotation();
      const bool sound = finite(at.x) && finite(at.y) && finite(at.z) && finite(q.w) && finite(q.x) && finite(q.y) &&
                         finite(q.z) && finite(p->speed) && finite(p->direction.x) && finite(p->direction.y);
      if (!sound)
        return std::string(team->isUserTeam ? "blue " : "red ") + std::to_string(p->indexInTeam) + " as " +
               game::roleTypeName(p->currentType);
    }
  }
  return "";
}

// Plays the match; prints "unsound <frame> <player>" for the first bad frame, then the totals.
int playChecked(std::uint64_t seed) {
  eng::HeadlessBackend platform;
  const std::unique_ptr<app::MatchSession> session = test_support::ComputerMatch{seed, 1.0f, std::nullopt}.start(platform);
  if (!session) return 2;
  std::uint64_t frame = 0;
  std::string unsound;
  while (session->step()) {
    ++frame;
    if (unsound.empty()) {
      unsound = unsoundPlayer();
      if (!unsound.empty()) std::printf("unsound %llu %s\n", static_cast<unsigned long long>(frame), unsound.c_str());
    }
  }
  const app::MatchSummary s = session->summary();
  std::printf("finished %d stuck %d plays %d passes %d\n", s.finished ? 1 : 0, s.totals.stuckPlays,
              static_cast<int>(session->log()->plays().size()), s.totals.passesThrown);
  return 0;
}

class EveryFrameMatch : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(EveryFrameMatch, NoPlayerIsEverNaNAndEveryPlayEnds) {
  const std::uint64_t seed = GetParam();
  const ChildOutcome run = ChildProcess::fork([seed] {
                             const int status = playChecked(seed);
                             std::fflush(stdout);
                             return status;
                           }).wait(std::chrono::seconds(300));
  ASSERT_TRUE(run.exitedWith(0)) << run.describe();
  EXPECT_EQ(run.out.find("unsound"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("finished 1 stuck 0"), std::string::npos) << run.out;
}

// Each its own test, so they run side by side.
INSTANTIATE_TEST_SUITE_P(Seeds, EveryFrameMatch, ::testing::Values(3u, 8u, 21u));

}  // namespace
