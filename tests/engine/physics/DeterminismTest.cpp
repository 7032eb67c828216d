// The same scene run twice gives the same events, contact for contact.
#include <gtest/gtest.h>

#include <cstdio>

#include "PhysicsTestScene.h"

namespace {

using eng::Vec3;

// Logs every event with its contact points, to the last bit.
class DetailRecorder : public eng::Component {
 public:
  // Keeps a reference to the caller's vector, so recorders on different objects append to one log
  // and the order between objects is compared too.
  explicit DetailRecorder(std::vector<std::string>& log) : log_(log) {}
  void onCollisionEnter(const eng::Collision& c) override { note("enter", c); }
  void onCollisionStay(const eng::Collision& c) override { note("stay", c); }
  void onCollisionExit(const eng::Collision& c) override { note("exit", c); }
  void onTriggerEnter(eng::Collider& o) override { log_.push_back(object().name() + " trigger " + o.object().name()); }

 private:
  void note(const char* what, const eng::Collision& c) {
    std::string line = object().name() + " " + what + " " + c.object->name();
    char buf[96];
    for (const auto& p : c.contacts) {
      // %a prints the value in hexadecimal without rounding to decimal, so two equal lines mean
      // equal contacts to the last bit. A decimal format could hide a small drift.
      std::snprintf(buf, sizeof buf, " (%a %a %a %a)", p.point.x, p.point.y, p.point.z, p.separation);
      line += buf;
    }
    log_.push_back(line);
  }
  std::vector<std::string>& log_;
};

// Steers a player along a looping path by writing its position directly. The x and z terms run at
// different rates, and each moves at most 4 * 0.02 = 0.08 m a step.
class Circler : public eng::Component {
 public:
  float phase = 0.0f;
  void onPhysicsStep(float dt) override {
    phase += dt;
    transform().setPosition(transform().position() + Vec3{std::cos(phase * 3), 0, std::sin(phase * 2)} * (4 * dt));
  }
};

std::vector<std::string> runScene() {
  physics_test::Scene s;
  std::vector<std::string> log;
  s.ground(0.5f)->addComponent<DetailRecorder>(log);
  for (int i = 0; i < 6; ++i) {
    // Two rows of three, using integer division for the row: p4 stands at x 0.4, z 0.5. Neighbours
    // are closer than two 0.3 m radii, so the crowd starts out overlapping.
    eng::Object* p = s.player("p" + std::to_string(i), {0.4f * static_cast<float>(i % 3), 0, 0.5f * static_cast<float>(i / 3)});
    // A different starting phase sends each player along its own path, which keeps pairs meeting
    // and parting.
    p->addComponent<Circler>()->phase = static_cast<float>(i);
    p->addComponent<DetailRecorder>(log);
    eng::Object* near = s.object("t" + std::to_string(i), {0, 1, 0});
    near->transform().setParent(&p->transform(), false);
    auto* t = near->addComponent<eng::SphereCollider>();
    t->isTrigger = true;
    t->radius = 0.8f;
  }
  eng::Object* ball = s.ball("ball", {0, 3, 0}, 0.11f, {0.6f, 0.3f});
  ball->getComponent<eng::Rigidbody>()->setVelocity({2, 4, 1});
  ball->getComponent<eng::Rigidbody>()->setAngularVelocity({0, 0, -5120});
  ball->addComponent<DetailRecorder>(log);
  eng::Object* post = s.object("post", {1, 1.5f, 1});
  post->addComponent<eng::BoxCollider>()->size = {0.2f, 3, 0.2f};
  s.step(300);
  char buf[64];
  // The resting place goes in as well, to catch a drift that changed no event.
  std::snprintf(buf, sizeof buf, "ball at %a %a", ball->transform().position().x, ball->transform().position().z);
  log.push_back(buf);
  return log;
}

TEST(Determinism, TheSameSceneRunTwiceGivesTheSameEvents) {
  const auto first = runScene();
  const auto second = runScene();
  // Guards against a hollow pass, since two empty logs would also be equal.
  EXPECT_GT(first.size(), 300u);
  EXPECT_EQ(first, second);
}

}  // namespace
