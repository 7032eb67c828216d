/*
 * Plays out blocks on a run with red on offence: a blocker engages a defender, holds him, shadows
 * him or is shed, and the defender breaks free or goes to tackle. Tests place the two players,
 * call changeRole to start the behaviour, then advance simulated time with harness.step or runFor
 * and check roles, resist states, speeds and positions. Outside events arrive as MessageDispatcher
 * messages or as fields set on the teams and stadium, mostly ahead of the role change that depends
 * on them. SetUp shares one blocker, defender and carrier; the user's pass test swaps the sides.
 */
#include "game/players/roles/BlockRoles.h"
#include "game/players/roles/ResistRole.h"
#include "game/team/TeamStates.h"
#include "tests/game/players/RunGameFixture.h"

namespace testing_players {
namespace {

using eng::Vec3;

// Red has the ball and blocks; blue defends.
class BlockingTest : public RunGameFixture {
 protected:
  // The base set-up goes first because the lines after it use red and blue. Only the blocker gets
  // a target here; a test whose defender must chase somebody sets defender->target itself.
  void SetUp() override {
    RunGameFixture::SetUp();
    carrier = red->players[3];
    carrier->setAsBallHolder();
    blocker = red->players[1];
    defender = blue->players[1];
    blocker->target = defender;
  }
  // The cast is unchecked, so it holds only while the blocker's current role is a ResistRole.
  // Tests call it afresh instead of keeping the reference.
  ResistRole& resist() { return *static_cast<ResistRole*>(blocker->currentRole.get()); }
  Player* carrier = nullptr;
  Player* blocker = nullptr;
  Player* defender = nullptr;
};

TEST_F(BlockingTest, ABlockerMeetingADefenderWhoIgnoresItHoldsHalfASecondThenChasesAgain) {
  // The probe takes the place of this role, so the defender records MSG_RESIST_YOU without
  // answering it and the handshake cannot complete.
  probeRoles({RoleType::LB_RUN_TO_POS});
  blocker->target = defender;
  place(defender, {0, 0, 0}, {0, 0, -1});
  defender->changeRole(RoleType::LB_RUN_TO_POS);
  place(blocker, {0, 0, -1.0f}, {0, 0, 1});
  blocker->changeRole(RoleType::RESIST);
  // Checked before any frame runs, so the role has to set the speed cap on entry.
  EXPECT_EQ(blocker->maxSpeed, red->parameter.o_global_maxSpeedResist);
  harness.step();
  ASSERT_EQ(resist().stateMachine.currentState(), ResistingState::getInstance());
  EXPECT_EQ(probe(defender).count(MessageType::MSG_RESIST_YOU), 1);
  EXPECT_EQ(blocker->speed, 0.0f);
  // He walks off sideways; the blocker keeps its resist pose until the handshake times out.
  defender->direction = {1, 0};
  // At 3 m/s he would be about 1.35 m away after 0.45 s, yet the blocker's position must still
  // compare exactly equal.
  defender->speed = 3.0f;
  const Vec3 engagedAt = blocker->transform().position();
  runFor(0.45);
  EXPECT_EQ(resist().stateMachine.currentState(), ResistingState::getInstance());
  EXPECT_EQ(blocker->transform().position(), engagedAt);
  // One frame plus 0.45 s and 0.25 s makes about 0.72 s, past the half-second limit with enough
  // left over for the blocker to start after him towards +x.
  runFor(0.25);
  EXPECT_EQ(resist().stateMachine.currentState(), ResistPursueState::getInstance());
  EXPECT_GT(blocker->speed, 0.0f);
  EXPECT_GT(blocker->transform().position().x, engagedAt.x);
}

TEST_F(BlockingTest, ADefenderThatAcceptsIsHeldAndTheBlockerSlidesInFrontOfIt) {
  place(defender, {0, 0, 0}, {0, 0, -1});
  defender->changeRole(RoleType::WAIT);
  place(blocker, {0.3f, 0, -1.0f}, {0, 0, 1});
  blocker->changeRole(RoleType::RESIST);
  harness.step();
  EXPECT_TRUE(defender->isRole(RoleType::BLOCKED));
  EXPECT_EQ(defender->getPlayerState(), PlayerState::BLOCKED);
  EXPECT_TRUE(resist().canResist);
  // One second covers the slide from 0.3 m off centre to the point 1.233 m in front of the
  // defender. He stands at the origin, so the blocker's negated position is the direction towards
  // him.
  runFor(1.0);
  EXPECT_TRUE(resist().hasFaceTarget);
  EXPECT_NEAR(glm::length(blocker->transform().position() - Vec3{0, 0, -1.233f}), 0.0f, 0.05f);
  EXPECT_LT(eng::angleBetween(blocker->transform().forward(), -blocker->transform().position()), 1.0f);
  EXPECT_EQ(resist().stateMachine.currentState(), ResistingState::getInstance());
}

TEST_F(BlockingTest, ABlockerReachingADefenderFromTheSideCirclesToItsFrontOnItsOwnSide) {
  place(defender, {0, 0, 0}, {0, 0, -1});  // his right is -x
  struct Case {
    const char* what;
    Vec3 blockerAt;
    Vec3 expected;
  } cases[] = {
      {"beside him on his right", {-1.5f, 0, 0}, {-1, 0, -1}},
      {"behind him on his left", {0.8f, 0, 1.2f}, {1, 0, -1}},
      {"in front, farther off", {0, 0, -3}, {0, 0, -1.233f}},
      {"beside him but more than 2 m away", {-2.5f, 0, 0}, {0, 0, -1.233f}},
  };
  // Within 2 m and not in front, the blocker is sent to a corner on his own side: (0.8, 0, 1.2) is
  // about 1.44 m away and gives (1, 0, -1). At (-2.5, 0, 0) he is beyond 2 m and gets the point
  // straight ahead of the defender.
  for (const Case& c : cases) {
    place(blocker, c.blockerAt);
    blocker->speed = 0.0f;
    EXPECT_NEAR(glm::length(Blocking::engagementPoint(*blocker, *defender) - c.expected), 0.0f, 1e-4f) << c.what;
  }
  // Both running: the point in front is led by his velocity.
  place(blocker, {0, 0, -6});
  blocker->speed = 5.0f;
  defender->speed = 5.0f;
  defender->direction = {1, 0};
  const Vec3 led = Blocking::engagementPoint(*blocker, *defender);
  EXPECT_NEAR(led.z, -1.233f, 1e-4f);
  // The gap to the unled point is 6 - 1.233 = 4.767 m. Divided by the summed speeds, 10 m/s, that
  // is 0.4767 s, in which the defender covers about 2.38 m along +x.
  EXPECT_NEAR(led.x, glm::length(Vec3{0, 0, 4.767f}) / 10.0f * 5.0f, 1e-3f);
}

TEST_F(BlockingTest, ABlockerWaitsOutADefenderWhoIsDivingOrGettingUpNearby) {
  probeRoles({RoleType::ATTACK});
  blocker->target = defender;
  place(defender, {0, 0, 0}, {0, 0, -1});
  defender->changeRole(RoleType::ATTACK);
  // Must come after changeRole, because the state is stored in the probe role that the change
  // installs.
  probe(defender).state = PlayerState::STAND_UP;
  place(blocker, {0, 0, -2.5f}, {0, 0, 1});
  blocker->changeRole(RoleType::RESIST);
  runFor(0.3);
  EXPECT_EQ(blocker->speed, 0.0f);
  EXPECT_NEAR(blocker->getPosZ(), -2.5f, 1e-4f);
  probe(defender).state = PlayerState::MOVING;
  runFor(0.3);
  // He has to gain more than 0.2 m in 0.3 s once the defender reports MOVING.
  EXPECT_GT(blocker->getPosZ(), -2.3f);
}

TEST_F(BlockingTest, ABlockerOfADefenderInTheAttackingWaveOnlyShadowsItUntilTheWavesAreOver) {
  blue->isCompleteWave = false;
  defender->isActive = true;
  blocker->posType = PosType::SIDE;
  place(defender, {0, 0, 0}, {0, 0, -1});
  defender->changeRole(RoleType::WAIT);
  place(blocker, {5, 0, 0});
  blocker->changeRole(RoleType::RESIST);
  // RESIST was requested, but the defender's wave is still running, so the request ends in
  // FAKE_RESIST. The rest of the test means nothing without that, hence the ASSERT.
  ASSERT_TRUE(blocker->isRole(RoleType::FAKE_RESIST));
  EXPECT_EQ(blocker->getPlayerState(), PlayerState::IDLE);
  runFor(0.5);
  // Towards the point 1.5 m behind him.
  EXPECT_LT(blocker->transform().position().x, 5.0f);
  // The defender faces -z, so the point behind him is (0, 0, 1.5); coming from (5, 0, 0), x must
  // fall while z rises.
  EXPECT_GT(blocker->getPosZ(), 0.0f);
  MessageDispatcher::broadcastMessage(nullptr, MessageSendTarget::ALL_PLAYERS, MessageType::MSG_COMPLETE_WAVE);
  blue->isCompleteWave = true;
  runFor(0.55);
  EXPECT_TRUE(blocker->isRole(RoleType::RESIST));
}

TEST_F(BlockingTest, AShedBlockerFreezesFiveSecondsWhenTheUserShedItElseItsTeamsTime) {
  // Equal ends of the range pin the team's freeze time to 1 s.
  red->parameter.o_kickoff_freezeTime = {1.0f, 1.0f};
  for (bool byTheUser : {true, false}) {
    // The blocker's target is the defender, so making him the user's player selects the 5 s
    // freeze; null selects the team's time.
    blue->userCtrl = byTheUser ? defender : nullptr;
    blocker->changeRole(RoleType::BE_GOTTEN_RID_OF_RESIST);
    EXPECT_EQ(blocker->speed, 0.0f);
    const double freeze = byTheUser ? 5.0 : 1.0;
    // The two waits bracket the end of the freeze: 4.9 s and 5.1 s for the user, 0.9 s and 1.1 s
    // otherwise.
    runFor(freeze - 0.1);
    EXPECT_TRUE(blocker->isRole(RoleType::BE_GOTTEN_RID_OF_RESIST)) << byTheUser;
    runFor(0.2);
    EXPECT_TRUE(blocker->isRole(RoleType::RESIST)) << byTheUser;
  }
}

TEST_F(BlockingTest, OnARunThePlayersWaveFreesAHeldDefenderNotItsTimer) {
  place(defender, {0, 0, 0}, {0, 0, -1});
  blocker->changeRole(RoleType::RESIST);
  defender->changeRole(RoleType::BLOCKED);
  // On a run the hold does not arm its own release, which is why three seconds pass without effect
  // and the message below is needed.
  EXPECT_FALSE(static_cast<BlockedRole*>(defender->currentRole.get())->willGetRidOf);
  runFor(3.0);
  EXPECT_TRUE(defender->isRole(RoleType::BLOCKED));
  MessageDispatcher::sendMessage(nullptr, defender, MessageType::MSG_GO_TACKLE);
  runFor(0.55);
  // Both roles pass, because breaking free may already have led on to the tackle within the 0.55
  // s.
  EXPECT_TRUE(defender->isRole(RoleType::TACKLE) || defender->isRole(RoleType::GET_RID_OF_RESIST));
  EXPECT_TRUE(blocker->isRole(RoleType::BE_GOTTEN_RID_OF_RESIST));
  EXPECT_TRUE(defender->hasPassTackled);
}

TEST_F(BlockingTest, AgainstTheUsersPassARusherBreaksFreeAfterItsWaitOncePerPlay) {
  // Blue (the user) passes; red rushes.
  blue->isOffensive = true;
  // SetUp made red the offence, so possession, current team and ball holder are all turned round
  // before either role is entered.
  red->isOffensive = false;
  blue->canPass = true;
  stadium->currentCtrlTeam = blue;
  stadium->offensiveType = OffensiveType::PASS;
  blue->players[3]->setAsBallHolder();
  Player* rusher = red->players[1];
  Player* lineman = blue->players[1];
  lineman->target = rusher;
  // Held at 1.4 s and free by 1.6 s, so the release falls around this wait.
  rusher->passWaitTime = 1.5f;
  lineman->changeRole(RoleType::RESIST);
  rusher->changeRole(RoleType::BLOCKED);
  runFor(1.4);
  EXPECT_TRUE(rusher->isRole(RoleType::BLOCKED));
  runFor(0.2);
  EXPECT_TRUE(rusher->isRole(RoleType::GET_RID_OF_RESIST) || rusher->isRole(RoleType::MOVE_TO_FORWARD) ||
              rusher->isRole(RoleType::TACKLE));
  EXPECT_TRUE(lineman->isRole(RoleType::BE_GOTTEN_RID_OF_RESIST));
  // Held a second time in the play: only his wave or a rule frees him now.
  rusher->changeRole(RoleType::BLOCKED);
  // Twice the wait time, so a timer that was armed again would show.
  runFor(3.0);
  EXPECT_TRUE(rusher->isRole(RoleType::BLOCKED));
}

TEST_F(BlockingTest, AHeldDefenderBreaksFreeAloneWhenItsBlockerHasTurnedToSomethingElse) {
  stadium->gameStep = GameStep::KICK_OFF;
  blue->parameter.d_kickoff_getRidOfTime = {0.5f, 0.5f};
  for (RoleType meanwhile : {RoleType::HAPPY, RoleType::WAIT}) {
    blocker->target = defender;
    blocker->changeRole(RoleType::RESIST);
    defender->changeRole(RoleType::BLOCKED);
    // The defender is already held when his blocker leaves RESIST, so there is no resisting
    // blocker to shed when the 0.5 s runs out.
    blocker->changeRole(meanwhile);
    runFor(0.6);
    EXPECT_FALSE(defender->isRole(RoleType::BLOCKED)) << roleTypeName(meanwhile);
    // The former blocker must keep his new role instead of being frozen as shed. WALK_AROUND is
    // accepted because a celebrating player may wander off.
    EXPECT_TRUE(blocker->isRole(meanwhile) || blocker->isRole(RoleType::WALK_AROUND)) << roleTypeName(meanwhile);
  }
  // Nobody blocks him at all.
  blocker->target = nullptr;
  defender->changeRole(RoleType::BLOCKED);
  runFor(0.6);
  EXPECT_FALSE(defender->isRole(RoleType::BLOCKED));
}

TEST_F(BlockingTest, ADefenderBreakingFreeChasesOrCutsInFrontWhileTheOffenceCanPass) {
  place(defender, {0, 0, 0}, {0, 0, -1});
  defender->target = carrier;
  blocker->changeRole(RoleType::WAIT);
  place(blocker, {-1, 0, -1});
  defender->changeRole(RoleType::GET_RID_OF_RESIST);
  harness.step();  // no clip to wait for here
  EXPECT_TRUE(defender->isRole(RoleType::TACKLE));
  // Only this flag differs from the first half; the role is entered again because the first choice
  // has already left it.
  red->canPass = true;
  defender->changeRole(RoleType::GET_RID_OF_RESIST);
  harness.step();
  EXPECT_TRUE(defender->isRole(RoleType::MOVE_TO_FORWARD));
}

TEST_F(BlockingTest, TheTightEndLinesUpOnTheSideOfTheRunAndBlocksWhenPlayStarts) {
  Player* te = red->players[2];
  for (bool right : {true, false}) {
    red->isRunRightAttack = right;
    // Placed again on each pass because initRole may mirror x, as it does from -7.3 to 7.3 for a
    // run to the left.
    place(te, {-7.3f, 0, 2});
    te->initRole(RoleType::TE);
    EXPECT_FLOAT_EQ(te->transform().position().x, right ? -7.3f : 7.3f);
    MessageDispatcher::sendMessage(nullptr, te, MessageType::MSG_TACKLED);
    EXPECT_TRUE(te->isRole(RoleType::TE));  // not before the play
    te->target = defender;
    MessageDispatcher::sendMessage(nullptr, te, MessageType::MSG_START_GAME);
    EXPECT_TRUE(te->isRole(RoleType::RESIST));
  }
}

TEST_F(BlockingTest, AfterAnInterceptionTheOffencesBlockersTurnToChaseTheInterceptor) {
  red->stateMachine.changeState(TeamOffensiveState::getInstance());
  blue->stateMachine.changeState(TeamDefensiveState::getInstance());
  place(defender, {0, 0, 0}, {0, 0, -1});
  place(blocker, {0, 0, -5}, {0, 0, 1});
  blocker->changeRole(RoleType::RESIST);
  // Blue picks off red's pass: the catch is told as the catcher tells it.
  Player* catcher = blue->players[4];
  // The catcher holds the ball before the news goes out, so blockers reacting to it can take him
  // as their new target.
  catcher->setAsBallHolder();
  for (MessageSendTarget to : {MessageSendTarget::STADIUM, MessageSendTarget::ALL_OPPONENTS, MessageSendTarget::BOTH_TEAMS})
    MessageDispatcher::broadcastMessage(catcher, to, MessageType::MSG_RECEIVED_BALL);
  EXPECT_FALSE(red->isOffensive);
  EXPECT_TRUE(blocker->isRole(RoleType::TACKLE));
  EXPECT_EQ(blocker->target, catcher);
}

}  // namespace
}  // namespace testing_players
