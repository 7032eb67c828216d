/*
 * Checks how players are reused, first through the factory's pool and then through the replay's
 * reset of a single player. The pool test counts how often the prefab is really built, which tells
 * a reused player from a new one. The replay test fills in the stored starting state, moves the
 * player away from it and expects reset_2 to bring it back.
 */
#include "game/players/PlayerFactory.h"

#include "engine/scene/Engine.h"
#include "tests/game/players/PlayersFixture.h"

namespace testing_players {
namespace {

class PlayerPool : public PlayersFixture {};

TEST_F(PlayerPool, HandedBackPlayersWaitHiddenAndComeBackOldestFirstBeforeAnyIsMade) {
  int built = 0;
  harness.engine().resources().registerPrefab("PoolPlayer", [&built](eng::Scene& scene, eng::Object* parent) {
    ++built;
    eng::Object* o = scene.createObject("pooled", parent);
    o->addComponent<Player>();
    return o;
  });
  Player* a = PlayerFactory::create("PoolPlayer");
  Player* b = PlayerFactory::create("PoolPlayer");
  Player* c = PlayerFactory::create("PoolPlayer");
  ASSERT_TRUE(a && b && c);
  EXPECT_EQ(built, 3);
  PlayerFactory::recycle(a);
  PlayerFactory::recycle(b);
  PlayerFactory::recycle(c);
  EXPECT_FALSE(a->object().activeSelf());
  // One that went away meanwhile is passed over.
  a->object().destroy();
  harness.step();
  Player* first = PlayerFactory::create("PoolPlayer", &blue->object());
  EXPECT_EQ(first, b);
  EXPECT_TRUE(b->object().activeSelf());
  EXPECT_EQ(b->transform().parent(), &blue->transform());
  EXPECT_EQ(PlayerFactory::create("PoolPlayer"), c);
  EXPECT_EQ(built, 3);
  // The pool is used up by now, so this call has to build the fourth player.
  EXPECT_NE(PlayerFactory::create("PoolPlayer"), nullptr);
  EXPECT_EQ(built, 4);
  EXPECT_EQ(PlayerFactory::create("NoSuchTemplate"), nullptr);
  PlayerFactory::clear();
  EXPECT_TRUE(PlayerFactory::playerList.empty());
}

TEST_F(PlayerPool, TheReplayPutsAPlayerBackWhereHeStartedInHisFirstRole) {
  Player* p = blue->players[2];
  p->originPos = {2, 0, -5};
  p->originRotation = eng::lookRotation({1, 0, 0});
  p->originTarget = red->players[2];
  p->originType = RoleType::SAD;
  p->transform().setPose({7, 0, 7}, eng::kIdentity);
  p->speed = 4;
  // This change is still pending when reset_2 runs. The 0.3 s run below outlasts its 0.1 s delay,
  // so HAPPY would show if the reset had not dropped it.
  p->delayChangeRole(RoleType::HAPPY, 0.1f);
  p->reset_2();
  EXPECT_EQ(p->transform().position(), eng::Vec3(2, 0, -5));
  EXPECT_NEAR(glm::length(p->direction - eng::Vec2(1, 0)), 0.0f, 1e-6f);
  EXPECT_EQ(p->target, red->players[2]);
  EXPECT_TRUE(p->isRole(RoleType::SAD));
  EXPECT_EQ(p->getPreRole(), RoleType::WAIT);
  EXPECT_EQ(p->speed, 0.0f);
  runFor(0.3);
  // SAD may have moved on to WALK_AROUND by itself in that time.
  EXPECT_TRUE(p->isRole(RoleType::SAD) || p->isRole(RoleType::WALK_AROUND));
}

}  // namespace
}  // namespace testing_players
