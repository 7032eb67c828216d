/*
 * Checks what every player role shares: ball launching and swapping, arrival and facing tests, and
 * the common reactions when a play ends. The helper tests call the role of one blue player
 * directly and read the ball's body or the player's transform. The end-of-play tests instead give
 * players roles, broadcast a message and read which role each one holds afterwards, so they cover
 * the path from dispatcher to player to role. Blue is the attacking side throughout, and stub
 * roles stand in for carriers and tacklers so that being down or diving depends only on the slot.
 */
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "tests/game/players/PlayersFixture.h"

namespace testing_players {
namespace {

using eng::Vec3;

// Adds a free ball to the fixture's match and keeps a blue player with his current role at hand.
// The role pointer is borrowed from the player, so a test here must not change his role and then
// go on using it.
class BaseRoleHelpers : public PlayersFixture {
 protected:
  void SetUp() override {
    // Must come first, because the stadium and the teams used below are set up there.
    PlayersFixture::SetUp();
    eng::Object* ball = harness.scene().createObject("Ball");
    stadium->ball = ball->addComponent<eng::Rigidbody>();
    p = blue->players[0];
    role = p->currentRole.get();
  }
  Player* p = nullptr;
  BaseRole* role = nullptr;
};

TEST_F(BaseRoleHelpers, AThrowLeavesAt45DegreesWhateverTheDirectionsHeight) {
  eng::Rigidbody* ball = stadium->ball;
  // The direction is normalised with its height included: {3, 4, 0} becomes {0.6, 0.8, 0}, which
  // gives 0.6 * 10 = 6 across. The upward speed ignores that height and is always 10 * 0.7071.
  role->throwBall({3, 4, 0}, 10);
  EXPECT_NEAR(ball->velocity().x, 6.0f, 1e-5f);
  EXPECT_NEAR(ball->velocity().y, 7.0710677f, 1e-5f);
  EXPECT_NEAR(ball->velocity().z, 0.0f, 1e-6f);
  // A spiral about the flight line, the ball's nose along it.
  EXPECT_NEAR(ball->angularVelocity().x, -5120.0f, 1e-2f);
  EXPECT_NEAR(glm::length(ball->transform().forward() - Vec3(1, 0, 0)), 0.0f, 1e-5f);

  // The length of the direction does not matter, so {0, 0, 2} carries the full 20 forward. The
  // angle sets only the rise: 20 * sin 30° = 10.
  role->kickBall({0, 0, 2}, 20, 30);
  EXPECT_NEAR(ball->velocity().y, 10.0f, 1e-4f);
  EXPECT_NEAR(ball->velocity().z, 20.0f, 1e-5f);
  EXPECT_NEAR(ball->angularVelocity().z, -12.0f, 1e-5f);

  role->throwBall({0, 0, 0}, 10);  // straight up, no spin
  EXPECT_EQ(ball->velocity(), Vec3(0, 10 * 0.70710677f, 0));
  EXPECT_EQ(ball->angularVelocity(), Vec3(0.0f));
}

TEST_F(BaseRoleHelpers, TheFreeBallAndTheHeldBallTakeTurns) {
  auto* held = p->object().addComponent<eng::MeshRenderer>();
  p->ballRender = held;
  // The hand is a child with an offset from the player, so the position check below can tell a
  // ball released at the hand from one released at his feet.
  eng::Object* hand = harness.scene().createObject("hand", &p->object());
  hand->transform().setLocalPosition({0.3f, 1.2f, 0.2f});
  p->ballTransform = &hand->transform();
  place(p, {5, 0, 5});
  // Starts hidden, as while a player holds it, so that the throw has to make it visible. At any
  // time just one of the free ball and the held one should be seen.
  stadium->ball->object().setActive(false);
  role->swapBallWhenThrow();
  EXPECT_TRUE(stadium->ball->object().activeSelf());
  EXPECT_EQ(stadium->ball->transform().position(), hand->transform().position());
  EXPECT_FALSE(held->enabled());
  role->swapBallWhenReceive();
  EXPECT_FALSE(stadium->ball->object().activeSelf());
  EXPECT_TRUE(held->enabled());
}

// Arrival is judged along the line from start to destination, not by distance. A player pushed 7 m
// to the side still arrives once he passes z = 10, so he cannot run on for ever after missing the
// exact point.
TEST_F(BaseRoleHelpers, ArrivalIsCrossingThePlaneThroughTheDestination) {
  const Vec3 start{0, 0, 0}, destination{0, 0, 10};
  place(p, start);
  EXPECT_FALSE(role->isArriveDestination(start, destination));
  place(p, {0, 0, 9.99f});
  EXPECT_FALSE(role->isArriveDestination(start, destination));
  place(p, {7, 0, 10.01f});  // off to the side, but past it
  EXPECT_TRUE(role->isArriveDestination(start, destination));
  // Within this frame's step at its speed.
  place(p, {0, 0, 9.91f});
  p->speed = 6.0f;
  // This form takes the frame time in place of a start. There is 0.09 m left: at speed 6 one frame
  // covers 0.1 m and he arrives, at speed 5 only 0.083 m and he does not.
  EXPECT_TRUE(role->isArriveDestination(destination, 1.0f / 60.0f));
  p->speed = 5.0f;
  EXPECT_FALSE(role->isArriveDestination(destination, 1.0f / 60.0f));
}

TEST_F(BaseRoleHelpers, FacingIgnoresAZeroDirectionAndTurnsPartWayWhenSmooth) {
  place(p, {0, 0, 0}, {0, 0, 1});
  // Neither this nor the purely vertical direction below gives a heading on the ground, so the
  // player must keep facing +z. Normalising such a vector would divide by zero.
  role->faceDirection(eng::Vec2{0, 0});
  role->faceDirection(Vec3{0, 5, 0});  // only height: no ground direction
  EXPECT_NEAR(glm::length(p->transform().forward() - Vec3(0, 0, 1)), 0.0f, 1e-6f);
  role->faceDirection(eng::Vec2{2, 0});
  EXPECT_NEAR(glm::length(p->transform().forward() - Vec3(1, 0, 0)), 0.0f, 1e-6f);
  // The second argument is the share of the turn to make: half of the 90 degrees between +x and +z
  // leaves him at 45. Values above 1 must not swing him past the target.
  role->smoothFaceDirection({0, 0, 1}, 0.5f);
  EXPECT_NEAR(eng::angleBetween(p->transform().forward(), Vec3(1, 0, 0)), 45.0f, 0.01f);
  role->smoothFaceDirection({0, 0, 1}, 7.0f);  // clamped to the whole way
  EXPECT_NEAR(glm::length(p->transform().forward() - Vec3(0, 0, 1)), 0.0f, 1e-5f);
  place(red->players[0], {0, 0, -3});
  role->facePlayer(*red->players[0]);
  EXPECT_NEAR(glm::length(p->transform().forward() - Vec3(0, 0, -1)), 0.0f, 1e-5f);
}

TEST_F(BaseRoleHelpers, FieldTestsUseTheMatchFieldAndTheAttackedEndZone) {
  EXPECT_TRUE(role->isInStadium({24.3f, 0, 54}));
  EXPECT_FALSE(role->isInStadium({24.5f, 0, 0}));
  EXPECT_TRUE(role->isInEndZone({0, 0, 50}));   // blue attacks +z
  EXPECT_FALSE(role->isInEndZone({0, 0, -50}));
  // The same point is refused for blue and accepted for red, so the end zone is picked by the
  // attack direction of the role's own team.
  EXPECT_TRUE(red->players[0]->currentRole->isInEndZone({0, 0, -50}));
}

// --- the common reactions to the end of a play ---

// A ball carrier that is down (or not), and a tackler that is diving (or not), by slot.
struct Carrier : BaseRole {
  // Slot 1 counts as brought down and every other slot as still running, so one message can show
  // both reactions side by side.
  PlayerState getPlayerState() override {
    return player->indexInTeam == 1 ? PlayerState::TRIP : PlayerState::MOVING;
  }
};
struct Diver : BaseRole {
  // Only slot 1 is in the middle of a dive, which is the case where the reaction to a tackle has
  // to wait.
  bool isInTackleDive() const override { return player->indexInTeam == 1; }
};

// Runs the end-of-play messages against a full match in which the carrier and tackler roles are
// the stubs above.
class EndOfPlay : public PlayersFixture {
 protected:
  void SetUp() override {
    PlayersFixture::SetUp();
    // A null return does not leave a player without a role: the celebrating, sad and waiting roles
    // that the tests read back are not made here.
    useRoles([](RoleType t) -> std::unique_ptr<BaseRole> {
      if (t == RoleType::QB || t == RoleType::USER) return std::make_unique<Carrier>();
      if (t == RoleType::TACKLE) return std::make_unique<Diver>();
      return nullptr;
    });
  }
  // Each team's slots in the given roles, the rest waiting.
  void give(Team* t, std::initializer_list<std::pair<int, RoleType>> roles) {
    for (auto [slot, type] : roles) t->players[static_cast<std::size_t>(slot)]->changeRole(type);
  }
  static RoleType roleOf(const Player* p) { return p->currentRole->type; }
};

// Blue's runners still on their feet get the touchdown celebration, and their team-mates the
// ordinary one. The tackler in slot 4 shows that holding some active role is not enough; it has to
// be a carrier's.
TEST_F(EndOfPlay, ATouchDownMakesTheAttackersCelebrateAndTheDefendersDespair) {
  give(blue, {{1, RoleType::QB}, {2, RoleType::QB}, {3, RoleType::USER}, {4, RoleType::TACKLE}});
  give(red, {{1, RoleType::TACKLE}, {2, RoleType::QB}});
  MessageDispatcher::broadcastMessage(blue->players[2], MessageSendTarget::ALL, MessageType::MSG_TOUCH_DOWN);
  EXPECT_EQ(roleOf(blue->players[1]), RoleType::QB);  // brought down in the end zone: stays down
  EXPECT_EQ(roleOf(blue->players[2]), RoleType::TOUCH_DOWN_HAPPY);
  EXPECT_EQ(roleOf(blue->players[3]), RoleType::TOUCH_DOWN_HAPPY);
  for (int i : {0, 4, 5}) EXPECT_EQ(roleOf(blue->players[static_cast<std::size_t>(i)]), RoleType::HAPPY) << i;
  // This includes slot 1, which reports a dive. After a touchdown the defenders turn sad at once,
  // without the wait that a tackle brings.
  for (Player* r : red->players) EXPECT_EQ(roleOf(r), RoleType::SAD);
}

TEST_F(EndOfPlay, ATackleLetsADiveFinishBeforeTheCelebration) {
  give(red, {{1, RoleType::TACKLE}, {2, RoleType::TACKLE}, {3, RoleType::USER}});
  give(blue, {{1, RoleType::QB}, {3, RoleType::USER}});
  // Has to be set before the broadcast, since the reaction runs while the message is being
  // delivered.
  red->userCtrl = red->players[3];  // a user's defender, as the user's role sees it
  MessageDispatcher::broadcastMessage(blue->players[1], MessageSendTarget::ALL_PLAYERS, MessageType::MSG_TACKLED);
  EXPECT_EQ(roleOf(red->players[1]), RoleType::TACKLE);  // still diving
  // The change is queued, not dropped: the diver keeps his role for now, with exactly one switch
  // waiting.
  EXPECT_EQ(red->players[1]->pendingRoleChangeCount(), 1);
  EXPECT_EQ(roleOf(red->players[2]), RoleType::HAPPY);
  EXPECT_EQ(roleOf(red->players[3]), RoleType::HAPPY);
  for (int i : {0, 4, 5}) EXPECT_EQ(roleOf(red->players[static_cast<std::size_t>(i)]), RoleType::HAPPY) << i;
  EXPECT_EQ(roleOf(blue->players[1]), RoleType::QB);    // its own fall handles it
  EXPECT_EQ(roleOf(blue->players[3]), RoleType::USER);  // so does the user's carrier
  // Slots 1 and 3 are left out because both carriers keep their roles. The others in blue have
  // nothing to finish and turn sad immediately.
  for (int i : {0, 2, 4, 5}) EXPECT_EQ(roleOf(blue->players[static_cast<std::size_t>(i)]), RoleType::SAD) << i;
  // The two runs bracket the delay: still tackling after 0.9 s, celebrating by 1.1 s. A change to
  // the delay that leaves this window breaks the test.
  runFor(0.9);
  EXPECT_EQ(roleOf(red->players[1]), RoleType::TACKLE);
  runFor(0.2);
  // Celebrating now (or already wandering off from the celebration).
  const Player* diver = red->players[1];
  EXPECT_TRUE(roleOf(diver) == RoleType::HAPPY ||
              (roleOf(diver) == RoleType::WALK_AROUND && diver->getPreRole() == RoleType::HAPPY));
}

// Blue has the ball, so each row gives blue's expected role first and red's second. The two team
// messages do not depend on the side, and the snap, which ends nothing, must leave everyone
// waiting.
TEST_F(EndOfPlay, EveryOtherEndGoesBySide) {
  struct Case {
    MessageType message;
    RoleType offence;
    RoleType defence;
  };
  for (const Case& c : {Case{MessageType::MSG_BALL_OFF_GROUND, RoleType::SAD, RoleType::HAPPY},
                        Case{MessageType::MSG_NO_GOAL, RoleType::SAD, RoleType::HAPPY},
                        Case{MessageType::MSG_BALL_OUT_BOUNDRY, RoleType::SAD, RoleType::HAPPY},
                        Case{MessageType::MSG_BALL_HOLDER_OUT_BOUNDRY, RoleType::SAD, RoleType::HAPPY},
                        Case{MessageType::MSG_GOAL, RoleType::HAPPY, RoleType::SAD},
                        Case{MessageType::MSG_TEAM_HAPPY, RoleType::HAPPY, RoleType::HAPPY},
                        Case{MessageType::MSG_TEAM_SAD, RoleType::SAD, RoleType::SAD},
                        Case{MessageType::MSG_SNAP, RoleType::WAIT, RoleType::WAIT}}) {
    // Everyone goes back to waiting before each row. Several rows in succession expect the same
    // roles, so without this a message that did nothing would pass on the result of the row
    // before.
    for (Team* t : {red, blue})
      for (Player* p : t->players) p->changeRole(RoleType::WAIT);
    // Sent without a sender, so each player must work out his reaction from his own team's side
    // and not from who sent the message.
    MessageDispatcher::broadcastMessage(nullptr, MessageSendTarget::ALL_PLAYERS, c.message);
    for (Player* p : blue->players) EXPECT_EQ(roleOf(p), c.offence) << messageTypeName(c.message);
    for (Player* p : red->players) EXPECT_EQ(roleOf(p), c.defence) << messageTypeName(c.message);
  }
}

}  // namespace
}  // namespace testing_players
