// Role behaviour that depends on the clips the model really plays.
#include "game/match/MessageDispatcher.h"
#include "game/players/BaseRole.h"
#include "game/players/Player.h"
#include "game/presentation/AnimationController.h"
#include "tests/content/match/MatchSceneFixture.h"

namespace testing_match_scene {
namespace {

// Claims to be diving for as long as it lives, so that only the state of the animation can make
// the two players below differ.
struct Diver : BaseRole {
  bool isInTackleDive() const override { return true; }
};

class RolesOnTheModel : public MatchSceneFixture {};

TEST_F(RolesOnTheModel, ADiveFrozenOnItsLastFrameKeepsItsPoseWhenThePlayEnds) {
  RoleFactory::setRoleMaker([](RoleType t) -> std::unique_ptr<BaseRole> {
    if (t == RoleType::TACKLE) return std::make_unique<Diver>();
    return RoleFactory::buildRole(t);
  });
  content::lineUpTeams(*stadium, content::LineUpPlay{});
  Player* frozen = red->players[1];
  Player* diving = red->players[2];
  frozen->changeRole(RoleType::TACKLE);
  diving->changeRole(RoleType::TACKLE);
  // One clip is held on its last frame and the other is still running, which is the single
  // difference between the two.
  frozen->animationCtrl->dashHoldOver();
  diving->animationCtrl->dash(false);
  harness.step();
  ASSERT_TRUE(frozen->animationCtrl->isOnceAnimClampForever());
  ASSERT_FALSE(diving->animationCtrl->isOnceAnimClampForever());
  MessageDispatcher::broadcastMessage(blue->players[1], MessageSendTarget::ALL_PLAYERS, MessageType::MSG_TACKLED);
  EXPECT_TRUE(frozen->isRole(RoleType::TACKLE));
  // The held diver ignores the end of the play entirely. The other keeps his role for now but has
  // one delayed change waiting.
  EXPECT_EQ(frozen->pendingRoleChangeCount(), 0);
  EXPECT_TRUE(diving->isRole(RoleType::TACKLE));
  EXPECT_EQ(diving->pendingRoleChangeCount(), 1);
  // Just over a second, enough for the delayed change to come due.
  harness.runFor(1.05);
  EXPECT_TRUE(frozen->isRole(RoleType::TACKLE));
  EXPECT_FALSE(diving->isRole(RoleType::TACKLE));
}

TEST_F(RolesOnTheModel, AReversingDefenderStandsWhileTheStopClipPlaysUnlessHeTurnsBack) {
  content::lineUpTeams(*stadium, content::LineUpPlay{});
  Player* d = red->players[0];
  d->changeRole(RoleType::WAIT);
  // Heading and speed are written again before each step, as a running role would do, because the
  // player's own update may overwrite them.
  const auto run = [&](eng::Vec2 heading, int frames) {
    for (int i = 0; i < frames; ++i) {
      d->direction = heading;
      d->speed = 5.0f;
      harness.step();
    }
  };
  run({0, -1}, 3);
  run({0, 1}, 1);  // reversed at 5 m/s
  ASSERT_TRUE(d->isStoping);
  EXPECT_TRUE(d->animationCtrl->isRunStopPlaying());
  run({0, 1}, 5);  // still reversed: planted
  EXPECT_TRUE(d->isStoping);
  // The speed was set to 5 before this step too, so the zero comes from the stop itself.
  EXPECT_EQ(d->speed, 0.0f);
  // This heading is about 11 degrees off the first course (the arctangent of 0.2), well inside the
  // limit.
  run({0.2f, -1}, 1);  // back within 60 degrees of the old course: off again at once
  EXPECT_FALSE(d->isStoping);
  EXPECT_FALSE(d->animationCtrl->isRunStopPlaying());
  EXPECT_EQ(d->speed, 5.0f);
}

}  // namespace
}  // namespace testing_match_scene
