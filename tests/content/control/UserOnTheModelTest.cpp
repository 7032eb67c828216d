// The user's moves on the real model: their clips time them and carry the body, and the
// physics brings the tackles.
#include "game/control/UserMoveStates.h"
#include "game/control/UserRunStates.h"
#include "game/control/UserTackleStates.h"
#include "game/presentation/AnimationController.h"
#include "tests/content/match/MatchSceneFixture.h"
#include "tests/game/control/UserFixture.h"

namespace testing_user {
namespace {

class UserOnTheModel : public testing_match_scene::MatchSceneFixture, public UserScene {
 protected:
  void SetUp() override {
    MatchSceneFixture::SetUp();
    setUpUserScene(harness, stadium);
  }
  void TearDown() override {
    tearDownUserScene();
    MatchSceneFixture::TearDown();
  }

  // Frames until `done` holds, at most `limit`.
  template <typename Done>
  int framesUntil(Done done, int limit) {
    int n = 0;
    while (n < limit && !done()) {
      frames(1);
      ++n;
    }
    return n;
  }
};

TEST_F(UserOnTheModel, AJukeCarriesTheRunnerSidewaysForItsClipAndThenHeRunsOn) {
  tilt(0.0f, -0.5f);
  takeControl({0, 0, -20});
  frames(20);
  const float x = user->transform().position().x;
  key(eng::Key::Q);
  frames(1);
  ASSERT_TRUE(in<UserJukeLeftState>());
  const int juking = framesUntil([&] { return in<UserRunState>(); }, 120);
  EXPECT_NEAR(juking / 60.0f, 0.4667f, 2.5f / 60.0f);  // the juke clip's length
  EXPECT_LT(user->transform().position().x, x - 1.0f);  // a metre and more to his left
  frames(10);
  EXPECT_GT(user->speed, 4.0f);
}

TEST_F(UserOnTheModel, ADiveAttacksForTwoThirdsOfASecondAndLastsItsClip) {
  sides(false);
  carrierAt({0, 0, 30});
  takeControl({0, 0, 0});
  key(eng::Key::Space);
  frames(1);
  ASSERT_TRUE(in<UserDashState>());
  const int attacking = framesUntil([&] { return user->getPlayerState() != PlayerState::ATTACKING; }, 200);
  EXPECT_NEAR(attacking / 60.0f, 0.6333f, 1.5f / 60.0f);
  EXPECT_EQ(user->getPlayerState(), PlayerState::STAND_UP);  // getting up: no tackle now
  const int lying = framesUntil([&] { return in<UserRunState>(); }, 300);
  EXPECT_GT(lying / 60.0f, 0.8f);  // the rest of the dive clip
  EXPECT_LT(lying / 60.0f, 2.0f);
}

TEST_F(UserOnTheModel, ADivingTacklerWhoTouchesTheRunnerBringsHimDownAndEndsThePlay) {
  tilt(0.0f, -0.5f);
  Player* tackler = tacklerAt({0, 0, -15}, {0, 0, -1});
  takeControl({0, 0, -20});
  const int toContact = framesUntil([&] { return in<UserTripState>(); }, 120);
  ASSERT_TRUE(in<UserTripState>()) << "no contact after " << toContact << " frames";
  EXPECT_EQ(user->target, tackler);
  EXPECT_TRUE(user->animationCtrl->isTriping);
  Listener::heard.clear();
  frames(61);
  EXPECT_TRUE(in<UserStandUpState>());
  EXPECT_EQ(Listener::count(MessageType::MSG_TACKLED), 1);
  const int standing = framesUntil([&] { return !user->isRole(RoleType::USER); }, 200);
  EXPECT_GT(standing / 60.0f, 1.0f);  // the stand-up clip
  EXPECT_TRUE(user->isRole(RoleType::SAD));
}

}  // namespace
}  // namespace testing_user
