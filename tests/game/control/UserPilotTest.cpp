// The autopilot's hands on the user's player, through the inputs alone: it chases and dives
// on defence, runs round tacklers and dodges their dives with the ball, and throws to the
// open receiver.
#include <cmath>

#include "engine/base/RandomStream.h"
#include "game/control/UserMoveStates.h"
#include "game/control/UserPassStates.h"
#include "game/control/UserPilot.h"
#include "game/control/UserRunStates.h"
#include "game/control/UserTackleStates.h"
#include "tests/game/control/UserFixture.h"

namespace testing_user {
namespace {

// While a stroke is under way the pilot is not asked, so it cannot start another on top. Otherwise
// the pilot runs first and the pointer after it, which lets a new stroke begin in the same frame.
// The stream and pointer are declared before the pilot because it is built from them; the fixed
// seed makes runs repeatable.
struct PilotInput : eng::InputProvider {
  eng::RandomStream stream{7};
  PointerStroke pointer;
  UserPilot pilot{stream, pointer};
  void provide(std::uint64_t, double realTime, std::vector<eng::InputEvent>& out) override {
    if (pointer.isActive()) return pointer.provide(out);
    pilot.provide(realTime, out);
    pointer.provide(out);
  }
};

class UserPilotTest : public UserFixture, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    UserFixture::SetUp();
    harness.engine().input().setAccelerometerSupported(GetParam());
    harness.engine().setInputProvider(&pilot);
  }
  void TearDown() override {
    // The harness outlives the pilot, a member of this derived fixture, so its own input is put
    // back before the base tears down.
    harness.engine().setInputProvider(&harness.input());
    UserFixture::TearDown();
  }
  // Frames until `done` holds, at most `limit`; -1 when it never did.
  template <typename Done>
  int framesUntil(Done done, int limit) {
    // The condition is tested before each frame, so 0 means it held at once. It is not tested
    // again after the last frame.
    for (int n = 0; n < limit; ++n) {
      if (done()) return n;
      frames(1);
    }
    return -1;
  }
  PilotInput pilot;
};

TEST_P(UserPilotTest, OnDefenceItRunsTheCarrierDownAndDivesAtHim) {
  sides(false);
  carrierAt({6, 0, 14});
  takeControl({0, 0, 0});
  bool byTheButton = false;
  const int toDive = framesUntil(
      [&] {
        if (!in<UserDashState>()) return false;
        // Read at the moment the dive is first seen, before a later state can change the flag.
        byTheButton = !role().isAutoDash;
        return true;
      },
      300);
  ASSERT_GE(toDive, 0) << "no dive in 5 s";
  EXPECT_TRUE(byTheButton);
  EXPECT_LT(glm::length(user->transform().position() - eng::Vec3{6, 0, 14}), 3.5f);
}

TEST_P(UserPilotTest, WithTheBallItRunsUpTheFieldRoundATacklerInTheWay) {
  Posing::pose = PlayerState::MOVING;
  Player* tackler = tacklerAt({0, 0, 7}, {0, 0, -1});
  takeControl({0, 0, 0});
  float closest = 100.0f;
  // 180 frames are 3 s. The tackler stands at z 7, straight in the way, so ending beyond z 10
  // without coming within 1.5 m needs a real detour.
  for (int i = 0; i < 180; ++i) {
    frames(1);
    closest = std::min(closest, glm::length(user->transform().position() - tackler->transform().position()));
  }
  EXPECT_GT(user->transform().position().z, 10.0f);
  EXPECT_GT(closest, 1.5f);
  EXPECT_TRUE(in<UserRunState>());
}

TEST_P(UserPilotTest, WithTheBallItDodgesATacklerDivingAtHim) {
  tacklerAt({0.6f, 0, 3}, {0, 0, -1});  // diving from the right
  takeControl({0, 0, 0});
  const int toDodge = framesUntil(
      [&] {
        // All four dodges end the wait, so a dodge to the wrong side fails the check on direction
        // below and not as a timeout.
        return in<UserJukeLeftState>() || in<UserSpinLeftState>() || in<UserJukeRightState>() ||
               in<UserSpinRightState>();
      },
      30);
  ASSERT_GE(toDodge, 0);
  EXPECT_TRUE(in<UserJukeLeftState>() || in<UserSpinLeftState>()) << "away from the tackler";
}

TEST_P(UserPilotTest, AsQuarterbackItFlicksToTheOpenReceiver) {
  stadium->offensiveType = OffensiveType::PASS;
  blue->canPass = true;
  Player* open = blue->players[1];
  Player* covered = blue->players[2];
  place(open, {7, 0, 12});
  place(covered, {-5, 0, 16});
  place(red->players[2], {-5, 0, 17});  // his marker
  // The covered man is listed first, so taking the first receiver would fail. Seen from the origin
  // the two are about 48 degrees apart, far more than the 8 degrees allowed below.
  blue->ballReceivers = {covered, open};
  takeControl({0, 0, 0});
  ASSERT_TRUE(in<UserPassPrepareState>());
  const int toThrow = framesUntil([&] { return !in<UserPassPrepareState>(); }, 240);
  ASSERT_GE(toThrow, 0) << "no throw in 4 s";
  EXPECT_GE(toThrow / 60.0f, 0.8f);  // it looks before it throws
  const eng::Vec3 towardOpen = eng::safeNormalize(open->transform().position() - user->transform().position());
  EXPECT_GT(glm::dot(UserPassState::getInstance()->throwDirection, towardOpen), std::cos(8.0f * eng::kDeg2Rad));
}

// Each test runs twice, with and without an accelerometer, as the pilot must manage with either
// kind of steering.
INSTANTIATE_TEST_SUITE_P(Steering, UserPilotTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "ByTilt" : "ByTheAxis"; });

}  // namespace
}  // namespace testing_user
