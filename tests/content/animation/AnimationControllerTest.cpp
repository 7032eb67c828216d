/*
 * Drives an AnimationController on fully rigged players in a headless scene and checks what a
 * maintainer of the moves relies on: which clips play, their weights, speeds and layers, and where
 * the player ends up. A Field supplies the engine, a team and the players; a test sets the ball
 * holder, steps a frame, calls an operation and steps on before looking. The ball holder decides
 * between carrier and defender clips, so it has to be set before the call. Body clips run on the
 * model while a separate move clip carries the player, and many checks compare the two.
 */
#include "game/presentation/AnimationController.h"

#include <gtest/gtest.h>

#include "content/animation/CharacterRig.h"
#include "content/animation/ClipCatalogue.h"
#include "content/animation/ClipTimings.h"
#include "engine/backends/headless/Harness.h"
#include "engine/base/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "game/players/BaseRole.h"
#include "game/players/Player.h"
#include "game/team/Team.h"

namespace {

using eng::Vec3;
using game::AnimationController;
namespace t = content::timing;

// Reports STAND_UP whatever happens, which puts a tackler in that state without playing a fall
// first.
class StandingUpRole : public game::BaseRole {
 public:
  game::PlayerState getPlayerState() override { return game::PlayerState::STAND_UP; }
};

// One engine and one team per instance; loops build a new Field per case so that no pose or clip
// carries over. The harness is declared first because teamObject's initialiser already uses its
// scene.
struct Field {
  eng::Harness h;
  eng::Object* teamObject = h.scene().createObject("team");
  game::Team* team = nullptr;

  Field() {
    eng::BuildScope scope(h.engine());
    team = teamObject->addComponent<game::Team>();
  }

  // Plain pointers into the Field's scene, to be used only while that Field lives.
  struct Body {
    eng::Object* object;
    game::Player* player;
    AnimationController* anim;
  };
  // A player with the full model, at `position` facing `yaw` degrees, under the team.
  Body add(const std::string& name, const Vec3& position, float yaw) {
    eng::BuildScope scope(h.engine());
    eng::Object* o = h.scene().createObject(name, teamObject);
    // The Player goes on before the controller, which logs an error when its object has none, as
    // the last test shows.
    auto* p = o->addComponent<game::Player>();
    p->team = team;
    content::buildCharacterRig(h.scene(), o);
    content::attachCharacterAnimation(*o);
    auto* a = o->addComponent<AnimationController>();
    o->transform().setPose(position, eng::fromEuler(0.0f, yaw, 0.0f));
    return {o, p, a};
  }
  // Steps until the driver's one-shot is over; returns the seconds it took.
  float runOut(AnimationController& a, float limit = 5.0f) {
    // Measured on the game clock, so the result comes in whole frames; the default limit of 5 s
    // allows 300 steps. A one-shot held on its last frame keeps isPlaying() true, so this suits
    // only moves that end by themselves.
    const float start = eng::Time::time();
    h.runUntil([&] { return !a.isPlaying(); }, static_cast<std::uint64_t>(limit * 60.0f));
    return eng::Time::time() - start;
  }
};

TEST(AnimationController, JukeCarriesThePlayerByTheVelocityTheTacklersLeadOn) {
  for (bool left : {true, false}) {
    Field f;
    // Starting off the origin and turned by 30 degrees makes the result depend on both position
    // and frame; from the origin at yaw 0 a missing rotation would go unnoticed.
    auto carrier = f.add("carrier", Vec3{3.0f, 0.0f, -2.0f}, 30.0f);
    f.team->ballHolder = carrier.player;
    f.h.step();
    left ? carrier.anim->jukeLeft() : carrier.anim->jukeRight();
    EXPECT_TRUE(carrier.anim->isInAnimationMove());
    // The fastener is the frame the velocity is given in.
    const eng::Quat frame = carrier.anim->positionFanstener->transform().rotation();
    const float took = f.runOut(*carrier.anim);
    const Vec3 v = left ? t::kJukeLeftVelocity : t::kJukeRightVelocity;
    // Velocity times length gives the path in the fastener's frame, which the rotation turns into
    // world space. That rotation was taken before the move ran, since afterwards the fastener
    // hangs under the player again.
    const Vec3 expected = Vec3{3.0f, 0.0f, -2.0f} + frame * (v * t::kJukeLength);
    const Vec3 at = carrier.object->transform().position();
    EXPECT_NEAR(glm::length(at - expected), 0.0f, 1e-3f) << (left ? "left" : "right");
    // Time advances by whole frames, so the measured length may be off by up to a frame and a
    // half, 0.025 s.
    EXPECT_NEAR(took, t::kJukeLength, 1.5f / 60.0f);
    // Once over, the player hangs under its team again and carries the helpers.
    EXPECT_FALSE(carrier.anim->isInAnimationMove());
    EXPECT_EQ(carrier.object->parentObject(), f.teamObject);
    EXPECT_EQ(carrier.anim->animationMoveHelper->parentObject(), carrier.object);
    EXPECT_EQ(carrier.anim->positionFanstener->parentObject(), carrier.object);
    EXPECT_NEAR(eng::angleBetween(carrier.object->transform().forward(), frame * eng::kForward), 0.0f, 0.05f);
  }
}

TEST(AnimationController, JukeWithoutTheBallLayersTheDefendersArm) {
  Field f;
  auto d = f.add("defender", Vec3{0.0f}, 0.0f);
  auto c = f.add("carrier", Vec3{5.0f, 0.0f, 0.0f}, 0.0f);
  // Both players juke the same way; only this line makes one the carrier and leaves the other a
  // defender.
  f.team->ballHolder = c.player;
  f.h.step();
  d.anim->jukeLeft();
  c.anim->jukeLeft();
  f.h.step(8);
  eng::Animation* model = d.anim->modelAnimation();
  EXPECT_TRUE(model->isPlaying("footballer_ballcarrier_juke left"));
  EXPECT_TRUE(model->isPlaying("footballer_defender_juke left"));
  EXPECT_EQ(model->state("footballer_defender_juke left")->layer(), 1);
  EXPECT_FALSE(c.anim->modelAnimation()->isPlaying("footballer_defender_juke left"));
  // The arm layer moves the right arm only: the legs are the carrier's juke in both.
  const auto same = [](eng::Object* a, eng::Object* b) {
    // A quaternion and its negative are the same rotation, hence the absolute value. The dot
    // product is the cosine of half the angle between them, so this bound lets through about half
    // a degree. Local rotations are compared, so the 5 m between the players plays no part.
    return std::abs(glm::dot(a->transform().localRotation(), b->transform().localRotation())) > 1.0f - 1e-5f;
  };
  EXPECT_TRUE(same(d.anim->lThigh, c.anim->lThigh));
  EXPECT_TRUE(same(d.anim->spine, c.anim->spine));
  EXPECT_FALSE(same(d.object->findDeep("rUpperArm"), c.object->findDeep("rUpperArm")));
}

TEST(AnimationController, BlendRunRestartsOnlyForDefenders) {
  Field f;
  auto carrier = f.add("carrier", Vec3{0.0f}, 0.0f);
  f.team->ballHolder = carrier.player;
  f.h.step();
  EXPECT_TRUE(carrier.anim->blendRun());
  f.h.step(20);
  const float phase = carrier.anim->modelAnimation()->time("footballer_ballcarrier_run");
  // False means the carrier's run was already going and was left alone. The clip time checked next
  // must have moved on from the stored phase; a restart would have put it back near zero.
  EXPECT_FALSE(carrier.anim->blendRun());
  f.h.step();
  EXPECT_GT(carrier.anim->modelAnimation()->time("footballer_ballcarrier_run"), phase);

  // Taking the ball away turns the same player into a defender, so the next call changes clips.
  // The call after it returns true again although the defender run is already the current loop.
  f.team->ballHolder = nullptr;
  EXPECT_TRUE(carrier.anim->blendRun());
  EXPECT_EQ(carrier.anim->currentLoopAnimName, "footballer_defender_run");
  EXPECT_TRUE(carrier.anim->blendRun());
  f.h.step(30);
  EXPECT_FLOAT_EQ(carrier.anim->modelAnimation()->state("footballer_defender_run")->weight(), 1.0f);
  EXPECT_FALSE(carrier.anim->modelAnimation()->isPlaying("footballer_ballcarrier_run"));
}

TEST(AnimationController, LoopOperationsBlendOverTheFadeTimes) {
  Field f;
  auto p = f.add("p", Vec3{0.0f}, 0.0f);
  f.h.step();
  p.anim->blendIdle();
  EXPECT_EQ(p.anim->currentLoopAnimName, "footballer_defender_idle_02");
  f.h.step(30);
  p.anim->blendWalk();
  f.h.step(9);  // 0.15 s of the 0.3 s blend
  eng::Animation* m = p.anim->modelAnimation();
  EXPECT_NEAR(m->state("footballer_defender_walk")->weight(), 0.5f, 0.02f);
  EXPECT_NEAR(m->state("footballer_defender_idle_02")->weight(), 0.5f, 0.02f);
  // Together with the 9 frames before, this makes 21, or 0.35 s: past the 0.3 s blend, so the old
  // idle has dropped out.
  f.h.step(12);
  EXPECT_FALSE(m->isPlaying("footballer_defender_idle_02"));
  // Blocked covers the loop clip and gives it back when it stops.
  p.anim->blendBlocked();
  f.h.step(30);
  EXPECT_FALSE(m->isPlaying("footballer_defender_walk"));
  p.anim->stopBlocked();
  f.h.step(30);
  EXPECT_TRUE(m->isPlaying("footballer_defender_walk"));
  EXPECT_FALSE(m->isPlaying("footballer_defender_bedefended"));
  // Idle types pick the formation's ready poses.
  p.anim->blendIdle(2);
  EXPECT_EQ(p.anim->currentLoopAnimName, "footballer_defender_wr_idle");
  p.anim->blendIdle(7);
  EXPECT_EQ(p.anim->currentLoopAnimName, "footballer_ballcarrier_ready");
}

TEST(AnimationController, RunTurnLeansInStepWithTheRun) {
  Field f;
  auto p = f.add("p", Vec3{0.0f}, 0.0f);
  f.h.step();
  p.anim->blendRun();
  f.h.step(25);
  p.anim->blendRunTurn(true, 0.6f);
  eng::Animation* m = p.anim->modelAnimation();
  // No step lies between the call and this check: the lean takes its weight at once instead of
  // fading in.
  EXPECT_FLOAT_EQ(m->state("footballer_defender_run_TR")->weight(), 0.6f);
  // The normalized time keeps counting whole loops, so only its fraction is compared: a run at 1.3
  // asks for a lean at 0.3. Legs and lean would drift apart otherwise.
  const float runPhase = m->state("footballer_defender_run")->normalizedTime();
  EXPECT_NEAR(m->state("footballer_defender_run_TR")->normalizedTime(), runPhase - std::floor(runPhase), 1e-4f);
  // Leaning the other way must also fade out the right lean, which is gone half a second later.
  p.anim->blendRunTurn(false, 0.4f);
  f.h.step(30);
  EXPECT_FALSE(m->isPlaying("footballer_defender_run_TR"));
  // A new loop clip after a run takes both leans out.
  p.anim->blendIdle();
  f.h.step(30);
  EXPECT_FALSE(m->isPlaying("footballer_defender_run_TL"));
}

TEST(AnimationController, IsPlayingWaitsForTheMoveClip) {
  Field f;
  auto carrier = f.add("carrier", Vec3{0.0f}, 0.0f);
  f.team->ballHolder = carrier.player;
  f.h.step();
  carrier.anim->spinLeft();
  // The body finishes early; the move clip still carries the player.
  carrier.anim->modelAnimation()->setSpeed("footballer_ballcarrier_spin left", 4.0f);
  // Twenty frames at four times the speed cover 1.33 s of the body clip, enough to finish it while
  // the move clip keeps its own speed.
  f.h.step(20);
  EXPECT_FALSE(carrier.anim->modelAnimation()->isPlaying("footballer_ballcarrier_spin left"));
  EXPECT_TRUE(carrier.anim->isPlaying());
  EXPECT_TRUE(carrier.anim->isInAnimationMove());
  f.runOut(*carrier.anim);
  EXPECT_FALSE(carrier.anim->isPlaying());
  EXPECT_TRUE(carrier.anim->currentOnceMoveAnimName.empty());
  EXPECT_FALSE(carrier.anim->isInAnimationMove());
}

TEST(AnimationController, PauseFreezesAMove) {
  Field f;
  auto carrier = f.add("carrier", Vec3{0.0f}, 0.0f);
  f.h.step();
  carrier.anim->stumble();
  f.h.step(10);
  // With the game clock stopped, frames still run but clips get no time.
  eng::Time::setTimeScale(0.0f);
  const Vec3 at = carrier.object->transform().position();
  f.h.step(120);
  EXPECT_TRUE(carrier.anim->isPlaying());
  // Compared exactly, without a tolerance: even a tiny drift over the 120 paused frames counts as
  // movement.
  EXPECT_EQ(carrier.object->transform().position(), at);
  // Needed before runOut, because at scale zero the move would never reach its end.
  eng::Time::setTimeScale(1.0f);
  f.runOut(*carrier.anim);
  // The full distance of an unpaused stumble, so the pause neither loses nor adds any. Starting at
  // the origin with yaw 0, the velocity needs no turning into world space.
  EXPECT_NEAR(glm::length(carrier.object->transform().position() - t::kStumbleVelocity * t::kStumbleLength), 0.0f, 1e-3f);
}

// One tackle on a carrier who stands at the origin facing +z. The yaw turns the tackler towards
// him: from x = 1 it is -90, which faces -x. For side hits the type names the side he falls to, so
// that case expects LEFT.
struct TripCase {
  const char* what;
  Vec3 tacklerAt;
  float tacklerYaw;
  game::TripType type;
  const char* standUp;
};

TEST(AnimationController, TripSidesAndTheirStandUps) {
  const TripCase cases[] = {
      {"head-on", {0.0f, 0.0f, 1.0f}, 180.0f, game::TripType::FORWARD, "chaoshangstandup"},
      {"from behind", {0.0f, 0.0f, -1.0f}, 0.0f, game::TripType::BACK, "chaoxiastandup"},
      {"from the right", {1.0f, 0.0f, 0.0f}, -90.0f, game::TripType::LEFT, "chaoshangstandup"},
      {"from the left", {-1.0f, 0.0f, 0.0f}, 90.0f, game::TripType::RIGHT, "chaoshangstandup"},
  };
  for (const TripCase& c : cases) {
    SCOPED_TRACE(c.what);
    Field f;
    auto carrier = f.add("carrier", Vec3{0.0f}, 0.0f);
    auto tackler = f.add("tackler", c.tacklerAt, c.tacklerYaw);
    f.team->ballHolder = carrier.player;
    f.h.step();
    carrier.anim->trip(*tackler.player);
    EXPECT_EQ(carrier.anim->tripType, c.type);
    // The TripType value is the row in both trips and moveTrips, so the enum and the two tables
    // must keep the same order.
    const int row = static_cast<int>(c.type);
    EXPECT_EQ(carrier.anim->currentOnceAnimName, AnimationController::trips[row][0]);
    EXPECT_EQ(carrier.anim->currentOnceMoveAnimName, AnimationController::moveTrips[row][0]);
    EXPECT_TRUE(carrier.anim->isTriping);
    EXPECT_FALSE(carrier.anim->isHoldTrip);
    // One second, long enough for the fall to reach its held last frame.
    f.h.step(60);
    // Held on the last frame: still playing, body on the ground, carried away from the tackler.
    EXPECT_TRUE(carrier.anim->isPlaying());
    EXPECT_TRUE(carrier.anim->isOnceAnimClampForever());
    EXPECT_LT(carrier.anim->pelvis->transform().position().y, t::kOnGroundHipHeight);
    const Vec3 pushed = carrier.object->transform().position();
    const Vec3 along = tackler.object->transform().forward();
    // The carrier started at the origin, so his position is also his displacement. Projected on
    // the tackler's heading it must exceed 0.5; for the hit from the right that means x below
    // -0.5.
    EXPECT_GT(glm::dot(pushed, along), 0.5f);
    // Settled: facing the trip direction, upright.
    EXPECT_NEAR(eng::angleBetween(carrier.object->transform().forward(), carrier.anim->tripTargetDirection), 0.0f, 1.0f);
    // A held fall does not end by itself; this call releases it and picks the clip by how he fell.
    // Only a fall from behind uses the other stand-up.
    carrier.anim->standUp();
    EXPECT_FALSE(carrier.anim->isTriping);
    EXPECT_EQ(carrier.anim->currentOnceAnimName, c.standUp);
    EXPECT_FALSE(carrier.anim->isInAnimationMove());
    // Standing up starts where the fall ended.
    EXPECT_NEAR(glm::length(carrier.object->transform().position() - pushed), 0.0f, 1e-4f);
  }
}

TEST(AnimationController, TacklerStandingUpAlwaysTripsHeadOn) {
  Field f;
  auto carrier = f.add("carrier", Vec3{0.0f}, 0.0f);
  auto tackler = f.add("tackler", Vec3{0.0f, 0.0f, -1.0f}, 0.0f);  // behind, so otherwise BACK
  tackler.player->currentRole = std::make_unique<StandingUpRole>();
  // HOLD is set too, yet the plain front clip is expected below rather than the held one: the
  // tackler's standing up outranks both his side and his dash type.
  tackler.anim->dashType = game::DashType::HOLD;
  f.h.step();
  carrier.anim->trip(*tackler.player);
  EXPECT_EQ(carrier.anim->tripType, game::TripType::FORWARD);
  EXPECT_EQ(carrier.anim->currentOnceAnimName, "footballer_ballcarrier_trip_front_middle_");
  EXPECT_EQ(carrier.anim->currentOnceMoveAnimName, "Move_footballer_trip_front_middle_");
  tackler.player->currentRole.reset();
}

TEST(AnimationController, HoldingDiveBringsTheCarrierDownInFrontOfTheTackler) {
  Field f;
  auto carrier = f.add("carrier", Vec3{0.0f}, 0.0f);
  auto tackler = f.add("tackler", Vec3{0.0f, 0.0f, -1.5f}, 0.0f);
  f.h.step();
  tackler.anim->dash(true);
  EXPECT_EQ(tackler.anim->dashType, game::DashType::HOLD);
  EXPECT_EQ(tackler.anim->currentOnceAnimName, "footballer_defender_dash_middle_hold_up");
  // Body and move clip must share the 0.8 speed, or the diver would slide out of step with his own
  // pose.
  EXPECT_FLOAT_EQ(tackler.anim->modelAnimation()->state("footballer_defender_dash_middle_hold_up")->speed(), 0.8f);
  EXPECT_FLOAT_EQ(tackler.anim->moveAnimation()->state("Move_footballer_dash_middle_hold")->speed(), 0.8f);
  f.h.step(20);
  tackler.anim->dashHoldOver();
  carrier.anim->trip(*tackler.player);
  EXPECT_TRUE(carrier.anim->isHoldTrip);
  EXPECT_EQ(carrier.anim->currentOnceAnimName, "footballer_ballcarrier_trip_front_middle_hold");  // from behind, held
  f.h.step(90);
  const eng::Transform& him = tackler.object->transform();
  // The offset is given in the tackler's frame, so it is rotated by him and added to his position.
  // The carrier has to be drawn to this spot wherever the fall began, within 5 cm after a second
  // and a half.
  const Vec3 target = him.position() + him.rotation() * AnimationController::tripOffsetFromTackler[1];
  EXPECT_LT(glm::length(carrier.object->transform().position() - target), 0.05f);
  EXPECT_TRUE(tackler.anim->isOnceAnimClampForever());
  EXPECT_TRUE(tackler.anim->isPlaying());
}

TEST(AnimationController, DiveReachesItsLengthAndEndsWithinTheTackleTimeout) {
  Field f;
  // A yaw of 90 faces +x, so the reach can be read straight off the x coordinate.
  auto d = f.add("diver", Vec3{0.0f}, 90.0f);
  f.h.step();
  d.anim->dash(false, 0, false);
  const float took = f.runOut(*d.anim);
  EXPECT_LT(took, t::kTackleTimeout);
  EXPECT_GT(d.object->transform().position().x, t::kDashReach);
  // Near: faster clip.
  d.anim->dash(false, 0, true);
  EXPECT_FLOAT_EQ(d.anim->modelAnimation()->state("footballer_defender_dash_middle")->speed(), 1.2f);
  // Changes the dash already under way: the near dive started faster, and the move clip must
  // follow the new speed.
  d.anim->setDashSpeed(1.0f);
  EXPECT_FLOAT_EQ(d.anim->moveAnimation()->state("Move_footballer_dash_middle_")->speed(), 1.0f);
}

TEST(AnimationController, HappyReturnsTheCelebrationItPlays) {
  Field f;
  auto c = f.add("scorer", Vec3{0.0f}, 0.0f);
  f.team->ballHolder = c.player;
  f.h.step();
  for (int n = 0; n < 6; ++n) {
    // Repeated because the pick may differ between calls. The returned number must index the list
    // the clip came from, three entries with the ball and two without; the bounds are asserted
    // first because it is used as an index.
    const int i = c.anim->happy();
    ASSERT_GE(i, 0);
    ASSERT_LT(i, 3);
    EXPECT_EQ(c.anim->currentOnceAnimName, AnimationController::holdBallHappyList[static_cast<std::size_t>(i)]);
  }
  f.team->ballHolder = nullptr;
  const int i = c.anim->happy();
  ASSERT_LT(i, 2);
  EXPECT_EQ(c.anim->currentOnceAnimName, AnimationController::noBallHappyList[static_cast<std::size_t>(i)]);
}

TEST(AnimationController, ResetLeavesTheMoveAndStopsEverything) {
  Field f;
  auto c = f.add("p", Vec3{0.0f}, 0.0f);
  f.h.step();
  c.anim->blendRun();
  c.anim->kick();
  f.h.step(10);
  // Makes sure the kick really began a move; without one, the checks after reset() would prove
  // nothing about leaving it.
  ASSERT_TRUE(c.anim->isInAnimationMove());
  c.anim->reset();
  EXPECT_FALSE(c.anim->isInAnimationMove());
  EXPECT_FALSE(c.anim->modelAnimation()->isPlaying());
  EXPECT_FALSE(c.anim->moveAnimation()->isPlaying());
  EXPECT_TRUE(c.anim->currentLoopAnimName.empty());
  EXPECT_FALSE(c.anim->isPlaying());
  // Culling never applies to the move node.
  c.anim->setAnimCullingType(eng::CullingType::BasedOnRenderers);
  EXPECT_EQ(c.anim->modelAnimation()->cullingType(), eng::CullingType::BasedOnRenderers);
  EXPECT_EQ(c.anim->moveAnimation()->cullingType(), eng::CullingType::AlwaysAnimate);
}

TEST(AnimationController, RunStopIsForgottenOnceOver) {
  Field f;
  auto c = f.add("p", Vec3{0.0f}, 0.0f);
  f.h.step();
  c.anim->runStop(false);
  EXPECT_TRUE(c.anim->isRunStopPlaying());
  f.h.step(30);
  EXPECT_FALSE(c.anim->isRunStopPlaying());
  // The name must be cleared as well, not just the clip ended, so that a finished stop is not
  // taken for the current one.
  EXPECT_TRUE(c.anim->currentStopAnimName.empty());
}

TEST(AnimationController, SamplingPosesTheFirstFrame) {
  Field f;
  auto c = f.add("holder", Vec3{0.0f}, 0.0f);
  f.h.step();
  c.anim->samplePutBallDown();
  f.h.step();
  const Vec3 ball = c.object->findDeep(content::rig::kBallPoint)->transform().position();
  // The holder stands at the origin unturned, so the ball point's world position can be compared
  // directly with the constant, to within 3 cm.
  EXPECT_LT(glm::length(ball - t::kHolderBallInHands), 0.03f);
}

TEST(AnimationController, MissingPlayerIsReported) {
  // A bare harness is used because Field::add gives each object a Player.
  eng::Harness h;
  eng::Log::debugFlag() = true;
  eng::Object* o = h.scene().createObject("lonely");
  // No step follows, so the report has to come while the component is being added; the debug flag
  // is therefore switched on beforehand.
  o->addComponent<AnimationController>();
  bool reported = false;
  // Other lines may be logged too, so one exact match anywhere is enough.
  for (const auto& line : h.logLines()) reported = reported || line.text == "lonely hasn't been added Player to.";
  EXPECT_TRUE(reported);
}

}  // namespace
