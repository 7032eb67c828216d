// Whole matches of the computer against itself with every player looked at after every
// frame: no position, rotation, speed or heading may ever be NaN or infinite, every play
// must end, and the pass game must play. Each match runs in a child process, so that it
// starts from a fresh process as the program does.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/MatchSession.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/scene/Transform.h"
#include "game/match/MatchLog.h"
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

// Plays the match; prints "unsound <frame> <player>" for the first bad frame, then
// "finished F stuck S thrown T completed C kickoffs K returned R".
int playChecked(std::uint64_t seed) {
  eng::HeadlessBackend platform;
  const std::unique_ptr<app::MatchSession> session = test_support::ComputerMatch{seed, 3.0f, std::nullopt}.start(platform);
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
  int kickOffs = 0, returned = 0;
  for (const game::PlayRecord& p : session->log()->plays()) {
    if (p.step != game::GameStep::KICK_OFF) continue;
    ++kickOffs;
    if (p.yards > 0.0f) ++returned;
  }
  const app::MatchSummary s = session->summary();
  std::printf("finished %d stuck %d thrown %d completed %d kickoffs %d returned %d\n", s.finished ? 1 : 0,
              s.totals.stuckPlays, s.totals.passesThrown, s.totals.passesCompleted, kickOffs, returned);
  return 0;
}

struct Figures {
  int finished = 0, stuck = 0, thrown = 0, completed = 0, kickOffs = 0, returned = 0;
  bool read(const std::string& out) {
    const std::size_t at = out.find("finished ");
    return at != std::string::npos &&
           std::sscanf(out.c_str() + at, "finished %d stuck %d thrown %d completed %d kickoffs %d returned %d", &finished,
                       &stuck, &thrown, &completed, &kickOffs, &returned) == 6;
  }
};

// Three matches side by side, each in a child process. Within each no player is ever unsound
// and every play ends; over the three, passes are thrown and caught and kick-offs returned.
TEST(EveryFrameMatch, NoPlayerIsEverNaNEveryPlayEndsAndThePassGamePlays) {
  constexpr std::uint64_t kSeeds[] = {3, 8, 21};
  std::vector<ChildProcess> children;
  for (std::uint64_t seed : kSeeds)
    children.push_back(ChildProcess::fork([seed] {
      const int status = playChecked(seed);
      std::fflush(stdout);
      return status;
    }));
  int thrown = 0, completed = 0, returned = 0;
  for (std::size_t i = 0; i < children.size(); ++i) {
    const ChildOutcome run = children[i].wait(std::chrono::seconds(300));
    SCOPED_TRACE("seed " + std::to_string(kSeeds[i]));
    ASSERT_TRUE(run.exitedWith(0)) << run.describe();
    EXPECT_EQ(run.out.find("unsound"), std::string::npos) << run.out;
    Figures f;
    ASSERT_TRUE(f.read(run.out)) << run.out;
    EXPECT_EQ(f.finished, 1) << run.out;
    EXPECT_EQ(f.stuck, 0) << run.out;
    EXPECT_GT(f.kickOffs, 0) << run.out;
    thrown += f.thrown;
    completed += f.completed;
    returned += f.returned;
  }
  EXPECT_GT(thrown, 0);
  EXPECT_GT(completed, 0);
  EXPECT_GT(returned, 0);
}

}  // namespace
