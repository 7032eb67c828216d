// The roles of the snap and the kicks on the real players: who stands where, and the
// timings from the snap to the live play.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "content/match/MatchLineUp.h"
#include "engine/base/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "game/match/MessageDispatcher.h"
#include "game/match/ball/BallState.h"
#include "game/players/Player.h"
#include "game/players/roles/KickRoles.h"
#include "game/players/roles/SnapRoles.h"
#include "tests/content/match/MatchSceneFixture.h"

namespace testing_match_scene {
namespace {

using eng::Vec3;
using MT = MessageType;

// When each kind of send was first made (game time).
class FirstSends : public MessageObserver {
 public:
  // Keeps only the first time of each kind, as later sends would spoil the measurements. The start
  // counts only when addressed to the stadium, the snap whoever it goes to.
  void onSend(const Player*, const Player*, MessageSendTarget target, MessageType type) override {
    if (target == MessageSendTarget::STADIUM && type == MT::MSG_START_GAME && !startGame) startGame = eng::Time::time();
    if (type == MT::MSG_HAS_SNAP_OUT && !snapOut) snapOut = eng::Time::time();
  }
  void onStadiumMessage(const Telegram&) override {}
  std::optional<float> startGame, snapOut;
};

class SnapAndKickRoles : public MatchSceneFixture {
 protected:
  void SetUp() override {
    MatchSceneFixture::SetUp();
    // The scene settles before the observer is attached, so nothing sent during these frames is
    // recorded.
    harness.step(5);
    MessageDispatcher::setObserver(&sends);
  }
  void TearDown() override {
    // Detached before the scene is taken down, so that the dispatcher does not keep a pointer to a
    // member of a finished test.
    MessageDispatcher::setObserver(nullptr);
    MatchSceneFixture::TearDown();
  }

  // Builds the named play and steps one frame so that the roles can take their places. A failed
  // parse ends only this helper, not the calling test.
  void lineUp(const char* play, bool userHasBall = true) {
    auto p = content::parseLineUpPlay(play);
    ASSERT_TRUE(p);
    // In a kick-off the play itself decides who has the ball, so the argument is ignored there.
    if (p->step != GameStep::KICK_OFF) p->userInPossession = userHasBall;
    content::lineUpTeams(*stadium, *p);
    harness.step();
  }

  Player* withOrigin(Team* t, RoleType origin) const {
    for (Player* p : t->players)
      if (p->originType == origin) return p;
    return nullptr;
  }

  // The time is read before the broadcast, so anything done during the sending itself counts as
  // zero seconds after the snap.
  float snap() {
    const float at = eng::Time::time();
    MessageDispatcher::broadcastMessage(nullptr, MessageSendTarget::ALL_PLAYERS, MT::MSG_SNAP);
    return at;
  }

  // Steps until `done` holds; the game time it took from `from`.
  template <typename Done>
  float timeUntil(float from, Done done, double limit = 5.0) {
    // The limit is turned into frames at 60 a second: 5 s gives 300. Running out of frames marks a
    // failure but still returns a time.
    const bool held = harness.runUntil(done, static_cast<std::uint64_t>(limit * 60));
    EXPECT_TRUE(held);
    return eng::Time::time() - from;
  }

  FirstSends sends;
};

// Follows one hand-off from the snap to the moment the running back becomes the user's player,
// measuring each stage from the same start.
TEST_F(SnapAndKickRoles, TheRunningBackStarts4mOutReachesTheHandOffAndTakesTheBall) {
  lineUp("run1");
  Player* rb = blue->RBReceiver;
  Player* snapper = blue->snapReceiver;
  ASSERT_TRUE(rb && snapper);
  const auto* handOff = dynamic_cast<const SnapReceiveRole*>(snapper->currentRole.get());
  ASSERT_NE(handOff, nullptr);
  EXPECT_NEAR(glm::length(rb->transform().position() - handOff->receivePos), 4.0f, 1e-3f);
  // The run goes the way the running back's route starts.
  EXPECT_EQ(handOff->isRightPass, rb->runPath->front().x > 0.0f);

  const float at = snap();
  // The role is looked up afresh at each call, because the player may change it at any frame. Once
  // it is another type the answer is simply false.
  const auto rbState = [rb](const State<RBReceiveRole>* s) {
    const auto* r = dynamic_cast<const RBReceiveRole*>(rb->currentRole.get());
    return r && r->stateMachine.isInState(s);
  };
  // No center in this formation: the snap receiver has the ball at once and starts the play.
  ASSERT_TRUE(sends.startGame);
  EXPECT_NEAR(*sends.startGame, at, 1e-4f);
  EXPECT_TRUE(rbState(RBReceiveGoToQBState::getInstance()));
  const float toHandOff = timeUntil(at, [&] { return rbState(RBRecieveState::getInstance()); });
  // A frame and a half, 0.025 s, covers the rounding of a timer to whole frames.
  EXPECT_NEAR(toHandOff, RBReceiveRole::snapReceiverGoBackTime, 1.5f / 60.0f);
  const float taken = timeUntil(at, [&] { return blue->ballHolder == rb; });
  // Counted from the frame after the receive starts, so a frame or two late.
  EXPECT_NEAR(taken - toHandOff, RBReceiveRole::timeReceive, 2.5f / 60.0f);
  // The ball in the hands is drawn per player, so exactly one of the two may show it after the
  // hand-off.
  EXPECT_TRUE(rb->ballRender->enabled());
  EXPECT_FALSE(snapper->ballRender->enabled());
  timeUntil(at, [&] { return rb->isRole(RoleType::USER); });
  EXPECT_TRUE(blue->hasRBReceiveBall);
  EXPECT_TRUE(snapper->isRole(RoleType::WAIT));
}

TEST_F(SnapAndKickRoles, TheCenterSnapsAfterASixthOfASecondAndTheReceiverStartsThePlay) {
  lineUp("pass1", false);
  Player* center = withOrigin(red, RoleType::CENTER);
  Player* snapper = red->snapReceiver;
  ASSERT_TRUE(center && snapper);
  // 1.002 m behind the center, in his frame.
  const Vec3 behind = center->transform().position() + center->transform().rotation() * Vec3{0, 0, -1.002f};
  // The distance is measured in the center's frame because red faces the other way, so behind him
  // is not a fixed direction on the field.
  EXPECT_NEAR(glm::length(snapper->transform().position() - behind), 0.0f, 1e-3f);
  const float at = snap();
  timeUntil(at, [&] { return sends.startGame.has_value(); });
  ASSERT_TRUE(sends.snapOut);
  EXPECT_NEAR(*sends.snapOut - at, CenterRole::SNAP_RELEASE_TIME, 1.5f / 60.0f);
  // Both messages carry the same game time: the receiver starts the play in the very frame in
  // which the ball leaves the center.
  EXPECT_FLOAT_EQ(*sends.startGame, *sends.snapOut);
  EXPECT_EQ(red->ballHolder, snapper);
  // The role change is looked for one frame after the start of the play.
  harness.step();
  // On a pass play the center runs a route.
  EXPECT_TRUE(center->isRole(RoleType::RUN_POSITION));
  timeUntil(at, [&] { return snapper->isRole(RoleType::QB); });
}

// Checks the chain snap, hold, kick: first that holder and kicker agree on one spot, then the time
// of each link, then the launch.
TEST_F(SnapAndKickRoles, AFieldGoalIsHeldForAFifthOfASecondAndKickedByTheDistanceTable) {
  lineUp("fieldgoal");
  Player* holder = blue->snapReceiver;
  Player* kicker = blue->ballKicker;
  ASSERT_TRUE(holder && kicker && holder->isRole(RoleType::HOLDER));
  // The ball goes down where the kicker meets it.
  const Vec3 down = holder->transform().position() + holder->transform().rotation() * HolderRole::ballPutDownOffset;
  Vec3 meet = kicker->transform().position() + kicker->transform().rotation() * HolderRole::kickerOffset;
  // The heights are made equal, so only the place on the ground is compared.
  meet.y = down.y;
  EXPECT_NEAR(glm::length(meet - down), 0.0f, 1e-3f);

  const float at = snap();
  timeUntil(at, [&] { return sends.startGame.has_value(); });
  ASSERT_TRUE(sends.snapOut);
  // Measured from the release and not from the snap, so the center's own delay is not included.
  EXPECT_NEAR(*sends.startGame - *sends.snapOut, HolderRole::BALL_MOVE_TIME, 1.5f / 60.0f);
  const auto* kick = dynamic_cast<const KickRole*>(kicker->currentRole.get());
  ASSERT_NE(kick, nullptr);
  eng::Rigidbody* ball = stadium->ball;
  timeUntil(at, [&] { return kick->hasKickOut; });
  const float d = kick->distanceToPosts();
  // The expected speed and angle come from the same functions the role offers, fed with its own
  // distance. What is tested is that the kick really used them with these limits.
  const float speed = KickRole::kickSpeedFor(d, 13.0f, KickRole::kickMaxSpeedList[0]);
  const float angle = KickRole::kickAngleFor(d, 45.0f, 60.0f);
  EXPECT_FLOAT_EQ(kick->kickSpeed, speed);
  EXPECT_FLOAT_EQ(kick->kickAngle, angle);
  EXPECT_NEAR(eng::Time::time() - *sends.startGame, KickRole::KICK_CONTACT_TIME, 1.5f / 60.0f);
  const Vec3 v = ball->velocity();
  const float ground = glm::length(eng::Vec2{v.x, v.z});
  EXPECT_NEAR(ground, speed, 0.3f);  // one step of drag and gravity since the launch
  EXPECT_TRUE(ball->object().activeSelf());
}

TEST_F(SnapAndKickRoles, AKickOffFliesAt17_8To18_5AtFiftyDegreesUpToTenAside) {
  lineUp("kickoff");
  Player* kicker = blue->ballKicker;
  ASSERT_NE(kicker, nullptr);
  eng::Rigidbody* ball = stadium->ball;
  ASSERT_TRUE(ball->object().activeSelf());
  // The tee on the kicking side, the ball on its tip.
  EXPECT_NEAR(ball->position().z, -KickRole::KICK_OFF_TEE_Z, 1e-3f);
  const auto* kick = dynamic_cast<const KickRole*>(kicker->currentRole.get());
  ASSERT_NE(kick, nullptr);
  const float at = snap();
  timeUntil(at, [&] { return kick->hasKickOut; });
  // There is no center and no hold in a kick-off, so the contact time runs straight from the snap.
  EXPECT_NEAR(eng::Time::time() - at, KickRole::KICK_CONTACT_TIME, 1.5f / 60.0f);
  // The speed may vary from kick to kick, so only its range can be checked, while the angle is
  // fixed.
  EXPECT_GE(kick->kickSpeed, 17.8f);
  EXPECT_LE(kick->kickSpeed, 18.5f);
  EXPECT_FLOAT_EQ(kick->kickAngle, 50.0f);
  const float aside = eng::angleBetween(kick->kickDirection, Vec3{0, 0, 1});
  EXPECT_LE(aside, 10.0f + 1e-3f);
  const Vec3 v = ball->velocity();
  // The kick speed is the speed along the ground, and the upward speed is that times the sine of
  // the angle. At 50 degrees the ratio is about 0.766, not the 1.19 that the tangent would give.
  EXPECT_NEAR(v.y / glm::length(eng::Vec2{v.x, v.z}), std::sin(50.0f * eng::kDeg2Rad), 0.02f);
  ASSERT_TRUE(sends.startGame);
  EXPECT_TRUE(red->kickOffReceiver && red->kickOffReceiver->isRole(RoleType::RECEIVE));
  // Once his kick is done the kicker becomes a defender like the rest.
  timeUntil(at, [&] { return kicker->isRole(RoleType::ZONE_DEFENSE); });
}

TEST_F(SnapAndKickRoles, LinemenLeaveTheirStanceAtOnceInADownButNotAtAKickOff) {
  // Returns the time from the start message until one lineman gives up his stance. It is used for
  // two plays in turn on the same stadium.
  const auto leaves = [&](const char* play) {
    lineUp(play);
    Player* lineman = nullptr;
    for (Team* t : {blue, red})
      for (Player* p : t->players)
        if (!lineman && p->originType == RoleType::RESIST && p->isRole(RoleType::SNAP_READY)) lineman = p;
    EXPECT_NE(lineman, nullptr) << play;
    // A negative time fails the checks below, and the early return keeps the null pointer from
    // being used.
    if (!lineman) return -1.0f;
    // Everybody has taken his ready pose before a snap can come.
    harness.runFor(SnapReadyRole::MAX_READY_DELAY + 0.1);
    MessageDispatcher::broadcastMessage(nullptr, MessageSendTarget::ALL_PLAYERS, MT::MSG_START_GAME);
    const float at = eng::Time::time();
    return timeUntil(at, [&] { return !lineman->isRole(RoleType::SNAP_READY); });
  };
  // One frame is the shortest time that can be seen, since the role is only looked at after a
  // step.
  EXPECT_NEAR(leaves("pass1"), 1.0f / 60.0f, 1e-3f);
  const float atKickOff = leaves("kickreturn");
  EXPECT_GE(atKickOff, SnapReadyRole::START_DELAY.x - 1e-3f);
  // The upper bound gets one frame more, because a delay that ends between two frames shows at the
  // next.
  EXPECT_LE(atKickOff, SnapReadyRole::START_DELAY.y + 1.0f / 60.0f);
}

// Looks at each ready player twice: right after the line-up, when only the immediate type may be
// required to have finished, and again when the longest delay has passed.
TEST_F(SnapAndKickRoles, AReadyPoseOfType3IsTakenAtOnceAnyOtherAfterAMoment) {
  lineUp("pass1");
  int immediate = 0, later = 0;
  for (Team* t : {blue, red})
    for (Player* p : t->players) {
      const auto* ready = dynamic_cast<const SnapReadyRole*>(p->currentRole.get());
      if (!ready) continue;
      (p->readyIdleType == SnapReadyRole::IMMEDIATE_READY_TYPE ? immediate : later) += 1;
      if (p->readyIdleType == SnapReadyRole::IMMEDIATE_READY_TYPE)
        EXPECT_TRUE(ready->delayStarIdleOver);
      else
        EXPECT_LE(ready->timeRegulator.timePeriod, SnapReadyRole::MAX_READY_DELAY);
    }
  // Guards against an empty pass: without a single ready player the loops would check nothing.
  EXPECT_GT(immediate + later, 0);
  harness.runFor(SnapReadyRole::MAX_READY_DELAY + 0.05);
  for (Team* t : {blue, red})
    for (Player* p : t->players) {
      // The role is looked up again, since a player may have left it while time passed.
      if (const auto* ready = dynamic_cast<const SnapReadyRole*>(p->currentRole.get())) {
        EXPECT_TRUE(ready->delayStarIdleOver) << p->indexInTeam;
      }
    }
}

}  // namespace
}  // namespace testing_match_scene
