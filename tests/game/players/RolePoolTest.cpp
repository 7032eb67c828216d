/*
 * Exercises the free lists from which players draw their role objects. A role change hands the old
 * object to the back of the list for its type and takes the new one from the front of its own
 * list, building one only when that list is empty. The fixture swaps in a role that numbers itself
 * when built and counts its calls, so reuse shows as a repeated id and an unchanged build count.
 * The last test works without the fixture and asks the builder for the game's own roles.
 */
#include <algorithm>
#include <set>

#include "game/players/roles/DeadBallRoles.h"
#include "game/players/roles/IdleRoles.h"
#include "game/players/roles/TripRole.h"
#include "tests/game/players/PlayersFixture.h"

namespace testing_players {
namespace {

// Counts how often each object is started and entered.
struct CountingRole : BaseRole {
  // Shared by all instances and set back to 0 for each test, so a higher id means a later
  // construction.
  static inline int built = 0;
  int starts = 0;
  int enters = 0;
  int exits = 0;
  int id = ++built;
  void start(Player& o) override {
    BaseRole::start(o);
    ++starts;
  }
  void enter(Player& o) override {
    BaseRole::enter(o);
    ++enters;
  }
  void exit() override { ++exits; }
};

class RolePool : public PlayersFixture {
 protected:
  void SetUp() override {
    PlayersFixture::SetUp();
    CountingRole::built = 0;
    // Whatever type is asked for, the same class is built; the lists still keep the types apart.
    useRoles([](RoleType) { return std::make_unique<CountingRole>(); });
  }
  // The cast is unchecked, so the player must hold a role that came from this fixture's builder.
  static CountingRole* counting(Player* p) { return static_cast<CountingRole*>(p->currentRole.get()); }
};

TEST_F(RolePool, RolesComeBackFirstInFirstOutAndStartOncePerObject) {
  Player* a = blue->players[0];
  Player* b = blue->players[1];
  Player* c = red->players[0];
  a->changeRole(RoleType::HAPPY);
  b->changeRole(RoleType::HAPPY);
  const int first = counting(a)->id, second = counting(b)->id;
  // After both changes the HAPPY list holds first, then second. The next two draws, by c and then
  // a, must return them in that order.
  a->changeRole(RoleType::SAD);  // a's HAPPY goes back first
  b->changeRole(RoleType::SAD);
  EXPECT_EQ(RoleFactory::roleList[static_cast<std::size_t>(RoleType::HAPPY)].size(), 2u);
  c->changeRole(RoleType::HAPPY);
  EXPECT_EQ(counting(c)->id, first);
  a->changeRole(RoleType::HAPPY);
  EXPECT_EQ(counting(a)->id, second);
  // Drawn again, not built again: start ran once, enter every time.
  EXPECT_EQ(counting(c)->starts, 1);
  // One enter was for a and one for c, although start ran only when the object was new.
  EXPECT_EQ(counting(c)->enters, 2);
  EXPECT_EQ(counting(c)->player, c);
  b->changeRole(RoleType::HAPPY);  // the list is empty: a new one
  EXPECT_GT(counting(b)->id, second);
}

TEST_F(RolePool, ARoleObjectIsNeverHeldByTwoPlayers) {
  std::vector<Player*> all;
  for (Team* t : {red, blue})
    for (Player* p : t->players) all.push_back(p);
  const RoleType kinds[] = {RoleType::HAPPY, RoleType::SAD, RoleType::TACKLE};
  for (int round = 0; round < 20; ++round) {
    // The kinds shift by one each round: player 0 goes HAPPY, SAD, TACKLE and player 1 SAD,
    // TACKLE, HAPPY. Every player therefore gives an object back and draws another in each round,
    // while others are doing the same.
    for (std::size_t i = 0; i < all.size(); ++i) all[i]->changeRole(kinds[(i + static_cast<std::size_t>(round)) % 3]);
    std::set<const BaseRole*> held;
    // The insert reports false when the pointer is already in the set, which would mean two
    // players share one object.
    for (Player* p : all) EXPECT_TRUE(held.insert(p->currentRole.get()).second);
    // None of the held ones waits in the pool as well.
    for (const RoleQueue& q : RoleFactory::roleList)
      for (std::size_t k = 0; k < q.size(); ++k) EXPECT_EQ(held.count(q.at(k)), 0u);
  }
}

TEST_F(RolePool, NoRoleForATypeOutsideTheListOrWithoutAnOwner) {
  // Valid types run from 0 to ROLE_COUNT - 1, that is 0 to 39, so 40 is the first value past the
  // end and -1 the last one before the start.
  EXPECT_EQ(RoleFactory::createRole(static_cast<RoleType>(40), blue->players[0]), nullptr);
  EXPECT_EQ(RoleFactory::createRole(static_cast<RoleType>(-1), blue->players[0]), nullptr);
  EXPECT_EQ(RoleFactory::createRole(RoleType::HAPPY, nullptr), nullptr);
  // A player given no role drops messages and reports idle.
  Player* p = blue->players[0];
  p->changeRole(static_cast<RoleType>(99));
  EXPECT_EQ(p->currentRole, nullptr);
  EXPECT_EQ(p->getPlayerState(), PlayerState::IDLE);
  EXPECT_EQ(p->getCurrentRoleState(), -1);
  // There is nothing to compare here: the check is that delivery to a player without a role gets
  // through the step without crashing.
  MessageDispatcher::sendMessage(nullptr, p, MessageType::MSG_TACKLED);
  harness.step();
}

TEST_F(RolePool, AWarmedPoolHandsOutRolesWithoutBuildingAny) {
  const int before = CountingRole::built;
  RoleFactory::warmUp(*blue->players[0], 3);
  // The lists hold no free role at first, so each of the 40 types needs three new objects, 120 in
  // all.
  EXPECT_EQ(CountingRole::built - before, 3 * BaseRole::ROLE_COUNT);
  for (const RoleQueue& q : RoleFactory::roleList) EXPECT_GE(q.size(), 3u);
  const int warmed = CountingRole::built;
  // Three players use up exactly the three free TACKLE roles; a fourth would force a build.
  for (int i = 0; i < 3; ++i) red->players[static_cast<std::size_t>(i)]->changeRole(RoleType::TACKLE);
  EXPECT_EQ(CountingRole::built, warmed);
  // Topping up builds only what is in use now.
  RoleFactory::warmUp(*blue->players[0], 3);
  // Only the TACKLE list fell below three. The roles these players left went back to their own
  // list, which needs no topping up.
  EXPECT_EQ(CountingRole::built, warmed + 3);
}

TEST_F(RolePool, ClearingDropsOnlyTheFreeRoles) {
  Player* p = blue->players[0];
  p->changeRole(RoleType::HAPPY);
  blue->players[1]->changeRole(RoleType::SAD);
  // This makes the test meaningful: one role is free while another, HAPPY, is still held when the
  // lists are cleared.
  blue->players[1]->changeRole(RoleType::WAIT);  // SAD now free
  RoleFactory::clear();
  for (const RoleQueue& q : RoleFactory::roleList) EXPECT_TRUE(q.empty());
  ASSERT_NE(p->currentRole, nullptr);
  EXPECT_EQ(p->currentRole->type, RoleType::HAPPY);
}

// The game's own mapping: every type is served by a class of its own.
TEST(RoleCatalogue, EveryRoleTypeResolvesToARoleOfThatType) {
  // Written out by hand so that a type added to the enum without an entry here makes the test
  // fail.
  const std::set<RoleType> written{
      RoleType::WAIT, RoleType::HAPPY, RoleType::SAD, RoleType::TOUCH_DOWN_HAPPY, RoleType::WALK_AROUND,
      RoleType::TRIP, RoleType::MOVE_TO_POS,
      // the snap and the kicks
      RoleType::SNAP_READY, RoleType::CENTER, RoleType::SNAP_RECEIVE, RoleType::RB_RECEIVE, RoleType::HOLDER,
      RoleType::KICK,
      // the run game
      RoleType::QB, RoleType::TACKLE, RoleType::LB, RoleType::LB_RUN_TO_POS, RoleType::BLITZ, RoleType::PURSUE,
      RoleType::ZONE_DEFENSE_PURSUE, RoleType::MOVE_TO_FORWARD, RoleType::PASS_AWAY_FROM_USER, RoleType::RESIST,
      RoleType::BLOCKED, RoleType::GET_RID_OF_RESIST, RoleType::BE_GOTTEN_RID_OF_RESIST, RoleType::FAKE_RESIST,
      RoleType::TE, RoleType::ATTACK, RoleType::PUSH, RoleType::BE_PUSHED, RoleType::RESIST_EXTRA,
      // the user's control
      RoleType::USER,
      // the pass game
      RoleType::RUN_POSITION, RoleType::MAN_MARK, RoleType::RECEIVE, RoleType::FAKE_RECEIVE, RoleType::ZONE_DEFENSE,
      RoleType::AFTER_RECEIVE_SLOW_FOLLOW, RoleType::PASSING_SHOW};
  for (int i = 0; i < BaseRole::ROLE_COUNT; ++i) {
    const auto type = static_cast<RoleType>(i);
    std::unique_ptr<BaseRole> role = RoleFactory::buildRole(type);
    ASSERT_NE(role, nullptr) << roleTypeName(type);
    EXPECT_EQ(written.count(type), 1u) << roleTypeName(type);
  }
  // The loop shows that each type is in the set; equal sizes then show that the set has no entry
  // beyond those types.
  EXPECT_EQ(written.size(), static_cast<std::size_t>(BaseRole::ROLE_COUNT));
  EXPECT_NE(dynamic_cast<TripRole*>(RoleFactory::buildRole(RoleType::TRIP).get()), nullptr);
  EXPECT_NE(dynamic_cast<TouchDownHappyRole*>(RoleFactory::buildRole(RoleType::TOUCH_DOWN_HAPPY).get()), nullptr);
  EXPECT_EQ(RoleFactory::buildRole(static_cast<RoleType>(40)), nullptr);
}

}  // namespace
}  // namespace testing_players
