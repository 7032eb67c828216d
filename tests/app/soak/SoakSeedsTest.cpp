// A few fixed runs of what `make soak` and `make monkey` run at length: whole checked
// matches of each kind (the computer or the autopilot at the user's side, quick and
// championship), every frame held to the match checks, the cameras' among them; and the
// whole game under random input for a minute. Each runs in a child, as the program does.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/MatchSession.h"
#include "app/Modes.h"
#include "app/Options.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "game/match/Stadium.h"
#include "game/team/Team.h"
#include "tests/support/ChildProcess.h"

namespace {

using test_support::ChildOutcome;
using test_support::ChildProcess;

constexpr auto kLimit = std::chrono::seconds(300);

class SoakSeeds : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = std::filesystem::temp_directory_path() /
              ("sixman_soak_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  app::Options checkedMatch(std::uint64_t seed, bool championship, bool aiVsAi) const {
    app::Options o;
    o.headless = true;
    o.match = true;
    o.check = true;
    o.reportJson = true;
    o.seed = seed;
    o.minutes = 1.0f;  // quarters of 15 s of play
    o.championship = championship;
    o.aiVsAi = aiVsAi;
    o.team = static_cast<int>(seed % 16);
    o.dataDir = (folder_ / "career").string();
    o.record = (folder_ / "match.rec").string();
    return o;
  }

  static ChildOutcome run(const std::function<int()>& body) {
    return ChildProcess::fork([body] {
      const int status = body();
      std::fflush(stdout);
      return status;
    }).wait(kLimit);
  }

  std::filesystem::path folder_;
};

struct Kind {
  const char* name;
  std::uint64_t seed;
  bool championship;
  bool aiVsAi;
};

class CheckedMatch : public SoakSeeds, public ::testing::WithParamInterface<Kind> {};

TEST_P(CheckedMatch, PlaysToItsGameOverWithEveryCheckHeld) {
  const Kind& k = GetParam();
  const app::Options o = checkedMatch(k.seed, k.championship, k.aiVsAi);
  const ChildOutcome r = run([o] { return app::runHeadlessMatch(o); });
  EXPECT_TRUE(r.exitedWith(0)) << r.describe();
  EXPECT_NE(r.out.find("\"finished\": true"), std::string::npos) << r.out;
  EXPECT_EQ(r.err.find("a match check broke"), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(SoakSeeds, CheckedMatch,
                         ::testing::Values(Kind{"QuickAutopilot", 20231, false, false},
                                           Kind{"QuickComputers", 20232, false, true},
                                           Kind{"ChampionshipAutopilot", 20233, true, false},
                                           Kind{"ChampionshipComputers", 20234, true, true}),
                         [](const ::testing::TestParamInfo<Kind>& i) { return std::string(i.param.name); });

TEST_F(SoakSeeds, ABrokenCheckEndsTheRunNamingItsFrameTheSeedAndTheRecording) {
  const app::Options o = checkedMatch(20235, false, false);
  const ChildOutcome r = run([o] {
    eng::HeadlessBackend platform;
    std::string error;
    std::unique_ptr<app::MatchSession> session = app::MatchSession::create(o, platform, false, false, error);
    if (!session || !session->loadScene(error)) return 3;
    for (int i = 0; i < 100; ++i)
      if (!session->step()) return 4;
    // A score taken back, as a fault in the rules would.
    game::Stadium::instance->redTeam->score = -1;
    if (session->step()) return 5;
    std::printf("%s\n", session->problem().c_str());
    return session->finish(error) ? 0 : 6;
  });
  ASSERT_TRUE(r.exitedWith(0)) << r.describe();
  EXPECT_NE(r.out.find("a match check broke at frame 101: the score went back from 0-0 to 0--1 (seed 20235; replay: " +
                       o.record + ")"),
            std::string::npos)
      << r.out;
  EXPECT_TRUE(std::filesystem::exists(o.record));
}

TEST_F(SoakSeeds, TheWholeGameUnderRandomInputNeverCrashesNorSticks) {
  struct Case {
    std::uint64_t seed;
    std::uint64_t frames;
  };
  // 8000028 spends over ten seconds in the lesson, which takes taps with no button up.
  for (const Case c : {Case{12, 3600}, Case{8000028, 1800}}) {
    SCOPED_TRACE(c.seed);
    app::Options o;
    o.headless = true;
    o.monkey = true;
    o.check = true;
    o.seed = c.seed;
    o.frames = c.frames;
    o.framesGiven = true;
    o.dataDir = (folder_ / ("career" + std::to_string(c.seed))).string();
    const ChildOutcome r = run([o] { return app::runHeadlessMonkey(o); });
    EXPECT_TRUE(r.exitedWith(0)) << r.describe();
    // It got somewhere: through screens into a match.
    const std::string head = "monkey: seed " + std::to_string(c.seed) + ", " + std::to_string(c.frames) + " frames";
    EXPECT_NE(r.out.find(head), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find(" 0 matches"), std::string::npos) << r.out;
  }
}

}  // namespace
