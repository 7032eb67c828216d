// Whole matches in which the autopilot plays the user's part through the user's own states:
// every one ends, the user's defender dives at the carrier in each, the quarterback throws
// and the user's team scores in some. Each match runs in a child process, which reports
// what the user's player did.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <vector>
#include <string>

#include "app/MatchSession.h"
#include "app/Modes.h"
#include "app/Options.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "game/control/UserMoveStates.h"
#include "game/control/UserPassStates.h"
#include "game/control/UserRole.h"
#include "game/control/UserTackleStates.h"
#include "game/match/Stadium.h"
#include "game/players/Player.h"
#include "game/team/Team.h"
#include "tests/support/ChildProcess.h"

namespace {

constexpr std::uint64_t kSeeds[] = {1, 2, 3, 4};

using test_support::ChildOutcome;
using test_support::ChildProcess;

struct UserPart {
  int finished = 0, userScore = 0, dives = 0, dodges = 0, passes = 0, possessions = 0;
};

// What the user's player did in one match, counted a frame at a time.
UserPart playAndWatch(std::uint64_t seed) {
  app::Options o;
  o.headless = true;
  o.match = true;
  o.seed = seed;
  o.minutes = 1.2f;  // quarters of 18 s of play
  o.opponent = 5;
  o.savedDataInMemory = true;
  eng::HeadlessBackend platform;
  std::string error;
  std::unique_ptr<app::MatchSession> session = app::MatchSession::create(o, platform, false, false, error);
  UserPart part;
  if (!session || !session->loadScene(error)) return part;
  const game::UserRole* seen = nullptr;
  const game::State<game::UserRole>* last = nullptr;
  while (session->step()) {
    const game::Stadium* s = game::Stadium::instance;
    const game::Player* user = s && s->blueTeam ? s->blueTeam->userCtrl : nullptr;
    if (!user || !user->isRole(game::RoleType::USER)) {
      seen = nullptr;
      last = nullptr;
      continue;
    }
    const auto& role = static_cast<const game::UserRole&>(*user->currentRole);
    if (&role != seen) ++part.possessions;
    seen = &role;
    const game::State<game::UserRole>* state = role.stateMachine.currentState();
    if (state != last) {
      if (state == game::UserDashState::getInstance() && !role.isAutoDash && !user->isOffensive()) ++part.dives;
      if (state == game::UserJukeLeftState::getInstance() || state == game::UserJukeRightState::getInstance() ||
          state == game::UserSpinLeftState::getInstance() || state == game::UserSpinRightState::getInstance())
        ++part.dodges;
      if (state == game::UserPassState::getInstance()) ++part.passes;
    }
    last = state;
  }
  const app::MatchSummary summary = session->summary();
  part.finished = summary.finished ? 1 : 0;
  part.userScore = summary.userScore;
  return part;
}

TEST(UserPart, TheAutopilotPlaysTheUsersPlayerThroughWholeMatches) {
  // Side by side: each match is a child of its own.
  std::vector<ChildProcess> matches;
  for (const std::uint64_t seed : kSeeds)
    matches.push_back(ChildProcess::fork([seed] {
      const UserPart p = playAndWatch(seed);
      std::printf("%d %d %d %d %d %d\n", p.finished, p.userScore, p.dives, p.dodges, p.passes, p.possessions);
      std::fflush(stdout);
      return 0;
    }));
  int passes = 0, scoringMatches = 0;
  std::ostringstream seen;
  for (std::size_t i = 0; i < matches.size(); ++i) {
    SCOPED_TRACE(kSeeds[i]);
    const ChildOutcome run = matches[i].wait(std::chrono::seconds(300));
    ASSERT_TRUE(run.exitedWith(0)) << run.describe();
    UserPart p;
    ASSERT_EQ(std::sscanf(run.out.c_str(), "%d %d %d %d %d %d", &p.finished, &p.userScore, &p.dives, &p.dodges,
                          &p.passes, &p.possessions),
              6)
        << run.out;
    EXPECT_EQ(p.finished, 1);
    EXPECT_GT(p.possessions, 4);
    EXPECT_GT(p.dives, 0) << "the user's defender never dived";
    passes += p.passes;
    if (p.userScore > 0) ++scoringMatches;
    seen << "seed " << kSeeds[i] << ": scored " << p.userScore << ", dived " << p.dives << ", dodged " << p.dodges
         << ", threw " << p.passes << '\n';
  }
  EXPECT_GT(passes, 0) << "the user's quarterback never threw\n" << seen.str();
  EXPECT_GT(scoringMatches, 0) << "the user's team never scored\n" << seen.str();
}

// A match the autopilot played for the user, recorded, replays to the same report from its
// recorded inputs alone: the steering, the sprint and move keys and the strokes are in it.
TEST(UserPart, TheUsersInputsAreRecordedAndReplayTheSameMatch) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("sixman_user_part_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string recording = (folder / "match.rec").string();
  app::Options o;
  o.headless = true;
  o.match = true;
  o.seed = 2;
  o.minutes = 0.4f;
  o.opponent = 5;
  o.savedDataInMemory = true;
  o.reportJson = true;
  app::Options recorded = o;
  recorded.record = recording;
  app::Options replayed = o;
  replayed.replay = recording;
  const auto play = [](const app::Options& options) {
    return ChildProcess::fork([options] {
             const int status = app::runHeadlessMatch(options);
             std::fflush(stdout);
             return status;
           }).wait(std::chrono::seconds(300));
  };
  const ChildOutcome first = play(recorded);
  ASSERT_TRUE(first.exitedWith(0)) << first.describe();
  std::ifstream in(recording);
  std::stringstream text;
  text << in.rdbuf();
  const auto has = [&](eng::InputEvent::Type type, eng::Key key) {
    const std::string line = "e " + std::to_string(static_cast<int>(type)) + " " + std::to_string(static_cast<int>(key)) + " ";
    return text.str().find(line) != std::string::npos;
  };
  EXPECT_TRUE(has(eng::InputEvent::Type::AxisHorizontal, eng::Key::Unknown)) << "no steering recorded";
  EXPECT_TRUE(has(eng::InputEvent::Type::KeyDown, eng::Key::W)) << "no sprint recorded";
  EXPECT_TRUE(has(eng::InputEvent::Type::KeyDown, eng::Key::Space)) << "no dive recorded";
  const ChildOutcome second = play(replayed);
  ASSERT_TRUE(second.exitedWith(0)) << second.describe();
  EXPECT_EQ(second.out, first.out);
  std::filesystem::remove_all(folder);
}

}  // namespace
