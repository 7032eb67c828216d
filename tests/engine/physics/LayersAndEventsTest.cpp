// Layers and the collision matrix, colliders coming and going, and handlers that change
// the world while its events are being delivered.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "PhysicsTestScene.h"
#include "engine/scene/Layers.h"

namespace {

using eng::Vec3;
using eng::LayerInteraction;

long count(const std::vector<std::string>& log, const std::string& line) {
  return std::count(log.begin(), log.end(), line);
}

class LayerSwitch : public ::testing::Test {
 protected:
  LayerSwitch() {
    player = eng::Layers::define("Player");
    outside = eng::Layers::define("Player_OutSide");
    auto& m = s.world().collisionMatrix();
    m.setAll(LayerInteraction::Off);
    m.set(player, player, LayerInteraction::Collide);
    m.set(player, outside, LayerInteraction::TriggerOnly);
    user = s.player("user", {0, 0, 0});
    user->setLayer(player);
    near = s.object("near", {0, 1, 0});
    near->transform().setParent(&user->transform());
    near->setLayer(player);
    auto* trigger = near->addComponent<eng::SphereCollider>();
    trigger->isTrigger = true;
    trigger->radius = 1.5f;
    attacker = s.player("attacker", {0.5f, 0, 0});
    attacker->setLayer(player);
    s.record(user);
    s.record(attacker);
  }
  physics_test::Scene s;
  int player = 0, outside = 0;
  eng::Object *user = nullptr, *near = nullptr, *attacker = nullptr;
};

TEST_F(LayerSwitch, OutsideStopsCollisionsButKeepsTriggersAndComingBackIsANewEnter) {
  s.world().pushApartPerStep = 0.0f;  // keep them overlapping
  s.step();
  auto& log = s.log();
  EXPECT_EQ(count(log, "user enter attacker"), 1);
  EXPECT_EQ(count(log, "attacker enter user"), 1);
  // The trigger sits below the user's body: both the trigger's object and the body's hear it.
  EXPECT_EQ(count(log, "user trigger-enter attacker"), 1);
  EXPECT_EQ(count(log, "attacker trigger-enter near"), 1);

  attacker->setLayer(outside);
  log.clear();
  s.step(3);
  EXPECT_EQ(count(log, "user stay attacker") + count(log, "user enter attacker") + count(log, "user exit attacker"), 0);
  EXPECT_EQ(count(log, "user trigger-enter attacker"), 1);  // the layer change starts the overlap afresh
  EXPECT_EQ(count(log, "user trigger-stay attacker"), 2);

  // Triggers only: outside players are not pushed either.
  s.world().pushApartPerStep = eng::PhysicsWorld::kDefaultPushApartPerStep;
  s.step();
  EXPECT_EQ(attacker->transform().position().x, 0.5f);

  s.world().pushApartPerStep = 0.0f;
  attacker->setLayer(player);
  log.clear();
  s.step();
  EXPECT_EQ(count(log, "user enter attacker"), 1);
  EXPECT_EQ(count(log, "attacker enter user"), 1);
}

TEST_F(LayerSwitch, TwoOutsidePlayersIgnoreEachOther) {
  user->setLayer(outside);
  near->setLayer(outside);
  attacker->setLayer(outside);
  s.step(2);
  EXPECT_TRUE(s.log().empty());
  EXPECT_EQ(s.world().collisionMatrix().get(outside, outside), LayerInteraction::Off);
  EXPECT_EQ(s.world().collisionMatrix().get(outside, player), LayerInteraction::TriggerOnly);
}

TEST(ColliderLifecycle, DisablingEndsContactSilentlyAndReEnablingIsANewEnter) {
  physics_test::Scene s;
  s.world().pushApartPerStep = 0.0f;
  eng::Object* a = s.player("A", {0, 0, 0});
  eng::Object* b = s.player("B", {0.5f, 0, 0});
  auto& log = s.record(a);
  auto* collider = b->getComponent<eng::CapsuleCollider>();
  s.step(2);
  EXPECT_EQ(log, (std::vector<std::string>{"A enter B", "A stay B"}));
  collider->setEnabled(false);
  EXPECT_EQ(s.world().colliderCount(), 1u);
  log.clear();
  s.step(2);
  EXPECT_TRUE(log.empty());
  collider->setEnabled(true);
  s.step();
  EXPECT_EQ(log, (std::vector<std::string>{"A enter B"}));

  // Deactivating the object takes its colliders out of the world as well.
  b->setActive(false);
  EXPECT_EQ(s.world().colliderCount(), 1u);
  log.clear();
  s.step();
  EXPECT_TRUE(log.empty());
  b->setActive(true);
  EXPECT_EQ(s.world().colliderCount(), 2u);
  s.step();
  EXPECT_EQ(log, (std::vector<std::string>{"A enter B"}));
}

TEST(ColliderLifecycle, WithoutAWorldCollidersLogOnceAndStayOut) {
  eng::Harness h({.frameTime = 0.02});
  for (int i = 0; i < 3; ++i) h.scene().createObject("box")->addComponent<eng::BoxCollider>();
  h.step(2);
  EXPECT_EQ(h.log().count(eng::LogLevel::Warning), 1);
  EXPECT_FALSE(h.scene().find("box")->getComponent<eng::BoxCollider>()->inWorld());
}

// Runs `action` on the first collision or trigger enter it sees.
class EnterAction : public eng::Component {
 public:
  std::function<void(eng::Object& other)> action;
  void onCollisionEnter(const eng::Collision& c) override { run(*c.object); }
  void onTriggerEnter(eng::Collider& o) override { run(o.object()); }

 private:
  void run(eng::Object& other) {
    if (action) std::exchange(action, nullptr)(other);
  }
};

// Three players close together, every one touching the others: pairs (A, M), (A, Z) and
// (M, Z), delivered in that order. A records, then acts.
struct Crowd {
  explicit Crowd(physics_test::Scene& s) {
    s.world().pushApartPerStep = 0.0f;
    a = s.player("A", {0, 0, 0}, 0.5f, 1.4f, 0.55f);
    s.record(a);
    action = a->addComponent<EnterAction>();
    m = s.player("M", {0.5f, 0, 0}, 0.5f, 1.4f, 0.55f);
    s.record(m);
    z = s.player("Z", {1.0f, 0, 0}, 0.5f, 1.4f, 0.55f);
    s.record(z);
  }
  eng::Object *a, *m, *z;
  EnterAction* action;
};

TEST(EventDelivery, NoEventForAPairAHandlerHasJustDisabled) {
  physics_test::Scene s;
  Crowd c(s);
  c.action->action = [](eng::Object& other) { other.getComponent<eng::CapsuleCollider>()->setEnabled(false); };
  s.step();
  // A's first enter (with M) switches M's collider off: M hears nothing, and the later
  // pair (M, Z) of the same pass is dropped too.
  EXPECT_EQ(s.log(), (std::vector<std::string>{"A enter M", "A enter Z", "Z enter A"}));
  s.log().clear();
  s.step();
  EXPECT_EQ(s.log(), (std::vector<std::string>{"A stay Z", "Z stay A"}));
}

TEST(EventDelivery, HandlersMayDeactivateObjectsOrChangeLayersMidPass) {
  {
    physics_test::Scene s;
    Crowd c(s);
    c.action->action = [&](eng::Object&) { c.a->setActive(false); };
    s.step();
    EXPECT_EQ(s.log(), (std::vector<std::string>{"A enter M", "M enter Z", "Z enter M"}));
    c.a->setActive(true);
    s.log().clear();
    s.step();
    EXPECT_EQ(count(s.log(), "A enter M"), 1);
    EXPECT_EQ(count(s.log(), "M enter A"), 1);
    EXPECT_EQ(count(s.log(), "M stay Z"), 1);
  }
  {
    physics_test::Scene s;
    Crowd c(s);
    const int other = eng::Layers::define("Other");
    c.action->action = [&](eng::Object& o) { o.setLayer(other); };
    s.step();
    EXPECT_EQ(s.log(), (std::vector<std::string>{"A enter M", "A enter Z", "Z enter A"}));
    s.log().clear();
    s.step();  // every layer still meets every other: M's pairs start again
    EXPECT_EQ(count(s.log(), "A enter M"), 1);
    EXPECT_EQ(count(s.log(), "M enter Z"), 1);
    EXPECT_EQ(count(s.log(), "A stay Z"), 1);
  }
}

TEST(EventDelivery, CollidersAddedOrDestroyedByHandlersTakeEffectSafely) {
  physics_test::Scene s;
  Crowd c(s);
  eng::Object* late = nullptr;
  c.action->action = [&](eng::Object& o) {
    o.destroy();
    late = s.player("late", {0.2f, 0, 0});
    s.record(late);
  };
  s.step();
  EXPECT_EQ(count(s.log(), "late enter A"), 0);  // joins from the next step
  s.log().clear();
  s.step();
  EXPECT_EQ(count(s.log(), "A enter late"), 1);
  EXPECT_EQ(count(s.log(), "A stay M"), 0);  // M is gone
  EXPECT_EQ(s.harness().scene().find("M"), nullptr);
}

}  // namespace
