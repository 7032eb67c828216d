/*
 * Checks the order of events when players change roles at once, after a delay, as a group or
 * through a command. A logging role writes each enter and exit, with role and player name, into
 * one shared list, so most tests compare whole sequences and not just the final state. The last
 * test uses the game's own roles instead, to show that an object passed from one player to another
 * starts afresh.
 */
#include <string>

#include "engine/base/Time.h"
#include "game/players/roles/DeadBallRoles.h"
#include "tests/game/players/PlayersFixture.h"

namespace testing_players {
namespace {

// Writes every enter and exit into one log: "enter HAPPY Blue0" ...
std::vector<std::string> g_log;
// Exit gets no player as an argument and reads the name through the player field, which must still
// point at the leaving owner at that time.
struct LoggingRole : BaseRole {
  void enter(Player& o) override {
    BaseRole::enter(o);
    g_log.push_back(std::string("enter ") + roleTypeName(type) + " " + o.object().name());
  }
  void exit() override { g_log.push_back(std::string("exit ") + roleTypeName(type) + " " + player->object().name()); }
};

class RoleSwitching : public PlayersFixture {
 protected:
  // The log is global and outlives a test, so it has to be emptied here. The second clear drops
  // anything logged while the roles were swapped and the names set, and a test starts with an
  // empty list.
  void SetUp() override {
    PlayersFixture::SetUp();
    g_log.clear();
    useRoles([](RoleType) { return std::make_unique<LoggingRole>(); });
    p = blue->players[0];
    q = red->players[0];
    p->object().setName("Blue0");
    q->object().setName("Red0");
    g_log.clear();
  }
  Player* p = nullptr;
  Player* q = nullptr;
};

TEST_F(RoleSwitching, ChangingToTheCurrentTypeExitsAndEntersAgainAndRemembersIt) {
  p->changeRole(RoleType::HAPPY);
  const BaseRole* happy = p->currentRole.get();
  g_log.clear();
  p->changeRole(RoleType::HAPPY);
  EXPECT_EQ(g_log, (std::vector<std::string>{"exit HAPPY Blue0", "enter HAPPY Blue0"}));
  // This works only if the old object is returned before the new one is drawn: the HAPPY list was
  // empty, so the one just given back is the one handed out.
  EXPECT_EQ(p->currentRole.get(), happy);  // the same object came straight back
  EXPECT_EQ(p->getPreRole(), RoleType::HAPPY);
  EXPECT_EQ(p->currentType, RoleType::HAPPY);
}

TEST_F(RoleSwitching, APlayWithoutAPreviousRoleAnswersWait) {
  p->changeRole(RoleType::SAD);
  // Unlike a change, this forgets the role before it: SAD is not remembered, and the answer WAIT
  // is a default and not a stored value.
  p->initRole(RoleType::HAPPY);
  EXPECT_EQ(p->getPreRole(), RoleType::WAIT);
  EXPECT_FALSE(p->preRole.has_value());
  p->revertToPreRole();  // nothing to go back to
  EXPECT_TRUE(p->isRole(RoleType::HAPPY));

  p->originType = RoleType::TACKLE;
  p->changeRole(RoleType::SAD);
  EXPECT_EQ(p->getPreRole(), RoleType::HAPPY);
  p->revertToPreRole();
  EXPECT_TRUE(p->isRole(RoleType::HAPPY));
  // Going back is itself a remembered change, so going back twice would swap between the same two
  // roles.
  EXPECT_EQ(p->getPreRole(), RoleType::SAD);
  p->revertToOrigeRole();
  EXPECT_TRUE(p->isRole(RoleType::TACKLE));
  // The player came here from HAPPY, so an ordinary change would have answered HAPPY; returning to
  // the origin role clears the memory.
  EXPECT_EQ(p->getPreRole(), RoleType::WAIT);
}

TEST_F(RoleSwitching, ThePreviousRoleIsKeptAsATypeWhileItsObjectServesAnotherPlayer) {
  p->changeRole(RoleType::HAPPY);
  const BaseRole* happy = p->currentRole.get();
  p->changeRole(RoleType::SAD);
  q->changeRole(RoleType::HAPPY);
  EXPECT_EQ(q->currentRole.get(), happy);
  EXPECT_EQ(p->getPreRole(), RoleType::HAPPY);
  p->revertToPreRole();
  EXPECT_TRUE(p->isRole(RoleType::HAPPY));
  // The red player still holds the first HAPPY object, so going back by type has to supply a
  // different one. A remembered pointer would have led to an object in use.
  EXPECT_NE(p->currentRole.get(), happy);
}

TEST_F(RoleSwitching, AChangePendingWhenThePlayerIsResetNeverFires) {
  p->delayChangeRole(RoleType::HAPPY, 0.2f);
  p->delayChangeRole(RoleType::SAD, 0.3f);
  EXPECT_EQ(p->pendingRoleChangeCount(), 2);
  p->reset();
  EXPECT_EQ(p->pendingRoleChangeCount(), 0);
  // Longer than both delays, so either change would have fired by now if it were still waiting.
  runFor(0.5);
  EXPECT_TRUE(p->isRole(RoleType::WAIT));
  EXPECT_TRUE(g_log.empty());
}

TEST_F(RoleSwitching, AChangePendingWhenThePlayerIsHiddenOrDestroyedNeverFires) {
  p->delayChangeRole(RoleType::HAPPY, 0.2f);
  q->delayChangeRole(RoleType::HAPPY, 0.2f);
  p->hidePlayer();
  q->object().destroy();
  // The player is gone with its object, so the team must not keep a pointer to it while the game
  // runs on.
  red->players[0] = nullptr;
  runFor(0.5);
  p->showPlayer();
  // Covers a timer that was merely paused while the player was hidden: its 0.2 s would run out
  // within these 0.3 s after he is shown again.
  runFor(0.3);
  EXPECT_TRUE(p->isRole(RoleType::WAIT));
  // The destroyed player can't be asked for his role, so the log has to answer for him.
  EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "enter HAPPY Red0"), 0);
}

TEST_F(RoleSwitching, TwoPendingChangesBothFireInTheOrderTheyExpireAndTheLaterWins) {
  p->delayChangeRole(RoleType::HAPPY, 0.3f);
  p->delayChangeRole(RoleType::SAD, 0.1f);
  // At 0.2 s only the 0.1 s change has expired, although it was requested second. At 0.4 s the 0.3
  // s one has followed and replaced it.
  runFor(0.2);
  EXPECT_TRUE(p->isRole(RoleType::SAD));
  EXPECT_EQ(p->pendingRoleChangeCount(), 1);
  runFor(0.2);
  EXPECT_TRUE(p->isRole(RoleType::HAPPY));
  EXPECT_EQ(p->pendingRoleChangeCount(), 0);
  EXPECT_EQ(g_log, (std::vector<std::string>{"exit WAIT Blue0", "enter SAD Blue0", "exit SAD Blue0", "enter HAPPY Blue0"}));
}

TEST_F(RoleSwitching, AGroupSwitchLeavesEveryOldRoleBeforeAnyNewOneStarts) {
  Player* group[] = {p, q};
  const RoleType types[] = {RoleType::HAPPY, RoleType::SAD};
  Player::changeRoleOrdinal(group, types);
  EXPECT_EQ(g_log, (std::vector<std::string>{"exit WAIT Blue0", "exit WAIT Red0", "enter HAPPY Blue0", "enter SAD Red0"}));
  EXPECT_EQ(p->getPreRole(), RoleType::WAIT);
  g_log.clear();
  // The pairs are handled in the order given, so red now leaves and enters first. Both ask for the
  // same type and must still get separate objects.
  Player::changeRoleOrdinal(*q, RoleType::TRIP, *p, RoleType::TRIP);
  EXPECT_EQ(g_log, (std::vector<std::string>{"exit SAD Red0", "exit HAPPY Blue0", "enter TRIP Red0", "enter TRIP Blue0"}));
  EXPECT_NE(p->currentRole.get(), q->currentRole.get());
  EXPECT_EQ(q->getPreRole(), RoleType::SAD);
}

TEST_F(RoleSwitching, CommandsSetTheTargetThenTheRole) {
  using Command = void (*)(Player&, Player&);
  struct Case {
    Command command;
    RoleType role;
  };
  const Case cases[] = {{[](Player& a, Player& b) { a.pursue(b); }, RoleType::PURSUE},
                        {[](Player& a, Player& b) { a.pushOther(b); }, RoleType::PUSH},
                        {[](Player& a, Player& b) { a.bePushed(b); }, RoleType::BE_PUSHED},
                        {[](Player& a, Player& b) { a.attack(b); }, RoleType::ATTACK},
                        {[](Player& a, Player& b) { a.resistOther(b); }, RoleType::RESIST_EXTRA}};
  for (const Case& c : cases) {
    // Cleared for each case, otherwise the target left by the previous command would satisfy the
    // check.
    p->target = nullptr;
    c.command(*p, *q);
    EXPECT_EQ(p->target, q);
    EXPECT_TRUE(p->isRole(c.role)) << roleTypeName(c.role);
  }
  p->moveToPos({3, 0, 4});
  EXPECT_TRUE(p->isRole(RoleType::MOVE_TO_POS));
  EXPECT_EQ(p->targetPos, eng::Vec3(3, 0, 4));
}

// With the game's own roles: an object used by one side and then drawn by the other keeps
// nothing of its first player.
class PooledRoles : public PlayersFixture {};

TEST_F(PooledRoles, ARoleUsedByABluePlayerIsFullyReinitialisedForARedOne) {
  // No free roles: the one object built for blue is the one red is handed next.
  RoleFactory::clear();
  Player* b = blue->players[2];
  Player* r = red->players[2];
  // The speed has to be set before the change, because the role copies it on entering.
  b->speed = 6.0f;
  b->changeRole(RoleType::TOUCH_DOWN_HAPPY);
  // This raw pointer stays usable after blue lets go, since the object then waits in the free list
  // and is not destroyed.
  auto* role = static_cast<TouchDownHappyRole*>(b->currentRole.get());
  EXPECT_FLOAT_EQ(role->enterSpeed, 6.0f);
  runFor(1.3);
  EXPECT_TRUE(role->hasPlayHappy);
  b->changeRole(RoleType::WAIT);

  r->speed = 0.0f;
  r->changeRole(RoleType::TOUCH_DOWN_HAPPY);
  // Stops the test if red got another object, as the checks below would then say nothing about
  // reuse.
  ASSERT_EQ(r->currentRole.get(), role);
  EXPECT_EQ(role->player, r);
  EXPECT_FLOAT_EQ(role->enterSpeed, 0.0f);
  // Blue's turn left this flag true. Start runs once per object, so the reset has to happen on
  // every enter.
  EXPECT_FALSE(role->hasPlayHappy);
  // Standing already: the red scorer celebrates at once.
  harness.step();
  EXPECT_TRUE(role->hasPlayHappy);
}

}  // namespace
}  // namespace testing_players
