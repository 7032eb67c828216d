// The run game with the real bodies and clips: dives that last, contacts that trip.
#include "content/match/MatchLineUp.h"
#include "engine/scene/Transform.h"
#include "game/players/Player.h"
#include "game/players/roles/QBRole.h"
#include "game/players/roles/SharedRoleCounters.h"
#include "game/players/roles/TackleRole.h"
#include "tests/content/match/MatchSceneFixture.h"

namespace testing_match_scene {
namespace {

using eng::Vec3;

// Sets up a bare field: two players or so act near the origin while the others wait at the sides,
// so that nobody else can disturb a tackle.
class RunGameOnTheModel : public MatchSceneFixture {
 protected:
  void SetUp() override {
    MatchSceneFixture::SetUp();
    content::lineUpTeams(*stadium, content::LineUpPlay{});
    // The computer has the ball; everyone else stands aside.
    red->isOffensive = true;
    blue->isOffensive = false;
    stadium->currentCtrlTeam = red;
    stadium->gameStep = GameStep::NORMAL;
    blue->userCtrl = nullptr;
    blue->isCompleteWave = true;
    for (Team* t : {red, blue})
      for (Player* p : t->players) {
        p->changeRole(RoleType::WAIT);
        // Red waits at x = 20 and blue at x = -20, six metres apart along z: index 0 stands at -30
        // and index 5 at 0.
        place(p, {t == red ? 20.0f : -20.0f, 0, -30.0f + 6.0f * static_cast<float>(p->indexInTeam)}, {0, 0, 1});
      }
    // These counts are shared by all tackling roles and outlive a scene, so an earlier test could
    // otherwise hold back the first dive.
    TackleCounters::reset();
    carrier = red->players[2];
  }
  void place(Player* p, const Vec3& at, const Vec3& facing) {
    p->transform().setPose(at, eng::lookRotation(facing));
    p->direction = {facing.x, facing.z};
  }
  // The carrier must be placed first, because the tackler is turned towards where he stands now.
  // The role starts only after the move.
  Player* tacklerAt(int slot, const Vec3& at) {
    Player* p = blue->players[static_cast<std::size_t>(slot)];
    place(p, at, eng::safeNormalize(carrier->transform().position() - at));
    p->changeRole(RoleType::TACKLE);
    return p;
  }
  // The role check comes first and makes the static cast valid, since any other role has no isDash
  // to read.
  static bool isDiving(Player* p) {
    return p->isRole(RoleType::TACKLE) && static_cast<TackleRole*>(p->currentRole.get())->isDash;
  }
  // Called before each step, so that the outcome does not hang on whom the camera happens to show.
  void keepOnScreen() {
    for (Team* t : {red, blue})
      for (Player* p : t->players) p->isVisible = true;
  }
  Player* carrier = nullptr;
};

TEST_F(RunGameOnTheModel, OfTwoTacklersAtTheCarrierTheSecondDivesOnlyOnceTheFirstsAttackIsOver) {
  place(carrier, {0, 0, 0}, {0, 0, -1});
  carrier->setAsBallHolder();
  // Both stand about 1.56 m from the carrier, mirrored left and right, so distance gives neither
  // an advantage.
  Player* a = tacklerAt(1, {-1.2f, 0, -1.0f});
  Player* b = tacklerAt(4, {1.2f, 0, -1.0f});
  keepOnScreen();
  harness.step();
  ASSERT_TRUE(isDiving(a));
  ASSERT_FALSE(isDiving(b));
  double secondDive = 0;
  for (int frame = 1; frame < 90 && !isDiving(b); ++frame) {
    keepOnScreen();
    harness.step();
    secondDive = frame / 60.0;
  }
  EXPECT_TRUE(isDiving(b));
  // The tolerance of 0.04 s accepts frames 46 to 49 of the loop, that is 0.767 to 0.817 s after
  // the first dive.
  EXPECT_NEAR(secondDive, 0.7916666, 0.04);
  EXPECT_FALSE(isDiving(a));
  EXPECT_TRUE(a->isRole(RoleType::TACKLE));  // still on the ground, its clip running
}

TEST_F(RunGameOnTheModel, ATacklerRunsDownTheCarrierDivesAndTheContactTripsIt) {
  // With no chance of a juke the carrier cannot dodge, which makes the contact certain enough to
  // wait for.
  red->parameter.o_run_QBProbabilityJuke = 0.0f;
  place(carrier, {0, 0, 0}, {0, 0, -1});
  carrier->changeRole(RoleType::QB);
  Player* t = tacklerAt(1, {1.0f, 0, -9.0f});
  int dives = 0;
  bool wasDiving = false;
  const bool tripped = harness.runUntil(
      [&] {
        keepOnScreen();
        // Counts the change from not diving to diving, so one dive lasting many frames is counted
        // once.
        if (isDiving(t) && !wasDiving) ++dives;
        wasDiving = isDiving(t);
        return carrier->getPlayerState() == PlayerState::TRIP;
      },
      240);
  ASSERT_TRUE(tripped);
  // The first dive may miss, so more than one is allowed within the 240 frames, four seconds.
  EXPECT_GE(dives, 1);
  EXPECT_EQ(carrier->target, t);
  // The fall ends the play a second later; then the carrier gets up, beaten.
  ASSERT_TRUE(harness.runUntil([&] { return !carrier->isRole(RoleType::QB); }, 300));
  EXPECT_TRUE(carrier->isRole(RoleType::SAD) || carrier->isRole(RoleType::WALK_AROUND));
  // The tackler may still be on the ground when the carrier changes role, so his old role is
  // accepted as well.
  EXPECT_TRUE(t->isRole(RoleType::HAPPY) || t->isRole(RoleType::WALK_AROUND) || t->isRole(RoleType::TACKLE));
}

}  // namespace
}  // namespace testing_match_scene
