// What a player's body touches reaches his role, and the scene goes away cleanly.
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "game/players/BaseRole.h"
#include "game/players/Player.h"
#include "tests/content/match/MatchSceneFixture.h"

namespace testing_match_scene {
namespace {

struct Touches {
  int collisions = 0;
  int triggers = 0;
};
// Kept outside the roles, because a player's role object is replaced at each change. A player
// without an entry reads as zero touches.
std::map<const Player*, Touches> g_touches;

// Counts under the owning player, so the test sees that a contact reached the right man's role and
// not just some role.
struct FeelingRole : BaseRole {
  void onCollisionEnter(const eng::Collision&) override { ++g_touches[player].collisions; }
  void onTriggerEnter(eng::Collider&) override { ++g_touches[player].triggers; }
};

class MatchContacts : public MatchSceneFixture {};

TEST_F(MatchContacts, BodiesTouchingAndTheUsersTriggerReachTheRoles) {
  g_touches.clear();
  // Only WAIT is replaced by the counting role. Other types still go through the normal builder.
  RoleFactory::setRoleMaker([](RoleType t) -> std::unique_ptr<BaseRole> {
    if (t == RoleType::WAIT) return std::make_unique<FeelingRole>();
    return RoleFactory::buildRole(t);
  });
  content::lineUpTeams(*stadium, content::LineUpPlay{});
  for (Team* t : {blue, red})
    for (Player* p : t->players) p->changeRole(RoleType::WAIT);
  harness.step(3);
  // The first three steps let contacts caused by the line-up itself happen, and then they are
  // forgotten.
  g_touches.clear();
  Player* a = blue->players[0];
  Player* b = red->players[0];
  Player* c = red->players[5];
  b->transform().setPosition(a->transform().position() + eng::Vec3{0.3f, 0, 0});
  harness.step(3);
  // Entering is reported once, although the bodies stay together for three steps. The third player
  // touches nobody and must stay at zero.
  EXPECT_EQ(g_touches[a].collisions, 1);
  EXPECT_EQ(g_touches[b].collisions, 1);
  EXPECT_EQ(g_touches[c].collisions, 0);
  // The user's trigger, once on, tells both sides who came near.
  Player* user = blue->players[1];
  user->enableTrigger();
  c->transform().setPosition(user->transform().position() + eng::Vec3{0, 0, 1.0f});
  harness.step(3);
  // At least one, because other players may come near the trigger too.
  EXPECT_GE(g_touches[user].triggers, 1);
  EXPECT_GE(g_touches[c].triggers, 1);
}

TEST_F(MatchContacts, LeavingTheMatchEmptiesThePoolsOnlyOnceEveryPlayerHasGivenBackHisRole) {
  content::lineUpTeams(*stadium, content::LineUpPlay{});
  for (Team* t : {blue, red})
    for (Player* p : t->players) {
      p->changeRole(RoleType::HAPPY);
      // Everyone leaves with a role in use and a second change still waiting, the hardest moment
      // to tear down.
      p->delayChangeRole(RoleType::SAD, 0.5f);
    }
  harness.step();
  harness.loadScene(7, [](eng::Scene& s) { s.createObject("Empty"); });
  for (const RoleQueue& q : RoleFactory::roleList) EXPECT_TRUE(q.empty());
  EXPECT_EQ(Stadium::instance, nullptr);
  harness.runFor(1.0);  // no delayed change outlives its player
}

}  // namespace
}  // namespace testing_match_scene
