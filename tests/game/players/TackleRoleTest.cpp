/*
 * Runs the tackler, blocked and linebacker roles through short scripted plays and checks the role,
 * target, counters and messages that follow. SetUp stands a red ball carrier at the origin;
 * tacklerAt then puts blue players in front of him and starts their TACKLE role. From there a test
 * either steps the harness frame by frame or sends a message straight to a player, and reads the
 * result back through the roles and the probes. TackleCounters and the teams' tackle and wave data
 * are shared by the players, so tests with several cases put roles, lists or counters back between
 * them.
 */
#include "game/core/MathHelper.h"
#include "game/players/roles/RunDefenceRoles.h"
#include "game/team/FormationController.h"
#include "tests/game/players/RunGameFixture.h"

namespace testing_players {
namespace {

using eng::Vec3;

// The carrier is a probe that stands where it is put; the tacklers are the game's.
class TackleRoleTest : public RunGameFixture {
 protected:
  // The probes are registered before the carrier takes the QB role, so the role he gets is one
  // that records messages. The carrier also has to exist before tacklerAt is called, which reads
  // his position.
  void SetUp() override {
    RunGameFixture::SetUp();
    probeRoles({RoleType::QB, RoleType::RESIST, RoleType::USER});
    carrier = red->players[2];
    place(carrier, {0, 0, 0}, {0, 0, -1});
    carrier->changeRole(RoleType::QB);
    carrier->setAsBallHolder();
  }
  // A blue tackler at `at`, facing the carrier.
  Player* tacklerAt(int slot, const Vec3& at) {
    // Position and facing are set before changeRole, so the role starts from its final place. For
    // a tackler at {0, 0, -1.5} the facing is {0, 0, 1}, back towards the carrier at the origin.
    Player* p = blue->players[static_cast<std::size_t>(slot)];
    place(p, at, eng::safeNormalize(carrier->transform().position() - at));
    p->changeRole(RoleType::TACKLE);
    return p;
  }
  // The role check comes first because tackler(p) is meaningful only while p holds the TACKLE
  // role; a player switched to WAIT simply counts as not diving.
  bool isDiving(Player* p) { return p->isRole(RoleType::TACKLE) && tackler(p).isInTackleDive(); }
  Player* carrier = nullptr;
};

TEST_F(TackleRoleTest, CloserThanOnePointNineMetresTheDiveStartsAtOnceEvenPastABlockedTeamMate) {
  Player* mate = blue->players[4];
  // The mate stands at 0.75 m, exactly half way along the tackler's 1.5 m path, and is BLOCKED.
  // From 2.5 m the same arrangement prevents the dive, as the next test shows.
  place(mate, {0, 0, -0.75f}, {0, 0, -1});
  mate->changeRole(RoleType::BLOCKED);
  Player* t = tacklerAt(1, {0, 0, -1.5f});
  EXPECT_EQ(t->target, carrier);
  EXPECT_EQ(t->maxSpeed, blue->parameter.d_global_maxSpeedTackle);
  // Taking the role enters the player in the team's tackle list, and exactly once.
  EXPECT_EQ(std::count(blue->tackles.begin(), blue->tackles.end(), t), 1);
  // One frame to see the team-mate and start round him, the next one dives.
  ASSERT_TRUE(harness.runUntil([&] { return isDiving(t); }, 2));
  EXPECT_TRUE(tackler(t).isNearDash);
  EXPECT_FLOAT_EQ(tackler(t).dashSpeed, 7.8875508f);
  EXPECT_EQ(t->getPlayerState(), PlayerState::ATTACKING);
  EXPECT_EQ(TackleCounters::tacklerCount, 1);
  EXPECT_EQ(probe(carrier).count(MessageType::MSG_TACKLE_YOU), 1);
  EXPECT_EQ(probe(carrier).senders.back(), t);
}

TEST_F(TackleRoleTest, FartherOutTheCarriersNextHalfSecondAndAClearCorridorDecide) {
  // The reach is judged on the gap half a second ahead: 3 m at 3 m/s shrinks by 1.5 m to 1.5 m, so
  // he dives. The last row shows that the present distance counts as well: 6 m at 7 m/s would
  // leave 2.5 m, a gap that is dived at when the carrier stands, yet no dive starts from so far
  // out.
  struct Case {
    const char* what;
    float distance;
    float carrierSpeed;  // towards the tackler
    const char* inTheWay;  // "", "opponent", "team-mate"
    bool dives;
  } cases[] = {
      {"2.5 m, standing, clear", 2.5f, 0, "", true},
      {"2.5 m with an opponent in the corridor", 2.5f, 0, "opponent", false},
      {"2.5 m with a tied-up team-mate in the way", 2.5f, 0, "team-mate", false},
      {"3 m, standing: out of reach", 3.0f, 0, "", false},
      {"3 m, coming on at 3 m/s: in reach in half a second", 3.0f, 3.0f, "", true},
      {"6 m, coming on fast: too far", 6.0f, 7.0f, "", false},
  };
  for (const Case& c : cases) {
    park();
    place(carrier, {0, 0, 0}, {0, 0, -1});
    // The direction is two-dimensional, its second component being world z, so {0, -1} runs the
    // carrier at the tackler on the negative z side.
    carrier->direction = {0, -1};
    carrier->speed = c.carrierSpeed;
    const std::string way = c.inTheWay;
    if (way == "opponent") place(red->players[1], {0, 0, -c.distance * 0.5f});
    if (way == "team-mate") {
      place(blue->players[4], {0, 0, -c.distance * 0.5f}, {0, 0, -1});
      blue->players[4]->changeRole(RoleType::BLOCKED);
    }
    Player* t = tacklerAt(1, {0, 0, -c.distance});
    harness.step();
    EXPECT_EQ(isDiving(t), c.dives) << c.what;
    // A dive left over from this row would hold back the next one, since only one tackler dives at
    // a time. Both blue players therefore return to WAIT and the counters start from zero again.
    t->changeRole(RoleType::WAIT);
    blue->players[4]->changeRole(RoleType::WAIT);
    TackleCounters::reset();
  }
}

TEST_F(TackleRoleTest, OffScreenATacklerFollowsButNeverDives) {
  Player* t = tacklerAt(1, {0, 0, -1.5f});
  t->isVisible = false;
  const Vec3 start = t->transform().position();
  EXPECT_FALSE(harness.runUntil([&] { return isDiving(t); }, 60));
  EXPECT_GT(glm::length(t->transform().position() - start), 1.0f);
  // He has moved during the 60 frames, so he is put back at 1.5 m. Visibility is then the one
  // condition that changed, and a single step is enough for the dive.
  place(t, {0, 0, -1.5f}, {0, 0, 1});
  t->isVisible = true;
  harness.step();
  EXPECT_TRUE(isDiving(t));
}

TEST_F(TackleRoleTest, OnlyOneTacklerDivesAtATime) {
  Player* a = tacklerAt(1, {-1.0f, 0, -1.0f});
  Player* b = tacklerAt(4, {1.0f, 0, -1.0f});
  harness.step();
  // Both stand about 1.41 m away, inside the immediate range, so either could dive. Unequal
  // booleans mean exactly one did; which one is left open.
  EXPECT_NE(isDiving(a), isDiving(b));
  EXPECT_EQ(TackleCounters::tacklerCount, 1);
  EXPECT_EQ(probe(carrier).count(MessageType::MSG_TACKLE_YOU), 1);
}

TEST_F(TackleRoleTest, ATacklerSwitchedAwayInMidDiveNoLongerHoldsTheOthersBack) {
  Player* a = tacklerAt(1, {-1.0f, 0, -1.0f});
  harness.step();
  ASSERT_TRUE(isDiving(a));
  Player* b = tacklerAt(4, {1.0f, 0, -1.0f});
  // A kick is away: the diver turns to watch it.
  MessageDispatcher::sendMessage(nullptr, a, MessageType::MSG_HAS_KICK_OUT);
  EXPECT_TRUE(a->isRole(RoleType::WAIT));
  // Leaving the role in mid-dive has to give back the dive slot and the place in the tackle list
  // straight away, before any frame runs. If the count stayed at 1, the second tackler could not
  // dive in the step below.
  EXPECT_EQ(TackleCounters::tacklerCount, 0);
  EXPECT_EQ(std::count(blue->tackles.begin(), blue->tackles.end(), a), 0);
  harness.step();
  EXPECT_TRUE(isDiving(b));
}

TEST_F(TackleRoleTest, WithoutACarrierToChaseTheTacklerKeepsItsTarget) {
  Player* formationTarget = red->players[1];
  Player* t = blue->players[1];
  t->target = formationTarget;
  red->ballHolder = nullptr;
  place(t, {0, 0, -10}, {0, 0, 1});
  t->changeRole(RoleType::TACKLE);
  EXPECT_EQ(t->target, formationTarget);
  runFor(0.3);  // it chases that one, nothing worse

  // At a kick-off the receiver takes the ball holder's place as the man to chase. While he is null
  // the old target stays, and once he is set, taking the role again picks him up.
  stadium->gameStep = GameStep::KICK_OFF;
  red->kickOffReceiver = nullptr;
  t->changeRole(RoleType::TACKLE);
  EXPECT_EQ(t->target, formationTarget);
  red->kickOffReceiver = red->players[5];
  t->changeRole(RoleType::TACKLE);
  EXPECT_EQ(t->target, red->players[5]);

  // Nobody at all: it runs on and never dives.
  t->target = nullptr;
  red->kickOffReceiver = nullptr;
  t->changeRole(RoleType::TACKLE);
  runFor(0.3);
  EXPECT_FALSE(isDiving(t));
}

TEST_F(TackleRoleTest, AJukingCarrierIsAimedAtWhereItsJukeCarriesIt) {
  // The carrier needs the game's own QBRole here, with its state machine and juke states, instead
  // of the probe that SetUp gave him.
  useRoles([](RoleType) { return nullptr; });
  park();
  place(carrier, {0, 0, 0}, {0, 0, -1});
  carrier->changeRole(RoleType::QB);
  QBRole& role = qb(carrier);
  role.stateMachine.changeState(QBJukeLeftState::getInstance());
  ASSERT_TRUE(carrier->isInMoveAnimation);
  // Square to the juke, which carries him mostly towards +x.
  const Vec3 at = glm::normalize(Vec3{0.77f, 0, 2.7f}) * 1.5f;
  Player* t = blue->players[1];
  place(t, at, -at);
  t->changeRole(RoleType::TACKLE);
  // The state is entered by hand, so the near-dash flag is set beforehand. The expected aim below
  // uses 7.8875508, the speed the first test reads for a near dash.
  tackler(t).isNearDash = true;
  tackler(t).stateMachine.changeState(TackleState::getInstance());

  const Vec3 v = carrier->getMoveAnimationVelocity();
  ASSERT_GT(glm::length(v), 2.0f);
  // The expected aim is worked out from the same inputs: both transforms, the dash speed and the
  // juke's velocity split into speed and direction. Height is dropped before normalising because
  // the dash runs along the ground.
  const Vec3 hit = MathHelper::getHitPos(t->transform(), carrier->transform(), 7.8875508f, glm::length(v),
                                         glm::normalize(v));
  const Vec3 expected = glm::normalize(Vec3{hit.x - at.x, 0, hit.z - at.z});
  EXPECT_NEAR(glm::length(tackler(t).dashDirection - expected), 0.0f, 1e-4f);
  // Not at where he stands now.
  EXPECT_GT(eng::angleBetween(tackler(t).dashDirection, -at), 12.0f);
}

TEST_F(TackleRoleTest, AtAKickOffABlockHoldsOnlyWithEnoughTacklersAndASuccessfulDraw) {
  stadium->gameStep = GameStep::KICK_OFF;
  red->kickOffReceiver = carrier;
  blue->parameter.d_kickoff_minTackle = 2;
  struct Case {
    int tacklers;
    float probabilityResist;
    bool holds;
  } cases[] = {{3, 1.0f, true}, {3, 0.0f, false}, {2, 1.0f, false}};
  // The number of tacklers must exceed d_kickoff_minTackle, not just reach it: with the minimum at
  // 2, three tacklers and a certain draw hold the block, while two shed it even at probability 1.
  // Probabilities of 0 and 1 take the chance out of the draw.
  for (const Case& c : cases) {
    Player* t = tacklerAt(1, {0, 0, -20});
    // tacklerAt has already listed the first tackler, so the loop adds only the rest: for three it
    // lists players 2 and 3. They never take the role, which is why the list is cleared by hand at
    // the end of each case.
    for (int i = 1; i < c.tacklers; ++i) blue->addTackle(blue->players[static_cast<std::size_t>(i + 1)]);
    red->parameter.o_kickoff_probabilityResist = c.probabilityResist;
    Player* blocker = red->players[0];
    blocker->changeRole(RoleType::RESIST);
    MessageDispatcher::sendMessage(blocker, t, MessageType::MSG_RESIST_YOU);
    if (c.holds) {
      EXPECT_TRUE(t->isRole(RoleType::BLOCKED)) << c.tacklers << " " << c.probabilityResist;
      EXPECT_EQ(probe(blocker).count(MessageType::MSG_CAN_RESIST), 1);
    } else {
      EXPECT_TRUE(t->isRole(RoleType::GET_RID_OF_RESIST)) << c.tacklers << " " << c.probabilityResist;
      EXPECT_TRUE(blocker->isRole(RoleType::BE_GOTTEN_RID_OF_RESIST));
    }
    t->changeRole(RoleType::WAIT);
    blue->tackles.clear();
  }
}

TEST_F(TackleRoleTest, InAPlayTheWaveDecidesWhetherABlockHoldsAndADiverShedsItAtOnce) {
  struct Case {
    const char* what;
    bool waveComplete;
    bool active;
    bool holds;
  } cases[] = {{"waves over", true, true, true}, {"not in the wave", false, false, true}, {"in the running wave", false, true, false}};
  // A block fails only against an active tackler while the waves are still running. Once they are
  // complete, or if he is not active, it holds.
  for (const Case& c : cases) {
    blue->isCompleteWave = c.waveComplete;
    Player* t = tacklerAt(1, {0, 0, -20});
    t->isActive = c.active;
    Player* blocker = red->players[0];
    blocker->changeRole(RoleType::RESIST);
    MessageDispatcher::sendMessage(blocker, t, MessageType::MSG_RESIST_YOU);
    EXPECT_EQ(t->isRole(RoleType::BLOCKED), c.holds) << c.what;
    EXPECT_EQ(t->isRole(RoleType::GET_RID_OF_RESIST), !c.holds) << c.what;
    t->changeRole(RoleType::WAIT);
  }
  // With the waves complete a block would hold, as the first row shows, so it is the dive alone
  // that makes him shed this one.
  blue->isCompleteWave = true;
  Player* t = tacklerAt(1, {0, 0, -1.5f});
  harness.step();
  ASSERT_TRUE(isDiving(t));
  Player* blocker = red->players[0];
  blocker->changeRole(RoleType::RESIST);
  MessageDispatcher::sendMessage(blocker, t, MessageType::MSG_RESIST_YOU);
  EXPECT_TRUE(isDiving(t));
  EXPECT_TRUE(blocker->isRole(RoleType::BE_GOTTEN_RID_OF_RESIST));
}

TEST_F(TackleRoleTest, ABeatenTacklerOfTheRunningWaveHandsOnToTheNextOne) {
  blue->isCompleteWave = false;
  blue->waveList = TackleWaveList{};
  blue->waveList.waves[0] = TackleWave{{1, 0}, 1};
  blue->waveList.waves[1] = TackleWave{{4, 0}, 1};
  blue->waveList.count = 2;
  blue->waveIndex = 0;
  for (Player* p : blue->players) p->isActive = p->indexInTeam == 1;
  // Blue attacks +z: a tackler with a greater z than the carrier's has been run past.
  Player* beaten = tacklerAt(1, {2, 0, 3});
  Player* idle = tacklerAt(5, {-2, 0, 4});
  // Off screen neither can dive, so the step shows only what happens to tacklers who have been run
  // past. The hand-over goes from player 1 in the first wave to player 4 in the second.
  beaten->isVisible = idle->isVisible = false;
  harness.step();
  EXPECT_EQ(blue->waveIndex, 1);
  EXPECT_TRUE(blue->players[4]->isActive);
  EXPECT_TRUE(beaten->isRole(RoleType::WAIT));
  EXPECT_TRUE(idle->isRole(RoleType::WAIT));  // not in the wave either
  // The next man's switch to TACKLE may still be queued after one step, so a pending role change
  // counts as well as a finished one.
  EXPECT_TRUE(blue->players[4]->pendingRoleChangeCount() > 0 || blue->players[4]->isRole(RoleType::TACKLE));
}

TEST_F(TackleRoleTest, AfterItsDiveATacklerWalksAwayFromAUserWhoCanStillPassOrElseChasesAgain) {
  Player* t = tacklerAt(1, {0, 0, -1.5f});
  harness.step();
  ASSERT_TRUE(isDiving(t));
  harness.step();  // no dive clip here: the dive is over at once
  EXPECT_EQ(tackler(t).stateMachine.currentState(), TackleIdleState::getInstance());
  EXPECT_EQ(TackleCounters::tacklerCount, 0);
  // A breath, then at him again.
  EXPECT_TRUE(harness.runUntil([&] { return isDiving(t); }, 33));
  // He is diving again at this point. WAIT frees the dive slot, without which the rusher below
  // could not start.
  t->changeRole(RoleType::WAIT);

  // The user's passer under pressure: the computer's rusher dives, then backs off.
  red->isOffensive = false;
  blue->isOffensive = true;
  blue->canPass = true;
  stadium->currentCtrlTeam = blue;
  Player* user = blue->players[3];
  blue->userCtrl = user;
  place(user, {0, 0, 0}, {0, 0, 1});
  user->changeRole(RoleType::USER);
  user->setAsBallHolder();
  Player* rusher = red->players[1];
  place(rusher, {0, 0, 1.5f}, {0, 0, -1});
  rusher->changeRole(RoleType::TACKLE);
  harness.step();
  ASSERT_TRUE(isDiving(rusher));
  harness.step();
  ASSERT_TRUE(rusher->isRole(RoleType::PASS_AWAY_FROM_USER));
  EXPECT_EQ(rusher->speed, 2.0f);
  // The second component is world z. The rusher stood at z = 1.5 with the user at the origin, so
  // +1 points straight away from him.
  EXPECT_NEAR(rusher->direction.y, 1.0f, 1e-4f);
}

TEST_F(TackleRoleTest, WhenItsSideGetsTheBallATacklerBlocksTwoSecondsLater) {
  Player* t = tacklerAt(1, {0, 0, -10});
  Player* mate = blue->players[2];
  MessageDispatcher::sendMessage(mate, t, MessageType::MSG_CHANGE_BALL_HOLDER);
  EXPECT_EQ(t->target, carrier);  // a team-mate with the ball is not chased
  // Told that his side has gone over to blocking, the tackler takes as his target the opponent who
  // is aiming at him, so that link must exist before the message is sent.
  red->players[0]->target = t;
  MessageDispatcher::sendMessage(mate, t, MessageType::MSG_TEAM_GO_RESIST);
  EXPECT_EQ(t->target, red->players[0]);
  // The two checks bracket the delay: still TACKLE at 1.9 s, RESIST by 2.1 s. The sides swap
  // offence and defence before the delay runs out.
  runFor(1.9);
  EXPECT_TRUE(t->isRole(RoleType::TACKLE));
  blue->isOffensive = true;
  red->isOffensive = false;
  runFor(0.2);
  EXPECT_TRUE(t->isRole(RoleType::RESIST));
}

TEST_F(TackleRoleTest, ALinebackersReadShrinksWhenTheSameFormationKeepsComingAndGoesByTheRunsSide) {
  Player* lb = blue->players[2];
  struct Case {
    int repeats;
    float low, high;
  } cases[] = {{0, 0.8f, 1.5f}, {1, 0.64f, 1.2f}, {4, 0.24f, 0.45f}, {9, 0.24f, 0.45f}};
  for (const Case& c : cases) {
    FormationController::repeatCount = c.repeats;
    float lowest = 100, highest = 0;
    // Each role change draws a new period. The 60 draws must stay within the range and also come
    // within a tenth of both ends: for 0.8 to 1.5, one below 0.87 and one above 1.43.
    for (int i = 0; i < 60; ++i) {
      lb->changeRole(RoleType::LB);
      const float period = static_cast<LBRole*>(lb->currentRole.get())->timeRegulator.timePeriod;
      lowest = std::min(lowest, period);
      highest = std::max(highest, period);
    }
    EXPECT_GE(lowest, c.low - 1e-5f) << c.repeats;
    EXPECT_LE(highest, c.high + 1e-5f) << c.repeats;
    EXPECT_LT(lowest, c.low + 0.1f * (c.high - c.low)) << c.repeats;
    EXPECT_GT(highest, c.high - 0.1f * (c.high - c.low)) << c.repeats;
  }
  // The count is static and would carry over into later tests. Zero also brings back the full
  // range, whose longest read of 1.5 s ends within the 1.6 s run below.
  FormationController::repeatCount = 0;

  // Red runs towards -z: an idle linebacker on the side the run goes drops back.
  struct Side {
    bool runRight;
    float x;
    bool active;
    // Only an idle linebacker clearly on the run's side drops back. At x = 0.5 he is too near the
    // middle, and an active one attacks from either place.
    RoleType next;
  } sides[] = {{true, 5, false, RoleType::LB_RUN_TO_POS},  {true, -5, false, RoleType::TACKLE},
               {false, -5, false, RoleType::LB_RUN_TO_POS}, {true, 5, true, RoleType::TACKLE},
               {true, 0.5f, false, RoleType::TACKLE}};
  blue->zoneDefender = blue->players[3];
  for (const Side& s : sides) {
    red->isRunRightAttack = s.runRight;
    place(lb, {s.x, 0, -10});
    lb->isActive = s.active;
    lb->changeRole(RoleType::LB);
    EXPECT_GT(lb->speed, 0.4f);
    runFor(1.6);
    EXPECT_TRUE(lb->isRole(s.next)) << s.runRight << " " << s.x << " " << s.active;
  }
}

TEST_F(TackleRoleTest, ADroppingLinebackerGoesBehindItsDeepManAwayFromTheOffence) {
  // Blue defends against red, who attacks -z: behind the play is further towards -z.
  blue->zoneDefender = blue->players[3];
  place(blue->players[3], {2, 0, -20});
  for (int slot : {2, 0}) {
    Player* lb = blue->players[static_cast<std::size_t>(slot)];
    lb->changeRole(RoleType::LB_RUN_TO_POS);
    auto& role = *static_cast<LBRunToPosRole*>(lb->currentRole.get());
    Vec3 aim{0.0f};
    ASSERT_TRUE(role.aimPoint(aim));
    // A corner linebacker goes 30 m deeper, but never past the goal line.
    const Vec3 expected = slot == 2 ? Vec3{2 + role.offsetX, 0, -35} : Vec3{role.offsetX, 0, -45.72f};
    EXPECT_NEAR(glm::length(aim - expected), 0.0f, 1e-3f) << slot;
    EXPECT_GE(role.offsetX, -3.0f);
    EXPECT_LE(role.offsetX, 3.0f);
  }
  // With the deep man near the goal line the middle ones stop at it too, not in the wall.
  place(blue->players[3], {2, 0, -40});
  blue->players[2]->changeRole(RoleType::LB_RUN_TO_POS);
  auto& middle = *static_cast<LBRunToPosRole*>(blue->players[2]->currentRole.get());
  Vec3 aim{0.0f};
  ASSERT_TRUE(middle.aimPoint(aim));
  // Fifteen metres behind -40 would be -55, so the same limit applies here.
  EXPECT_NEAR(glm::length(aim - Vec3{2 + middle.offsetX, 0, -45.72f}), 0.0f, 1e-3f);
  // The corner one's blocker only shadows it now.
  red->players[0]->target = blue->players[5];
  blue->players[5]->changeRole(RoleType::LB_RUN_TO_POS);
  EXPECT_TRUE(red->players[0]->isRole(RoleType::FAKE_RESIST));
  // Without a deep man it waits where it is.
  blue->zoneDefender = nullptr;
  Player* lb = blue->players[1];
  lb->changeRole(RoleType::LB_RUN_TO_POS);
  runFor(0.3);
  EXPECT_EQ(lb->speed, 0.0f);
}

}  // namespace
}  // namespace testing_players
