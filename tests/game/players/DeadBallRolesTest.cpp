/*
 * Checks what players do when a play is dead or ending: celebrating, despairing, wandering off,
 * falling with the ball, waiting and running to a point. Tests enter a role with changeRole,
 * advance simulated time and compare the resulting role with what was recorded. Camera and sound
 * recorders, hooked in by SetUp, keep the effects that roles trigger, while Ear can stand in for a
 * chosen role and log the messages its player receives. The fallen receiver tests also need the
 * receiver's target to be the hitter.
 */
#include <optional>

#include "engine/base/Random.h"
#include "game/players/roles/DeadBallRoles.h"
#include "game/players/roles/IdleRoles.h"
#include "game/players/roles/TripRole.h"
#include "tests/game/players/PlayersFixture.h"

namespace testing_players {
namespace {

using eng::Vec3;

struct Shot {
  int type;
  Vec3 at;
};
class RecordingCamera : public CameraHook {
 public:
  // Stores the position by value, so later movement of the player cannot change the recorded shot.
  void openEndCamera(int type, const eng::Transform& at) override { shots.push_back({type, at.position()}); }
  std::vector<Shot> shots;
};
class RecordingSound : public SoundHook {
 public:
  void playSound(AudioName name) override { played.push_back(name); }
  std::vector<AudioName> played;
};

// What a player heard, whatever its role.
struct Ear : BaseRole {
  std::vector<MessageType> heard;
  // Clearing on entry means a test sees only messages that came after the player last took this
  // role.
  void enter(Player& o) override {
    BaseRole::enter(o);
    heard.clear();
  }
  // Only logs, so the player neither answers nor changes role on a message.
  void onMessage(const Telegram& t) override { heard.push_back(t.message); }
};

class DeadBallRoles : public PlayersFixture {
 protected:
  void SetUp() override {
    PlayersFixture::SetUp();
    cameraHook.emplace(camera);
    soundHook.emplace(sound);
  }
  RecordingCamera camera;
  RecordingSound sound;
  // The optionals delay registration until SetUp has run the base set-up. Being declared after the
  // recorders, they are destroyed before the objects they were given.
  std::optional<HookRegistration<CameraHook>> cameraHook;
  std::optional<HookRegistration<SoundHook>> soundHook;
};

TEST_F(DeadBallRoles, TheUsersPlayerNeverWandersOffButAboutHalfTheOthersDo) {
  int wandering = 0, celebrating = 0;
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    // A fixed seed per round makes the random choices repeatable, so the loose floors of 70 below
    // cannot fail by chance.
    eng::Random::seed(seed);
    for (Team* t : {red, blue})
      for (Player* p : t->players) p->changeRole(t == blue ? RoleType::HAPPY : RoleType::SAD);
    harness.step();
    EXPECT_TRUE(blue->userCtrl->isRole(RoleType::HAPPY)) << seed;
    for (Team* t : {red, blue})
      for (Player* p : t->players) {
        // Left out of the count because he never wanders and would tilt it towards celebrating.
        if (p == blue->userCtrl) continue;
        (p->isRole(RoleType::WALK_AROUND) ? wandering : celebrating)++;
      }
  }
  EXPECT_GT(wandering, 70);
  EXPECT_GT(celebrating, 70);
}

TEST_F(DeadBallRoles, AScorerSlowsToRestInOneSecondThenCelebrates) {
  Player* scorer = blue->players[2];
  scorer->speed = 6.0f;
  scorer->changeRole(RoleType::TOUCH_DOWN_HAPPY);
  auto* role = static_cast<TouchDownHappyRole*>(scorer->currentRole.get());
  runFor(0.5);
  // Losing 6 m/s evenly over one second leaves 3 m/s at half time. One frame at 60 per second
  // changes the speed by 0.1, which the tolerance covers.
  EXPECT_NEAR(scorer->speed, 3.0f, 0.11f);
  EXPECT_FALSE(role->hasPlayHappy);
  runFor(0.45);
  EXPECT_LT(scorer->speed, 0.5f);
  runFor(0.1);
  EXPECT_TRUE(role->hasPlayHappy);
  EXPECT_EQ(scorer->speed, 0.0f);
  // The user's side gets the end-of-play shot on its scorer.
  ASSERT_EQ(camera.shots.size(), 1u);
  EXPECT_EQ(camera.shots[0].type, role->happyType);
  Player* other = red->players[2];
  // Almost at rest already, he celebrates on the first frame. He is on red, not the user's side,
  // so the shot count stays at one.
  other->speed = 0.2f;
  other->changeRole(RoleType::TOUCH_DOWN_HAPPY);
  harness.step();
  EXPECT_TRUE(static_cast<TouchDownHappyRole*>(other->currentRole.get())->hasPlayHappy);
  EXPECT_EQ(camera.shots.size(), 1u);
}

TEST_F(DeadBallRoles, AWanderingPlayerChoosesAgainEveryOneTwoOrThreeSeconds) {
  Player* p = red->players[4];
  // The final comparison needs each of the three periods to turn up and no other value, hence as
  // many as 30 draws.
  std::set<float> periods;
  for (int i = 0; i < 30; ++i) {
    p->changeRole(RoleType::WALK_AROUND);
    harness.step();  // no clip to wait for: it chooses at once
    const auto* role = static_cast<WalkAroundRole*>(p->currentRole.get());
    EXPECT_TRUE(role->hasOnceAnimationOver);
    periods.insert(role->timeRegulator.timePeriod);
    EXPECT_TRUE(p->speed == 0.0f || (p->speed >= 1.0f && p->speed <= 1.8f)) << p->speed;
  }
  EXPECT_EQ(periods, (std::set<float>{1.0f, 2.0f, 3.0f}));
}

class FallenReceiver : public DeadBallRoles {
 protected:
  void SetUp() override {
    DeadBallRoles::SetUp();
    // A null result leaves the type to the game's own role, so this factory replaces nothing.
    useRoles([](RoleType) { return nullptr; });
    receiver = blue->players[4];
    hitter = red->players[1];
    receiver->target = hitter;
  }
  Player* receiver = nullptr;
  Player* hitter = nullptr;
};

TEST_F(FallenReceiver, KnockedDownInTheEndZoneHeScoresWhenHeHasFallen) {
  // A despairing defender may wander off on the next frame; this one is kept despairing.
  useRoles([](RoleType t) -> std::unique_ptr<BaseRole> {
    return t == RoleType::SAD ? std::make_unique<Ear>() : nullptr;
  });
  place(receiver, {0, 0, 50});
  receiver->changeRole(RoleType::TRIP);
  EXPECT_EQ(receiver->getPlayerState(), PlayerState::TRIP);
  EXPECT_EQ(sound.played, std::vector<AudioName>{AudioName::TRIP});
  runFor(0.9);
  EXPECT_TRUE(hitter->isRole(RoleType::WAIT));  // nothing ended yet
  // Twelve frames are 0.2 s, so the fall must end between about 0.9 s and 1.1 s after the trip.
  ASSERT_TRUE(harness.runUntil([&] { return !camera.shots.empty(); }, 12));
  // The score reaches the other team in the same moment: the hitter goes from WAIT to despair.
  EXPECT_TRUE(hitter->isRole(RoleType::SAD));
  EXPECT_TRUE(camera.shots[0].type == 3 || camera.shots[0].type == 4);
  EXPECT_EQ(camera.shots[0].at, receiver->transform().position());
  EXPECT_TRUE(static_cast<TripRole*>(receiver->currentRole.get())->isTouchDown);
  harness.step();  // getting up is over at once without a model
  EXPECT_TRUE(receiver->isRole(RoleType::TOUCH_DOWN_HAPPY));
}

TEST_F(FallenReceiver, KnockedDownElsewhereThePlayEndsAsATackle) {
  // RESIST is borrowed as a listening post, so that one opponent logs how the play ended.
  useRoles([](RoleType t) -> std::unique_ptr<BaseRole> {
    return t == RoleType::RESIST ? std::make_unique<Ear>() : nullptr;
  });
  receiver->target = hitter;
  Player* listener = red->players[0];
  listener->changeRole(RoleType::RESIST);
  place(receiver, {0, 0, 30});
  receiver->changeRole(RoleType::TRIP);
  // A falling player hears nothing.
  MessageDispatcher::sendMessage(nullptr, receiver, MessageType::MSG_TOUCH_DOWN);
  EXPECT_TRUE(receiver->isRole(RoleType::TRIP));
  runFor(1.1);
  // Comparing the whole log shows that MSG_TACKLED came exactly once and that nothing else was
  // announced.
  EXPECT_EQ(static_cast<Ear*>(listener->currentRole.get())->heard, std::vector<MessageType>{MessageType::MSG_TACKLED});
  harness.step();
  // A despairing player may wander off on his next frame, so both roles are right.
  EXPECT_TRUE(receiver->isRole(RoleType::SAD) || receiver->isRole(RoleType::WALK_AROUND));
}

TEST_F(DeadBallRoles, AWaitingPlayerJoinsTheTackleWhenCalledAndAcceptsABlock) {
  useRoles([](RoleType t) -> std::unique_ptr<BaseRole> {
    return t == RoleType::RESIST ? std::make_unique<Ear>() : nullptr;
  });
  Player* d = red->players[2];
  d->changeRole(RoleType::WAIT);
  EXPECT_EQ(d->getPlayerState(), PlayerState::IDLE);
  MessageDispatcher::sendMessage(nullptr, d, MessageType::MSG_GO_TACKLE);
  // The order is not followed at once; just over half a second leaves room for the reaction.
  runFor(0.51);
  EXPECT_TRUE(d->isRole(RoleType::TACKLE));

  Player* blocker = blue->players[2];
  blocker->changeRole(RoleType::RESIST);
  d->changeRole(RoleType::WAIT);
  // The blocker is given as sender because the defender's acceptance goes back to him. Both
  // results are checked without a step, so the exchange completes inside this call.
  MessageDispatcher::sendMessage(blocker, d, MessageType::MSG_RESIST_YOU);
  EXPECT_TRUE(d->isRole(RoleType::BLOCKED));
  EXPECT_EQ(static_cast<Ear*>(blocker->currentRole.get())->heard, std::vector<MessageType>{MessageType::MSG_CAN_RESIST});
}

TEST_F(DeadBallRoles, APlayerSentToAPointRunsThereAndWaits) {
  Player* p = red->players[5];
  place(p, {0, 0, 0});
  // The point is 5 m away (3-4-5), to be reached within 1 s in all, so the check at 0.3 s finds
  // him still running.
  p->moveToPos({3, 0, 4});
  runFor(0.3);
  EXPECT_FLOAT_EQ(p->speed, p->maxSpeed);
  runFor(0.7);
  EXPECT_TRUE(p->isRole(RoleType::WAIT));
  EXPECT_NEAR(glm::length(p->transform().position() - Vec3(3, 0, 4)), 0.0f, 0.15f);
}

}  // namespace
}  // namespace testing_players
