// Ray casts through the world: the ball's anti-tunnelling ray, goal triggers, layer masks.
#include <gtest/gtest.h>

#include "PhysicsTestScene.h"
#include "engine/scene/Layers.h"

namespace {

using eng::Vec3;

// The ball's guard against passing through thin things between two steps: a ray over
// the last step's travel puts the ball back in front of whatever it crossed.
class TunnelGuard : public eng::Component {
 public:
  std::uint32_t mask = eng::PhysicsWorld::kAllLayers;
  float extent = 0.1f;
  int hits = 0;
  // Without this the first ray would start at the world origin instead of where the object was
  // placed.
  void onCreate() override { previous_ = transform().position(); }
  void onPhysicsStep(float) override {
    const Vec3 p = transform().position();
    const Vec3 m = p - previous_;
    // Moves no longer than the extent need no ray. The check also keeps len above zero for the
    // division below.
    if (glm::dot(m, m) > extent * extent) {
      eng::RaycastHit hit;
      const float len = glm::length(m);
      if (eng::PhysicsWorld::find()->raycast(previous_, m, len, mask, true, hit)) {
        ++hits;
        // Steps back from the hit by a little less than the extent, so the ball still overlaps the
        // surface and a contact follows. Here the wall's face is at 1.475, the ball goes to 1.385,
        // and its 0.1 m radius reaches 0.01 m into the wall.
        object().getComponent<eng::Rigidbody>()->setPosition(hit.point - m / len * (extent * 0.9f));
      }
    }
    // Read again instead of reusing p: after a correction the next ray must start in front of the
    // obstacle, not beyond it.
    previous_ = transform().position();
  }

 private:
  Vec3 previous_{0.0f};
};

// A ball flying straight at a wall 0.05 m thick. It covers 3 m a step from z = 0, so no step ends
// near the wall at 1.5.
struct WallScene {
  explicit WallScene(bool guarded) {
    wall = s.object("wall", {0, 0, 1.5f});
    wall->addComponent<eng::BoxCollider>()->size = {4, 4, 0.05f};
    ball = s.ball("ball", {0, 0, 0}, 0.1f);
    body = ball->getComponent<eng::Rigidbody>();
    body->useGravity = false;
    body->setVelocity({0, 0, 150});  // 3 m a step
    if (guarded) guard = ball->addComponent<TunnelGuard>();
    s.record(ball);
  }
  physics_test::Scene s;
  eng::Object *wall, *ball;
  eng::Rigidbody* body;
  TunnelGuard* guard = nullptr;
};

TEST(Raycast, TheAntiTunnellingRayCatchesAFastBallAThinWallWouldMiss) {
  {
    WallScene unguarded(false);
    unguarded.s.step(3);
    EXPECT_GT(unguarded.ball->transform().position().z, 1.5f);
    EXPECT_TRUE(unguarded.s.log().empty());
  }
  WallScene w(true);
  w.s.step(3);
  // One hit is enough: once stopped at the wall, the ball no longer moves further than the extent
  // in a step.
  EXPECT_EQ(w.guard->hits, 1);
  EXPECT_LT(w.ball->transform().position().z, 1.5f);
  ASSERT_FALSE(w.s.log().empty());
  EXPECT_EQ(w.s.log().front(), "ball enter wall");
  EXPECT_LE(w.body->velocity().z, 0.0f);  // it bounced off (restitution 0: stopped)
}

TEST(Raycast, GoalTriggersAreHitOnlyWhenAskedFor) {
  physics_test::Scene s;
  const int goalLayer = eng::Layers::define("Goal");
  eng::Object* goal = s.object("goal", {0, 2, 50});
  goal->setLayer(goalLayer);
  auto* trigger = goal->addComponent<eng::BoxCollider>();
  trigger->size = {5.64f, 3, 1};
  trigger->isTrigger = true;
  eng::Object* wall = s.object("wall", {0, 2, 60});
  wall->addComponent<eng::BoxCollider>()->size = {20, 20, 1};
  const Vec3 from{0, 2, 40};
  const Vec3 along{0, 0, 1};
  eng::RaycastHit hit;

  // The direction is deliberately three units long. The distance still comes back in metres: the
  // goal's near face is at 50 - 0.5 = 49.5, which is 9.5 from the start.
  ASSERT_TRUE(s.world().raycast(from, along * 3.0f, 30, eng::PhysicsWorld::kAllLayers, true, hit));
  EXPECT_EQ(hit.collider, trigger);
  EXPECT_NEAR(hit.distance, 9.5f, 1e-4f);
  EXPECT_NEAR(hit.point.z, 49.5f, 1e-4f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-5f);

  // With triggers left out the ray passes through the goal and reaches the wall's face at 59.5.
  ASSERT_TRUE(s.world().raycast(from, along, 30, eng::PhysicsWorld::kAllLayers, false, hit));
  EXPECT_EQ(&hit.collider->object(), wall);
  EXPECT_NEAR(hit.distance, 19.5f, 1e-4f);

  EXPECT_FALSE(s.world().raycast(from, along, 15, eng::PhysicsWorld::kAllLayers, false, hit));  // too short
  // The wall was given no layer, so it sits on the default one that this mask removes.
  EXPECT_FALSE(s.world().raycast(from, along, 30, ~static_cast<std::uint32_t>(eng::Layers::mask(eng::Layers::kDefault)),
                                 false, hit));  // the wall's layer masked out
  ASSERT_TRUE(s.world().raycast(from, along, 30, static_cast<std::uint32_t>(eng::Layers::mask(goalLayer)), true, hit));
  EXPECT_EQ(hit.collider, trigger);
  // A zero vector cannot be normalized, so the cast has to report a miss.
  EXPECT_FALSE(s.world().raycast(from, Vec3{0.0f}, 30, eng::PhysicsWorld::kAllLayers, true, hit));  // no direction

  // A disabled trigger drops out of ray casts too, even when triggers are asked for.
  trigger->setEnabled(false);
  ASSERT_TRUE(s.world().raycast(from, along, 30, eng::PhysicsWorld::kAllLayers, true, hit));
  EXPECT_EQ(&hit.collider->object(), wall);
}

TEST(Raycast, SeesWhereCodeMovedThingsSinceTheLastStep) {
  physics_test::Scene s;
  eng::Object* post = s.object("post", {0, 0, 10});
  post->addComponent<eng::CapsuleCollider>();
  eng::RaycastHit hit;
  ASSERT_TRUE(s.world().raycast({0, 0, 0}, {0, 0, 1}, 100, eng::PhysicsWorld::kAllLayers, false, hit));
  EXPECT_NEAR(hit.distance, 9.5f, 1e-4f);
  // No step runs between the two casts, so the ray cast itself must pick up the new position. The
  // distance grows by the same 10 m as the move.
  post->transform().setPosition({0, 0, 20});
  ASSERT_TRUE(s.world().raycast({0, 0, 0}, {0, 0, 1}, 100, eng::PhysicsWorld::kAllLayers, false, hit));
  EXPECT_NEAR(hit.distance, 19.5f, 1e-4f);
}

}  // namespace
