/*
 * Follows the defence through a pass: man markers trailing receivers, the deep defender choosing
 * his depth and sliding to a catch, and watchers who drift towards the ball and close in once it
 * is caught. Tests set up the ball holder, receiver, scrimmage line or ball flight first and then
 * enter the role, because several results are already fixed on entry. After that they step time or
 * send the message that a catch would bring. Progress is mostly read from the state machine inside
 * the role, which requires the player to be in that role at that moment.
 */
#include "engine/base/Time.h"
#include "game/core/MathHelper.h"
#include "game/match/MatchField.h"
#include "game/match/MessageDispatcher.h"
#include "game/players/PassingShowType.h"
#include "game/players/roles/ManMarkRole.h"
#include "game/players/roles/PassingShowRole.h"
#include "game/players/roles/ZoneDefenseRole.h"
#include "tests/game/players/PassGameFixture.h"

namespace testing_passgame {
namespace {

using eng::Vec3;

class Coverage : public PassGameFixture {
 protected:
  void SetUp() override {
    PassGameFixture::SetUp();
    // Players in WAIT become Listeners, so a test can count what they heard or dictate the state
    // they report.
    listenAs({RoleType::WAIT});
  }
  // Red's marker on blue's receiver, facing him from `at`.
  Player* markerOn(Player* receiver, const Vec3& at) {
    Player* m = red->players[1];
    place(m, at, {0, 0, -1});
    m->target = receiver;
    receiver->target = m;
    // Both targets are linked before the role change, so the marker has his receiver from the
    // start.
    m->changeRole(RoleType::MAN_MARK);
    return m;
  }
  // A receiver running along `heading` at `pace` (his body moves him; nobody steers him).
  Player* runner(const Vec3& at, const eng::Vec2& heading, float pace) {
    // It is the same blue player on each call, so a test has one runner at a time. The heading's
    // second component is world z.
    Player* r = blue->players[1];
    place(r, at, {heading.x, 0, heading.y});
    r->direction = heading;
    r->speed = pace;
    return r;
  }
  // The type of the state pointer picks the overload and with it the role cast, which is
  // unchecked.
  static bool isIn(Player* p, const State<ManMarkRole>* s) { return role<ManMarkRole>(p).stateMachine.isInState(s); }
  static bool isIn(Player* p, const State<ZoneDefenseRole>* s) {
    return role<ZoneDefenseRole>(p).stateMachine.isInState(s);
  }
  Player* deepMan(Team* team) {
    Player* z = team->players[3];
    team->zoneDefender = z;
    z->changeRole(RoleType::ZONE_DEFENSE);
    return z;
  }
  static void announceCatchAt(Player* deep, const Vec3& spot) {
    MessageDispatcher::sendMessage(nullptr, deep, MessageType::MSG_WILL_RECEIVE_BALL, spot);
  }
};

// ---------------------------------------------------------------- the man marker

TEST_F(Coverage, AMarkerStartsLooseButChasesAReceiverWhoHasRunPastHim) {
  Player* r = runner({0, 0, 0}, {0, 1}, 0.0f);
  Player* m = markerOn(r, {0, 0, 12});
  EXPECT_EQ(std::count(red->manMarks.begin(), red->manMarks.end(), m), 1);
  harness.step();
  EXPECT_TRUE(isIn(m, ManMarkWaitRunPosState::getInstance()));
  // The receiver stands still, so only time can end the loose phase: not before 2.5 s and by about
  // 3.1 s.
  EXPECT_TRUE(runUntil([&] { return isIn(m, ManMarkPursueState::getInstance()); }, 3.1));
  EXPECT_GE(eng::Time::time(), 2.5);

  place(r, m->transform().position() + Vec3{0, 0, 2});  // behind him now
  m->changeRole(RoleType::MAN_MARK);
  harness.step();
  EXPECT_TRUE(isIn(m, ManMarkPursueState::getInstance()));
  m->changeRole(RoleType::WAIT);
  // Leaving the role must take him off the team's list again, or he would still count as a marker.
  EXPECT_TRUE(red->manMarks.empty());
}

TEST_F(Coverage, UpCloseTheMarkerNeverOutrunsHisReceiverAndWalksWithHisSideStep) {
  Player* r = runner({0, 0, 10}, {0, 1}, 3.0f);
  Player* m = markerOn(r, {0, 0, 9});
  // Forced into pursuit to skip the loose opening phase.
  role<ManMarkRole>(m).stateMachine.changeState(ManMarkPursueState::getInstance());
  bool outran = false;
  for (int frame = 0; frame < 120; ++frame) {
    harness.step();
    const float gap = glm::length(m->transform().position() - r->transform().position());
    // The limit applies only inside 1.5 m; farther away the marker may run faster to catch up.
    if (gap < 1.5f && m->speed > r->speed) outran = true;
  }
  EXPECT_FALSE(outran);
  // A marker who simply stood still would also never outrun anyone, so he must be moving at the
  // end.
  EXPECT_GT(m->speed, 0.0f);

  listener(r).state = PlayerState::RUNPOS_LEFT_RIGHT;
  r->speed = 1.0f;
  r->direction = {1, 0};
  place(r, m->transform().position() + Vec3{0.5f, 0, 0.5f});
  // Two steps are needed: the first switches the state, the second lets that state copy the
  // receiver's speed.
  harness.step();
  EXPECT_TRUE(isIn(m, ManMarkSlowFollowState::getInstance()));
  harness.step();
  EXPECT_FLOAT_EQ(m->speed, 1.0f);
}

TEST_F(Coverage, TheMarkingSpotIsHalfAMetreBehindTheReceiverOnHisBallSide) {
  Player* r = runner({0, 0, 0}, {0, 1}, 0.0f);
  Player* m = markerOn(r, {0, 0, 6});
  for (float side : {-1.0f, 1.0f}) {
    place(blue->players[0], {10 * side, 0, 0});
    blue->ballHolder = blue->players[0];
    // The receiver attacks towards +z from the origin, so behind him is z = -0.5. A holder at x =
    // -10 gives (-0.5, 0, -0.5), one at x = 10 gives (0.5, 0, -0.5).
    const Vec3 spot = role<ManMarkRole>(m).markingPoint();
    EXPECT_NEAR(spot.x, 0.5f * side, 1e-5f);
    EXPECT_NEAR(spot.z, -0.5f, 1e-5f);
  }
}

TEST_F(Coverage, AMarkerFollowsASideStepAtMediumPaceThenPursuesAgainAndTacklesTheCatcher) {
  Player* r = runner({0, 0, 0}, {0, 1}, 0.0f);
  Player* m = markerOn(r, {5, 0, 6});
  MessageDispatcher::sendMessage(r, m, MessageType::MSG_MID_FOLLOW_RUNPOS);
  EXPECT_TRUE(isIn(m, ManMarkMidSpeedFollowState::getInstance()));
  harness.step();
  EXPECT_FLOAT_EQ(m->speed, m->midSpeed);
  // Read while the follow is running, so the deadline below fits whatever period the role holds.
  const float followTime = role<ManMarkRole>(m).timeCount.timePeriod;
  EXPECT_TRUE(runUntil([&] { return isIn(m, ManMarkPursueState::getInstance()); }, followTime + 0.1));

  // Set before the message, since the marker takes the ball holder as his new target.
  blue->ballHolder = r;
  MessageDispatcher::sendMessage(nullptr, m, MessageType::MSG_TEAM_GO_TACKLE);
  EXPECT_TRUE(m->isRole(RoleType::AFTER_RECEIVE_SLOW_FOLLOW));
  EXPECT_EQ(m->target, r);
  EXPECT_TRUE(red->manMarks.empty());
  EXPECT_TRUE(runUntil([&] { return m->isRole(RoleType::TACKLE); }, 1.2));
}

// ---------------------------------------------------------------- the deep defender

TEST_F(Coverage, TheDeepManDropsBeyondThePassersRangeButNotPastTheMiddleOfTheEndZone) {
  const float middle = MatchField::GOAL_LINE + 0.5f * MatchField::END_ZONE_DEPTH;
  struct Case {
    bool userPasses;
    float scrimmage;
    float depth;
  };
  // Two different ranges show which one is used: the career's 20 m when the user passes, red's 25
  // m when red does.
  red->parameter.o_pass_QBMaxPassDistance = 25.0f;
  career.maxPassDistance = 20.0f;
  // From scrimmage 0 the depths are 30 yards (27.432 m) and 35 yards (32.004 m), each beyond the
  // passer's range. From 30 the same depth would give 57.432, which is cut to the middle of the
  // end zone. Red attacks towards -z, so its cases are negative.
  for (const Case& c : {Case{true, 0.0f, 27.432f}, Case{true, 30.0f, middle}, Case{false, 0.0f, -35 * 0.9144f},
                        Case{false, -20.0f, -middle}}) {
    SCOPED_TRACE(c.scrimmage);
    Team* offence = c.userPasses ? blue : red;
    stadium->currentCtrlTeam = offence;
    offence->isOffensive = true;
    offence->opponent->isOffensive = false;
    stadium->scrimmageLine = c.scrimmage;
    Player* z = deepMan(offence->opponent);
    EXPECT_TRUE(isIn(z, ZoneDefensePassOffenseState::getInstance()));
    // No frame has run yet, so the spot is worked out on entry; the scrimmage line and possession
    // have to be set before deepMan.
    EXPECT_NEAR(role<ZoneDefenseRole>(z).targetPos.z, c.depth, 1e-3f);
    EXPECT_FLOAT_EQ(z->speed, z->maxSpeed);
  }
}

TEST_F(Coverage, TheDeepManSlidesOnlyToACatchWellAsideAndStopsOnHisSpot) {
  Player* z = deepMan(red);
  place(z, {0, 0, 25}, {0, 0, -1});
  // Entered again so that the role starts from the new place, not from where deepMan first found
  // him.
  z->changeRole(RoleType::ZONE_DEFENSE);
  ZoneDefenseRole& deep = role<ZoneDefenseRole>(z);
  ASSERT_TRUE(runUntil([&] { return deep.isIdle; }, 3.0));
  EXPECT_NEAR(z->transform().position().z, deep.targetPos.z, 0.15f);
  EXPECT_EQ(z->speed, 0.0f);

  // A catch 1.5 m aside leaves him idle on his spot, while one 3 m aside moves his target to that
  // x.
  announceCatchAt(z, {1.5f, 0, 10});
  EXPECT_TRUE(deep.isIdle);
  EXPECT_FLOAT_EQ(deep.targetPos.x, 0.0f);
  announceCatchAt(z, {3.0f, 0, 10});
  EXPECT_FALSE(deep.isIdle);
  EXPECT_FLOAT_EQ(deep.targetPos.x, 3.0f);
  EXPECT_TRUE(runUntil([&] { return deep.isIdle; }, 2.0));
  EXPECT_NEAR(z->transform().position().x, 3.0f, 0.15f);
}

TEST_F(Coverage, OnTheUsersSideTheDeepManIsTheUsersOnceACatchIsAnnounced) {
  // The fixture starts with blue passing, so possession is turned round to make the deep man a
  // user's defender.
  stadium->currentCtrlTeam = red;
  red->isOffensive = true;
  blue->isOffensive = false;
  Player* z = deepMan(blue);
  announceCatchAt(z, {10, 0, -10});
  EXPECT_TRUE(z->isRole(RoleType::USER));
}

TEST_F(Coverage, InTheTutorialTheDeepManStandsStill) {
  struct Lesson : TutorialListener {
    bool isTutorialRunning() const override { return true; }
    void handleMessage(const Telegram&) override {}
  } lesson;
  // Set before the role is entered, which then starts no state at all, leaving nothing to move
  // him.
  stadium->tutorial = &lesson;
  Player* z = deepMan(red);
  const Vec3 at = z->transform().position();
  runFor(1.0);
  EXPECT_EQ(role<ZoneDefenseRole>(z).stateMachine.currentState(), nullptr);
  EXPECT_EQ(z->transform().position(), at);
  // The stadium holds a plain pointer to a local object, so it is cleared before that object goes
  // out of scope.
  stadium->tutorial = nullptr;
}

TEST_F(Coverage, AgainstARunTheDeepManMirrorsTheCarrierAndJoinsTheRushWhenHeComesNear) {
  stadium->offensiveType = OffensiveType::RUN;
  Player* carrier = blue->players[2];
  place(carrier, {-8, 0, 0});
  blue->ballHolder = carrier;
  Player* z = red->players[3];
  place(z, {6, 0, 25}, {0, 0, -1});
  // Not yet released with a wave; otherwise he would tackle at once, as the last part shows.
  z->isActive = false;
  z->changeRole(RoleType::ZONE_DEFENSE);
  // He has 14 m to cover sideways, from x = 6 to -8, while his depth must stay at 25.
  runFor(3.0);
  EXPECT_TRUE(z->isRole(RoleType::ZONE_DEFENSE));
  EXPECT_NEAR(z->transform().position().x, -8.0f, 0.5f);
  EXPECT_NEAR(z->transform().position().z, 25.0f, 1e-3f);
  // Within 8 m, and no later wave calls him: he goes alone.
  place(carrier, {-8, 0, 18});
  // The carrier is now about 7 m away, inside the 8 m limit.
  harness.step();
  EXPECT_TRUE(z->isRole(RoleType::TACKLE));

  // Released with his wave, he tackles at once.
  z->changeRole(RoleType::ZONE_DEFENSE);
  z->isActive = true;
  harness.step();
  EXPECT_TRUE(z->isRole(RoleType::TACKLE));
}

TEST_F(Coverage, AfterTheKickOffTheKickerWaitsForTheReturnerToCrossMidfield) {
  stadium->gameStep = GameStep::KICK_OFF;
  Player* returner = blue->players[3];
  place(returner, {0, 0, -20});
  blue->ballHolder = returner;
  Player* kicker = red->players[2];
  kicker->changeRole(RoleType::ZONE_DEFENSE);
  runFor(1.0);
  EXPECT_TRUE(kicker->isRole(RoleType::ZONE_DEFENSE));
  // Blue attacks towards +z, so going from -20 to 1 takes the returner over midfield at z = 0.
  place(returner, {0, 0, 1});
  runFor(0.6);
  EXPECT_TRUE(kicker->isRole(RoleType::TACKLE));
}

// ---------------------------------------------------------------- watching a pass

TEST_F(Coverage, WatchersLookFromCloseDriftFromFarAndFollowTheReceiverAtHisPace) {
  blue->setBallFlyInfo({0, 0, 20}, 2.0f);
  Player* w = red->players[4];

  // Only 3 m from the landing point, he stands and looks although his show type asks for a slow
  // run.
  place(w, {3, 0, 20});
  w->passingShowType = static_cast<int>(PassingShowType::SLOW_RUN_TO_BALL);
  w->changeRole(RoleType::PASSING_SHOW);
  EXPECT_TRUE(role<PassingShowRole>(w).stateMachine.isInState(PassingShowLookBallState::getInstance()));
  EXPECT_EQ(w->speed, 0.0f);

  place(w, {10, 0, 20});
  w->changeRole(RoleType::PASSING_SHOW);
  EXPECT_TRUE(role<PassingShowRole>(w).stateMachine.isInState(PassingShowSlowRunToBallState::getInstance()));
  EXPECT_FLOAT_EQ(w->speed, 3.0f);  // the last 6 m of the way in the ball's 2 s
  EXPECT_TRUE(runUntil([&] { return w->speed == 0.0f; }, 3.0));
  // The drift ends 4 m short of the landing point: 10 m less 4 m leaves 6 m, which over 2 s gives
  // the 3 m/s above.
  EXPECT_NEAR(glm::length(w->transform().position() - Vec3{0, 0, 20}), 4.0f, 0.1f);

  Player* r = runner({0, 0, 12}, {0, 1}, 2.5f);
  blue->passReceiver = r;
  place(w, {0, 0, 5});
  w->passingShowType = static_cast<int>(PassingShowType::FOLLOW_RECEIVER);
  w->changeRole(RoleType::PASSING_SHOW);
  runFor(0.5);
  // Starting 7 m behind, he must run faster than the receiver's 2.5 m/s to close up; within 2 m he
  // drops to the same pace.
  EXPECT_GT(w->speed, 2.5f);
  ASSERT_TRUE(runUntil([&] { return glm::length(w->transform().position() - r->transform().position()) < 2.0f; }, 8.0));
  runFor(0.2);
  EXPECT_NEAR(w->speed, 2.5f, 0.01f);
}

TEST_F(Coverage, OnceTheCatchIsMadeTheDefenceClosesInForASecondThenTackles) {
  Player* catcher = runner({0, 0, 20}, {0, 1}, 4.0f);
  blue->ballHolder = catcher;
  Player* w = red->players[4];
  place(w, {6, 0, 14});
  w->changeRole(RoleType::PASSING_SHOW);
  MessageDispatcher::sendMessage(nullptr, w, MessageType::MSG_TEAM_GO_TACKLE);
  ASSERT_TRUE(w->isRole(RoleType::AFTER_RECEIVE_SLOW_FOLLOW));
  // He had no target before the message, so this one comes from the ball holder set above.
  EXPECT_EQ(w->target, catcher);
  EXPECT_FLOAT_EQ(w->speed, w->midSpeed);
  // Aimed ahead of the runner, where the two would meet.
  EXPECT_GT(w->direction.y, 0.0f);
  // The checks at 0.9 s and 1.1 s bracket the one-second approach.
  runFor(0.9);
  EXPECT_TRUE(w->isRole(RoleType::AFTER_RECEIVE_SLOW_FOLLOW));
  runFor(0.2);
  EXPECT_TRUE(w->isRole(RoleType::TACKLE));

  // A blocker that reaches him first holds him.
  Player* blocker = blue->players[0];
  w->changeRole(RoleType::AFTER_RECEIVE_SLOW_FOLLOW);
  MessageDispatcher::sendMessage(blocker, w, MessageType::MSG_RESIST_YOU);
  EXPECT_TRUE(w->isRole(RoleType::BLOCKED));
  // The blocker was parked as a Listener, so the acceptance sent back to him can be counted.
  EXPECT_EQ(listener(blocker).count(MessageType::MSG_CAN_RESIST), 1);
}

}  // namespace
}  // namespace testing_passgame
