// One step of the match's physics world (ball, twelve driven players, ground, two goals with
// posts and triggers) and one anti-tunnelling ray cast.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "content/physics/MatchCollisionMatrix.h"
#include "engine/backends/headless/Harness.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace {

using eng::Vec3;

// The whole scene is built in the constructor. After that step() drives the physics world
// directly, not through the harness, and the ray cast benchmark only queries it. The raw pointers
// refer to things owned by the harness's engine and scene, so they are valid only as long as
// `harness` is.
struct MatchWorld {
  MatchWorld() : harness({.frameTime = 0.02}) {
    world = &harness.engine().addSubsystem(std::make_unique<eng::PhysicsWorld>());
    content::applyMatchCollisionMatrix(*world);
    const int ground = eng::Layers::nameToLayer("Ground"), posts = eng::Layers::nameToLayer("Posts");
    const int goal = eng::Layers::nameToLayer("Goal"), player = eng::Layers::nameToLayer("Player");
    const int ballLayer = eng::Layers::nameToLayer("Ball");
    // Players are left out, so a cast with this mask passes through them.
    ballMask = static_cast<std::uint32_t>(eng::Layers::mask(ground) | eng::Layers::mask(posts) | eng::Layers::mask(goal));

    eng::Object* field = make("ground", {0, 0, 0}, ground);
    field->addComponent<eng::PlaneCollider>()->material = {0.6f, 0.4f};
    // The same goal at both ends. The posts' centres are 5.64 apart, the crossbar's length; the
    // trigger is 0.1 narrower, 5.54, which is the gap between posts 0.1 thick.
    for (const float end : {-54.8f, 54.8f}) {
      box("crossbar", {0, 3.048f, end}, {5.64f, 0.1f, 0.1f}, posts, false);
      box("left post", {-2.82f, 6.5f, end}, {0.1f, 7.0f, 0.1f}, posts, false);
      box("right post", {2.82f, 6.5f, end}, {0.1f, 7.0f, 0.1f}, posts, false);
      box("stand", {0, 1.5f, end}, {0.15f, 3.048f, 0.15f}, posts, false);
      box("goal", {0, 6.5f, end}, {5.54f, 6.8f, 0.3f}, goal, true);
    }
    for (int i = 0; i < 12; ++i) {
      // Two lines facing each other, close enough for some to be in contact.
      const Vec3 feet{-4.5f + 1.5f * static_cast<float>(i % 6) + (i >= 6 ? 0.35f : 0.0f), 0,
                      i < 6 ? -0.3f : 0.3f};
      eng::Object* p = make("player", feet, player);
      p->addComponent<eng::Rigidbody>()->kind = eng::BodyKind::Driven;
      auto* c = p->addComponent<eng::CapsuleCollider>();
      c->radius = 0.3f;
      // The segment is in world space, so the feet's position is added to both of its ends.
      c->setWorldSegment(feet + Vec3{0, 0.5f, 0}, feet + Vec3{0, 1.4f, 0});
      players.push_back(p);
      // Kept in the same order as `players`: step() pairs the two lists by index.
      home.push_back(feet);
    }
    eng::Object* near = make("near miss", {0, 1, 0}, player);
    // As a child of the first player, this trigger sphere travels with him when step() moves him.
    near->transform().setParent(&players[0]->transform(), false);
    auto* t = near->addComponent<eng::SphereCollider>();
    t->isTrigger = true;
    t->radius = 1.5f;

    ball = make("ball", {0, 1, 0}, ballLayer);
    body = ball->addComponent<eng::Rigidbody>();
    body->angularDrag = 0.8f;
    ball->addComponent<eng::SphereCollider>()->radius = 0.11f;
    ball->getComponent<eng::SphereCollider>()->material = {0.6f, 0.4f};
    // Must come after `body` is set, since launch() writes through it.
    launch();
  }

  eng::Object* make(const char* name, const Vec3& at, int layer) {
    eng::Object* o = harness.scene().createObject(name);
    o->transform().setPosition(at);
    o->setLayer(layer);
    return o;
  }
  void box(const char* name, const Vec3& at, const Vec3& size, int layer, bool trigger) {
    auto* b = make(name, at, layer)->addComponent<eng::BoxCollider>();
    b->size = size;
    b->isTrigger = trigger;
  }
  // Sets position, velocity and spin together, so nothing of the last flight carries over. From z
  // = 40 at 14 a second, the goal at 54.8 is about 53 steps of 0.02 away if nothing slows the
  // ball.
  void launch() {
    body->setPosition({0, 1, 40});
    body->setVelocity({0.5f, 12, 14});
    body->setAngularVelocity({0, 0, -5120});
  }
  // What the game does around a step: players move, the ball is thrown again once it rests.
  void step() {
    ++tick;
    for (std::size_t i = 0; i < players.size(); ++i) {
      // Each player circles his home spot at radius 0.2, one radian ahead of the player before
      // him. A circle takes about 126 steps (2 pi / 0.05). The place is worked out from `home`
      // each time, so rounding never adds up to a drift.
      const float phase = 0.05f * static_cast<float>(tick) + static_cast<float>(i);
      players[i]->transform().setPosition(home[i] + Vec3{0.2f * std::sin(phase), 0, 0.2f * std::cos(phase)});
    }
    // Both tests are needed: height alone would cut short a ball still bouncing or rolling fast,
    // speed alone could catch one in the air. At rest on the ground the centre is near its radius,
    // 0.11, under the 0.2 limit.
    if (ball->transform().position().y < 0.2f && glm::length(body->velocity()) < 1.0f) launch();
    // Runs after the moves, so the step works on this tick's player positions.
    world->physicsStep(0.02f);
  }

  eng::Harness harness;
  eng::PhysicsWorld* world = nullptr;
  std::vector<eng::Object*> players;
  std::vector<Vec3> home;
  eng::Object* ball = nullptr;
  eng::Rigidbody* body = nullptr;
  std::uint32_t ballMask = 0;
  long tick = 0;
};

void BM_MatchWorldStep(benchmark::State& state) {
  MatchWorld m;
  for (int i = 0; i < 500; ++i) m.step();  // warm: every pair and buffer seen once
  const long long before = bench::allocationCount();
  std::int64_t steps = 0;
  for (auto _ : state) {
    m.step();
    ++steps;
  }
  // The floor of 1 avoids a division by zero when no step was timed.
  state.counters["allocations/step"] =
      static_cast<double>(bench::allocationCount() - before) / static_cast<double>(std::max<std::int64_t>(steps, 1));
  // The constructor adds 25 colliders: the ground, ten goal boxes, twelve capsules, the trigger
  // sphere and the ball.
  state.counters["colliders"] = static_cast<double>(m.world->colliderCount());
}
BENCHMARK(BM_MatchWorldStep);

void BM_AntiTunnellingRaycast(benchmark::State& state) {
  MatchWorld m;
  eng::RaycastHit hit;
  float z = 50.0f;
  for (auto _ : state) {
    // A ball's last step of travel towards the goal, through the trigger now and then.
    z = z > 56.0f ? 50.0f : z + 0.37f;
    // The start runs from 50.37 up to 56.29, then returns to 50, 18 casts a round. The trigger
    // spans z 54.65 to 54.95, so only the casts from about 54.44 and 54.81 meet it; the others
    // cross empty space. The world is never stepped here, so each round repeats the same queries.
    benchmark::DoNotOptimize(m.world->raycast({0.3f, 5.0f, z}, {0, -0.05f, 0.5f}, 0.5f, m.ballMask, true, hit));
  }
}
BENCHMARK(BM_AntiTunnellingRaycast);

}  // namespace
