#pragma once
// Both teams on the match field for the pass game, the user's side (blue, attacking +z)
// with the ball on a pass play, a real ball under gravity, and recording tips, markers and
// career. Everyone starts parked along the sidelines; a test places the few it needs.
#include <algorithm>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/Gravity.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Object.h"
#include "game/core/LayerGetter.h"
#include "game/core/MathHelper.h"
#include "game/players/roles/SharedRoleCounters.h"
#include "tests/game/players/PlayersFixture.h"

namespace testing_passgame {

using namespace game;
using testing_players::PlayersFixture;

// Hears everything and keeps it; reports whatever state a test gives it.
struct Listener : BaseRole {
  std::vector<MessageType> heard;
  std::vector<Telegram> telegrams;
  PlayerState state = PlayerState::MOVING;
  void enter(Player& o) override {
    BaseRole::enter(o);
    heard.clear();
    telegrams.clear();
  }
  void onMessage(const Telegram& t) override {
    heard.push_back(t.message);
    telegrams.push_back(t);
  }
  PlayerState getPlayerState() override { return state; }
  int count(MessageType m) const { return static_cast<int>(std::count(heard.begin(), heard.end(), m)); }
};

class PassTips : public TipsHook {
 public:
  void showTip(TipType type) override { shown.push_back(type); }
  std::vector<TipType> shown;
};

class RouteFlags : public FieldMarkersHook {
 public:
  int showRunPosFlag(Player& runner) override {
    runners.push_back(&runner);
    return static_cast<int>(runners.size()) - 1;
  }
  void hideRunPosFlag(int slot) override { hidden.push_back(slot); }
  void setRunPosFlagState(int slot, bool green) override { state[slot] = green; }
  std::vector<Player*> runners;
  std::vector<int> hidden;
  std::map<int, bool> state;
};

class PassCareer : public CareerHook {
 public:
  float userMaxPassDistance() const override { return maxPassDistance; }
  float maxPassDistance = 15.0f;
};

class PassCamera : public CameraHook {
 public:
  void changeTarget(Player& target) override { targets.push_back(&target); }
  void setState(CameraState state) override { states.push_back(state); }
  std::vector<Player*> targets;
  std::vector<CameraState> states;
};

class PassGameFixture : public PlayersFixture {
 protected:
  void SetUp() override {
    PlayersFixture::SetUp();
    harness.engine().addSubsystem(std::make_unique<eng::PhysicsWorld>());
    eng::Object* o = harness.scene().createObject("Ball");
    ball = o->addComponent<eng::Rigidbody>();
    o->addComponent<eng::SphereCollider>()->radius = 0.11f;
    stadium->ball = ball;
    stadium->gameStep = GameStep::NORMAL;
    stadium->offensiveType = OffensiveType::PASS;
    stadium->scrimmageLine = 0.0f;
    for (Team* t : {red, blue}) t->receiveMaxSpeed = 6.0f;
    park();
  }

  // Everyone along the sidelines with nothing to do and nobody marking anybody.
  void park() {
    toTheSidelines();
    for (Team* t : {red, blue})
      for (Player* p : t->players) p->target = nullptr;
  }

  // Listener roles for the listed types, the game's own for the rest.
  void listenAs(std::vector<RoleType> types) { useRolesFor<Listener>(std::move(types)); }
  static Listener& listener(Player* p) { return *static_cast<Listener*>(p->currentRole.get()); }

  template <typename R>
  static R& role(Player* p) {
    return *static_cast<R*>(p->currentRole.get());
  }

  // A ball in flight that falls to `height` over `landing` (on the ground) after `time`,
  // from `from`.
  void ballTowards(const eng::Vec3& from, const eng::Vec3& landing, float height, float time) {
    const float g = -eng::Gravity::value().y;
    ball->object().setActive(true);
    ball->setPosition(from);
    ball->setVelocity({(landing.x - from.x) / time, (height - from.y + 0.5f * g * time * time) / time,
                       (landing.z - from.z) / time});
  }

  // The team's nine landing points for the ball in the air, and who can reach them.
  bool judgeCatch(Player* p) {
    Team* passer = stadium->currentCtrlTeam;
    passer->calculateBallDestination();
    return p->canReceive(passer->ballDesinationList, passer->ballFlyTimeList);
  }

  bool runUntil(const std::function<bool()>& done, double seconds) {
    return harness.runUntil(done, static_cast<std::uint64_t>(seconds * 60.0));
  }

  // The contact of `other`'s body with a player's, touching at `height`.
  static eng::Collision touchBy(Player* other, float height) {
    eng::Collision c;
    c.object = &other->object();
    c.layer = LayerGetter::getLayer(MyLayer::PLAYER);
    eng::ContactPoint point;
    point.point = other->transform().position() + eng::Vec3{0.0f, height, 0.0f};
    c.contacts.push_back(point);
    return c;
  }

  eng::Rigidbody* ball = nullptr;
  PassTips tips;
  RouteFlags flags;
  PassCareer career;
  HookRegistration<TipsHook> tipsHook{tips};
  HookRegistration<FieldMarkersHook> flagsHook{flags};
  HookRegistration<CareerHook> careerHook{career};
  PassCamera camera;
  HookRegistration<CameraHook> cameraHook{camera};
};

}  // namespace testing_passgame
