// The user's moves and tackles: the contact test with the juke and spin skills, near
// misses, the dodges and their perfect rule, the dive and the fall.
#include <cmath>

#include "game/control/UserMoveStates.h"
#include "game/control/UserPassStates.h"
#include "game/control/UserRunStates.h"
#include "game/control/UserTackleStates.h"
#include "game/core/MathHelper.h"
#include "game/presentation/AnimationController.h"
#include "tests/game/control/UserFixture.h"

namespace testing_user {
namespace {

using UserMoves = UserFixture;

// A tackler 2 m in front of the user (who faces +z), facing `offDegrees` off the line to him.
eng::Vec3 facingOff(float offDegrees) { return MathHelper::rotateDirection(eng::Vec3{0, 0, -1}, offDegrees); }

// The cases bracket the turning point from both sides: a level 5 juke escapes at 10.5 degrees and
// trips at 9, level 0 needs about 90, and a level 3 spin about 30. Without a move even 170 degrees
// off does not help.
TEST_F(UserMoves, AJukeOrSpinBeatsATacklerFacingFarEnoughOffTheLineByTheSkillLevel) {
  struct Case {
    const char* what;
    State<UserRole>* move;
    SkillType skill;
    int level;
    float off;
    bool trips;
  };
  const Case cases[] = {
      {"juke 5, 10 degrees off", UserJukeLeftState::getInstance(), SkillType::JUKE, 5, 10.5f, false},
      {"juke 5, 9 degrees off", UserJukeRightState::getInstance(), SkillType::JUKE, 5, 9.0f, true},
      {"juke 0, 90 degrees off", UserJukeLeftState::getInstance(), SkillType::JUKE, 0, 90.5f, false},
      {"juke 0, 89 degrees off", UserJukeLeftState::getInstance(), SkillType::JUKE, 0, 89.0f, true},
      {"spin 3, 30 degrees off", UserSpinRightState::getInstance(), SkillType::SPIN, 3, 30.5f, false},
      {"spin 3, 29 degrees off", UserSpinLeftState::getInstance(), SkillType::SPIN, 3, 29.0f, true},
      {"juke skill does not help a spin", UserSpinLeftState::getInstance(), SkillType::JUKE, 5, 30.0f, true},
      {"no move, 170 degrees off", UserRunState::getInstance(), SkillType::JUKE, 5, 170.0f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Levels go back to zero for each case, so the one set next is the sole skill in play. That is
    // what lets the spin with juke level 5 prove that the spin reads its own level.
    career.levels = {};
    career.levels[static_cast<std::size_t>(c.skill)] = c.level;
    Player* tackler = tacklerAt({0, 0, 2}, facingOff(c.off));
    takeControl({0, 0, 0});
    // The move state is forced instead of pressed, so no frame has to run between the start of the
    // move and the contact.
    role().stateMachine.changeState(c.move);
    role().onCollisionEnter(contactWith(tackler));
    EXPECT_EQ(in<UserTripState>(), c.trips);
    if (c.trips) {
      EXPECT_EQ(user->target, tackler);
    }
    // A trip may have changed roles and colliders, so everything is put back by hand. The next
    // case creates its own tackler and must not meet this one.
    user->changeRole(RoleType::WAIT);
    tackler->removeAsTackle();
    user->enableCollider();
    tackler->enableCollider();
  }
}

TEST_F(UserMoves, ATacklerGettingUpTripsTheUserOnlyWithAHighContact) {
  // The low contact has to come first, because the trip caused by the higher one ends the run.
  // Heights of 0.58 and 0.6 pin the limit between them.
  Posing::pose = PlayerState::STAND_UP;
  Player* tackler = tacklerAt({0, 0, 1}, {0, 0, -1});
  takeControl({0, 0, 0});
  role().onCollisionEnter(contactWith(tackler, 0.58f));
  EXPECT_TRUE(in<UserRunState>());
  role().onCollisionEnter(contactWith(tackler, 0.6f));
  EXPECT_TRUE(in<UserTripState>());

  // The height is now 1.0, well above the limit, so it is the tackler's pose alone that keeps the
  // user on his feet.
  Posing::pose = PlayerState::MOVING;  // running past without a dive: no tackle
  user->changeRole(RoleType::WAIT);
  takeControl({0, 0, 0});
  role().onCollisionEnter(contactWith(tackler, 1.0f));
  EXPECT_TRUE(in<UserRunState>());
}

TEST_F(UserMoves, ANearMissStumblesAFifthOfASecondLaterUnlessAContactTripsFirst) {
  Player* tackler = tacklerAt({0, 0, 10}, {0, 0, -1});
  eng::Collider& body = giveCollider(tackler);
  takeControl({0, 0, 0});
  role().onTriggerEnter(body);
  int stumbledAfter = 0;
  // Frames are counted one at a time to find the moment of the stumble. The cap of 30 ends the
  // loop if it never comes, and the upper bound below then fails.
  while (stumbledAfter < 30 && !in<UserDrunkState>()) {
    frames(1);
    ++stumbledAfter;
  }
  EXPECT_GE(stumbledAfter, 12);  // 0.2 s at 60 frames a second
  EXPECT_LE(stumbledAfter, 13);
  ASSERT_TRUE(in<UserDrunkState>());
  EXPECT_EQ(role().playerLetMeDrunk, tackler);
  // While he stumbles the same tackler no longer counts.
  role().onCollisionEnter(contactWith(tackler));
  EXPECT_TRUE(in<UserDrunkState>());

  // Control is taken afresh for the second half, so the trigger starts a new wait that the contact
  // at frame 5 can interrupt.
  user->changeRole(RoleType::WAIT);
  takeControl({0, 0, 0});
  role().onTriggerEnter(body);
  frames(5);
  role().onCollisionEnter(contactWith(tackler));
  EXPECT_TRUE(in<UserTripState>());
  // With the 5 frames before the contact this makes 25, well past the 12 or 13 at which the
  // stumble was due. The pending stumble must not pull him out of the trip.
  frames(20);
  EXPECT_TRUE(in<UserTripState>());
}

TEST_F(UserMoves, ADefenderAtTheSideLineDoesNotJukeOverIt) {
  sides(false);
  // The carrier stands 40 m away, so no automatic tackle can end the run while the jukes are
  // tried.
  carrierAt({0, 0, 40});
  takeControl({25.2f, 0, 0});  // facing +z: his right is the side line
  key(eng::Key::E);
  frames(1);
  EXPECT_TRUE(in<UserRunState>());
  // The refusal must come before the clip is started, otherwise he would play a juke while still
  // in the run state.
  EXPECT_TRUE(user->animationCtrl->currentOnceAnimName.empty());
  key(eng::Key::Q);  // inwards is fine
  frames(1);
  EXPECT_TRUE(in<UserJukeLeftState>());
}

// In the second row the juke is made but the career count stays at 0, so that count covers perfect
// moves and not every move. The tip differs too: the perfect juke on the run shows none, the spin
// and the standing juke do.
TEST_F(UserMoves, AMoveCountsAsPerfectOnlyWhileATacklerDivesAtTheUser) {
  struct Case {
    const char* what;
    PlayerState tackler;
    eng::Key key;
    bool standing;
    int perfect, jukes, spins;
    TipType tip;
  };
  const Case cases[] = {
      {"juke, tackler diving", PlayerState::ATTACKING, eng::Key::Q, false, 1, 1, 0, TipType::NULL_TYPE},
      {"juke, tackler running", PlayerState::MOVING, eng::Key::E, false, 0, 0, 0, TipType::NULL_TYPE},
      {"spin, tackler diving", PlayerState::ATTACKING, eng::Key::Z, false, 1, 0, 1, TipType::IMG_PERFECT_SPIN},
      {"standing juke, diving", PlayerState::ATTACKING, eng::Key::E, true, 1, 1, 0, TipType::IMG_PERFECT_JUKE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Posing::pose = c.tackler;
    blue->perfectCount = 0;
    career.jukes = career.spins = 0;
    tips.shown.clear();
    // A pass play with the pass still allowed makes him take control in the pass preparation
    // state; a run play puts him in the run state. The assertion after taking control checks this
    // before the key is pressed.
    stadium->offensiveType = c.standing ? OffensiveType::PASS : OffensiveType::RUN;
    blue->canPass = c.standing;
    Player* tackler = tacklerAt({0, 0, 6}, {0, 0, -1});
    takeControl({0, 0, 0});
    ASSERT_EQ(in<UserPassPrepareState>(), c.standing);
    key(c.key);
    frames(3);  // the move starts, its clip ends, the role goes back
    EXPECT_EQ(blue->perfectCount, c.perfect);
    EXPECT_EQ(career.jukes, c.jukes);
    EXPECT_EQ(career.spins, c.spins);
    if (c.tip == TipType::NULL_TYPE) {
      EXPECT_TRUE(tips.shown.empty());
    } else {
      EXPECT_EQ(tips.shown, std::vector<TipType>{c.tip});
    }
    // A move returns to the state it was started from, so the quarterback must be back to
    // preparing his pass and the runner back to running.
    EXPECT_TRUE(c.standing ? in<UserPassPrepareState>() : in<UserRunState>());
    user->changeRole(RoleType::WAIT);
    tackler->removeAsTackle();
  }
}

TEST_F(UserMoves, ADiveWithSomeoneInTheWayIsRefusedAndThePressIsGone) {
  sides(false);
  carrierAt({0, 0, 1.5f});  // the carrier himself never blocks
  Player* mate = blue->players[1];
  // The teammate is 1.2 m ahead and 0.3 m to the side, nearer than the carrier and almost on the
  // line of the dive.
  place(mate, {0.3f, 0, 1.2f});
  takeControl({0, 0, 0}, {0, 0, 1});
  buttons.press(PlayingButton::TACKLE);
  place(red->players[0], {0, 0, 1.9f}, {0, 0, 1});  // walking away, 1.9 m ahead: no auto tackle
  frames(1);
  EXPECT_TRUE(in<UserRunState>());
  // The press is used up even though the dive was refused. If it stayed set, the dive would start
  // by itself as soon as the way cleared.
  EXPECT_FALSE(buttons.pressed[static_cast<std::size_t>(PlayingButton::TACKLE)]);
  place(mate, {3, 0, 0});
  frames(1);
  EXPECT_TRUE(in<UserRunState>());  // the refused press does not come back
  // The way is clear now and the carrier is still out of automatic reach, so the dive must come
  // from this new press, as the cleared automatic flag confirms.
  buttons.press(PlayingButton::TACKLE);
  frames(1);
  EXPECT_TRUE(in<UserDashState>());
  EXPECT_FALSE(role().isAutoDash);
}

// The two carriers lie on either side of the limit: atan(2 / 5) is about 22 degrees and atan(4 /
// 3.5) about 49.
TEST_F(UserMoves, AnAimedDiveTurnsOntoTheCarrierOnlyWithin45Degrees) {
  struct Case {
    const char* what;
    eng::Vec3 carrier;
    bool turns;
  };
  const Case cases[] = {
      {"22 degrees off", {2, 0, 5}, true},
      {"49 degrees off", {4, 0, 3.5f}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sides(false);
    carrierAt(c.carrier, {0, 0, 1});  // standing still: the course is the carrier himself
    takeControl({0, 0, 0}, {0, 0, 1});
    UserDashState* dash = UserDashState::getInstance();
    // The flag is set before the change of state because it tells the dive, as it starts, that it
    // was aimed by the user.
    role().isAutoDash = false;
    role().stateMachine.changeState(dash);
    const eng::Vec3 facing = user->transform().forward();
    // The user stands at the origin, so the carrier's position is also the direction to him.
    const eng::Vec3 toCarrier = eng::safeNormalize(c.carrier);
    if (c.turns) {
      EXPECT_NEAR(glm::dot(facing, toCarrier), 1.0f, 1e-4f);
      EXPECT_TRUE(camera.smoothRotation);
    } else {
      EXPECT_NEAR(facing.z, 1.0f, 1e-5f);
      // This flag sits on the shared state object and not on the role, so a value left by the
      // turning case before would show up here.
      EXPECT_FALSE(dash->willSetDirection);
      EXPECT_FALSE(camera.smoothRotation);
    }
    EXPECT_EQ(user->getPlayerState(), PlayerState::ATTACKING);
    user->changeRole(RoleType::WAIT);
    // Leaving the dive through a change of role, not through its normal end, must also give the
    // camera back.
    EXPECT_FALSE(camera.smoothRotation);
  }
}

TEST_F(UserMoves, ALungeWithNobodyToAimAtIsAPlainDive) {
  sides(true);
  takeControl({0, 0, 0});
  // The target is cleared after control is taken, so that a target chosen during the takeover
  // cannot steer the lunge.
  user->target = nullptr;
  key(eng::Key::Space);
  frames(1);
  ASSERT_TRUE(in<UserDashState>());
  EXPECT_FALSE(UserDashState::getInstance()->willSetDirection);
  // The check has to cope with a null target and answer no.
  EXPECT_FALSE(UserDashState::isTargetTripping(role()));
  frames(40);  // past the active phase; with no target nothing steers the dive
  EXPECT_TRUE(in<UserRunState>());
  EXPECT_FALSE(role().isDash);
}

TEST_F(UserMoves, ADiveEndsStandingWhenTheCarrierWentDownElseRunningOn) {
  for (const bool carrierDown : {true, false}) {
    SCOPED_TRACE(carrierDown ? "carrier down" : "carrier still up");
    sides(false);
    Player* carrier = carrierAt({0, 0, 3});
    takeControl({0, 0, 0});
    role().isAutoDash = true;
    role().stateMachine.changeState(UserDashState::getInstance());
    // The carrier falls after the dive has begun and before its first frame, so the result depends
    // on his state when the dive ends, not when it started.
    if (carrierDown) carrier->changeRole(RoleType::TRIP);
    frames(1);  // no clip: the dive is over at its first frame
    EXPECT_EQ(in<UserIdleState>(), carrierDown);
    EXPECT_EQ(in<UserRunState>(), !carrierDown);
    user->changeRole(RoleType::WAIT);
    carrier->changeRole(RoleType::WAIT);
  }
}

TEST_F(UserMoves, TrippedWithTheBallInTheEndZoneIsATouchdown) {
  struct Case {
    float z;
    MessageType report;
    RoleType after;
  };
  // The same trip is played at z 50, inside the end zone, and at z 40, short of it. Just the place
  // decides between touchdown and tackle.
  for (const Case& c : {Case{50.0f, MessageType::MSG_TOUCH_DOWN, RoleType::TOUCH_DOWN_HAPPY},
                        Case{40.0f, MessageType::MSG_TACKLED, RoleType::SAD}}) {
    SCOPED_TRACE(c.z);
    Player* tackler = tacklerAt({0, 0, c.z + 1}, {0, 0, -1});
    takeControl({0, 0, c.z});
    // No frame runs between taking control and the contact. At z 50 the run would otherwise report
    // the touchdown itself, and the trip would not be what is tested.
    Listener::heard.clear();
    role().onCollisionEnter(contactWith(tackler));
    ASSERT_TRUE(in<UserTripState>());
    // 59 frames are just under a second and must stay silent; the next two bring the count to 61
    // and past it, so the single report falls at the end of the fall.
    frames(59);
    EXPECT_TRUE(Listener::heard.empty());
    frames(2);  // a second on the ground
    EXPECT_TRUE(in<UserStandUpState>());
    EXPECT_EQ(Listener::heard, std::vector<MessageType>{c.report});
    frames(1);  // no clip to stand up with
    EXPECT_TRUE(user->isRole(c.after));
    tackler->removeAsTackle();
    user->enableCollider();
  }
}

}  // namespace
}  // namespace testing_user
