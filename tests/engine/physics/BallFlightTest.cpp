// A free ball follows the exact drag-free parabola, so landing predictions made with the
// closed-form flight time hold; it bounces with its materials' restitution and friction;
// its spin never changes where it goes.
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsTestScene.h"

namespace {

using eng::Vec3;
// One Scene::step() must advance the world by this much, as the expected positions are worked out
// at k * kStep.
constexpr float kStep = 0.02f;
constexpr double kG = 9.81;

// When a ball leaving height h0 at vertical speed v0y comes down to h1.
double flightTime(double v0y, double h0, double h1) { return (v0y + std::sqrt(v0y * v0y + 2.0 * kG * (h0 - h1))) / kG; }

// Compares the ball with the parabola at each step before landing, then checks that it lands in
// the predicted step. For 20 m/s at 35 degrees from 1.2 m, the upward speed is 11.47, the flight
// takes 2.430 s or 121.5 steps, and contact is due in step 122.
TEST(BallFlight, LandsWhereTheClosedFormFlightTimeSays) {
  struct Launch {
    float speed, angleDegrees, height;
  };
  for (const Launch& l : {Launch{20, 35, 1.2f}, Launch{12, 62, 0.5f}, Launch{25, 10, 2.0f}, Launch{8, -20, 3.0f},
                          Launch{30, 45, 1.0f}}) {
    physics_test::Scene s;
    s.ground();
    const float radius = 0.11f;
    eng::Object* ball = s.ball("ball", {0, l.height, 0}, radius);
    auto* body = ball->getComponent<eng::Rigidbody>();
    const float a = l.angleDegrees * eng::kDeg2Rad;
    const double v0y = l.speed * std::sin(a), v0z = l.speed * std::cos(a);
    body->setVelocity({0.0f, static_cast<float>(v0y), static_cast<float>(v0z)});
    auto& log = s.record(ball);

    // The ball touches the ground when its centre comes down to its radius.
    const double t = flightTime(v0y, l.height, radius);
    const double steps = t / kStep;
    // A landing almost exactly on a step boundary could fall into either neighbouring step through
    // rounding, so such a launch is turned down.
    ASSERT_GT(std::min(steps - std::floor(steps), std::ceil(steps) - steps), 0.01) << "pick a launch off the step grid";
    const int landingStep = static_cast<int>(std::ceil(steps));

    for (int k = 1; k <= landingStep; ++k) {
      s.step();
      const double tk = k * static_cast<double>(kStep);
      const Vec3 p = ball->transform().position();
      EXPECT_NEAR(p.z, v0z * tk, 1e-3) << "speed " << l.speed << " step " << k;
      // In the landing step the contact changes the height, so only the forward distance is
      // checked there.
      if (k < landingStep) {
        EXPECT_NEAR(p.y, l.height + v0y * tk - 0.5 * kG * tk * tk, 1e-3) << "speed " << l.speed << " step " << k;
        ASSERT_TRUE(log.empty()) << "touched down early at step " << k;
      }
    }
    ASSERT_EQ(log, std::vector<std::string>{"ball enter ground"}) << "speed " << l.speed;
    // The landing point the closed form predicts lies within the last step's travel.
    const double predictedZ = v0z * t;
    const double z = ball->transform().position().z;
    // The step that finds the contact ends at or after the true landing moment, so the ball may be
    // ahead of the prediction by less than one step's travel, but not behind it.
    EXPECT_GE(z, predictedZ - 1e-3);
    EXPECT_LT(z, predictedZ + v0z * kStep);
  }
}

TEST(BallFlight, CodeMovingTheBallRestartsTheFlightFromThere) {
  physics_test::Scene s;
  eng::Object* ball = s.ball("ball", {0, 10, 0});
  auto* body = ball->getComponent<eng::Rigidbody>();
  body->setVelocity({0, 5, 3});
  // Flying for a while first makes sure the new start replaces a flight already under way.
  s.step(10);
  ball->transform().setPosition({1, 20, 1});
  const Vec3 v = body->velocity();
  s.step();
  // The velocity survives the move. One step then adds v dt + g dt² / 2, the exact parabola from
  // the new position.
  const Vec3 want = Vec3{1, 20, 1} + v * kStep + 0.5f * Vec3{0, -9.81f, 0} * kStep * kStep;
  EXPECT_NEAR(ball->transform().position().y, want.y, 1e-5);
  EXPECT_NEAR(ball->transform().position().z, want.z, 1e-5);
}

// The fall of 0.89 m takes about 0.43 s, so most of the 100 steps are spent at rest. A resting
// ball must keep logging "stay": an exit or a second enter would mean it jitters off the ground.
TEST(BallBounce, RestitutionZeroStopsItAndItRestsWithOneEnter) {
  for (const bool boxBall : {false, true}) {
    physics_test::Scene s;
    s.ground(0.0f);
    eng::Object* ball = s.ball("ball", {0, 1, 0}, 0.11f, {0.0f, 0.4f});
    if (boxBall) {
      // A ball whose collider is a box of the same half size.
      ball->getComponent<eng::SphereCollider>()->destroy();
      auto* box = ball->addComponent<eng::BoxCollider>();
      // Twice the 0.11 radius, so the box rests at the same height as the sphere.
      box->size = Vec3{0.22f};
    }
    auto& log = s.record(ball);
    s.step(100);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "ball enter ground");
    for (std::size_t i = 1; i < log.size(); ++i) ASSERT_EQ(log[i], "ball stay ground") << i;
    EXPECT_NEAR(ball->transform().position().y, 0.11f, 0.003f);
    EXPECT_NEAR(ball->getComponent<eng::Rigidbody>()->velocity().y, 0.0f, 1e-6f);
  }
}

TEST(BallBounce, BouncesAwayWithItsRestitutionThenSettles) {
  physics_test::Scene s;
  s.ground(0.6f);
  eng::Object* ball = s.ball("ball", {0, 2, 0}, 0.11f, {0.6f, 0.4f});
  auto* body = ball->getComponent<eng::Rigidbody>();
  auto& log = s.record(ball);
  float before = 0.0f;
  // Stops after the step that made contact, leaving in `before` the velocity from just ahead of
  // that step.
  while (log.empty()) {
    before = body->velocity().y;
    s.step();
  }
  // Gravity still acts in the contact step, adding 0.1962 m/s downwards. From -6 the impact is
  // -6.1962, and a restitution of 0.6 sends the ball up at 3.7177.
  const float impact = before - 9.81f * kStep;
  EXPECT_NEAR(body->velocity().y, -0.6f * impact, 1e-4f);
  // One enter, perhaps a stay while still within reach, then one exit as it rises.
  while (log.back() != "ball exit ground") {
    // Ends the test if the ball stays in contact, since each such step adds an entry.
    ASSERT_LT(log.size(), 5u);
    s.step();
    ASSERT_NE(log.back(), "ball enter ground");
  }
  for (std::size_t i = 1; i + 1 < log.size(); ++i) EXPECT_EQ(log[i], "ball stay ground");

  // Slow bounces stop bouncing: after a while it rests, touching without a break.
  s.step(300);
  // Dropping the earlier bounces leaves exactly one entry for each of the 50 steps that follow.
  log.clear();
  s.step(50);
  EXPECT_EQ(log, std::vector<std::string>(50, "ball stay ground"));
}

// Ball and ground get the same restitution and friction in each case. The contact can take away at
// most friction times the change in vertical speed, which is (1 + restitution) * impact.
TEST(BallBounce, FrictionReducesTheTangentialSpeedButNeverReversesIt) {
  struct Case {
    float restitution, friction, vx;
  };
  for (const Case& c : {Case{0.5f, 0.3f, 4.0f}, Case{0.0f, 0.2f, 6.0f}, Case{0.5f, 1.0f, 4.0f}, Case{0.7f, 0.0f, 4.0f}}) {
    physics_test::Scene s;
    s.ground(c.restitution, c.friction);
    eng::Object* ball = s.ball("ball", {0, 1, 0}, 0.11f, {c.restitution, c.friction});
    auto* body = ball->getComponent<eng::Rigidbody>();
    body->setVelocity({c.vx, 0, 0});
    auto& log = s.record(ball);
    float before = 0.0f;
    while (log.empty()) {
      before = body->velocity().y;
      s.step();
    }
    const float impact = std::fabs(before - 9.81f * kStep);
    // With an impact near 4.3 m/s, the first case loses about 0.3 * 1.5 * 4.3 = 1.9 of its 4 m/s.
    // In the third the limit is about 6.5, more than the ball has, so it stops at zero.
    const float want = std::max(0.0f, c.vx - c.friction * (1.0f + c.restitution) * impact);
    EXPECT_NEAR(body->velocity().x, want, 1e-4f) << c.friction;
    EXPECT_NEAR(body->velocity().y, c.restitution * impact, 1e-4f) << c.friction;
  }
}

// Position and velocity after every step of a bouncing throw with the given spin.
std::vector<Vec3> bouncingThrow(Vec3 spin) {
  physics_test::Scene s;
  s.ground(0.5f);
  eng::Object* ball = s.ball("ball", {0, 1, 0}, 0.11f, {0.5f, 0.4f});
  auto* body = ball->getComponent<eng::Rigidbody>();
  body->setVelocity({3, 2, 1});
  body->setAngularVelocity(spin);
  std::vector<Vec3> track;
  // 2.4 s takes the ball past its first landing, at about 0.68 s, so the track covers contact with
  // friction as well as free flight.
  for (int i = 0; i < 120; ++i) {
    s.step();
    track.push_back(ball->transform().position());
    track.push_back(body->velocity());
  }
  return track;
}

TEST(BallSpin, NeverChangesWhereTheBallGoes) {
  // The comparison is exact: spin must not enter the arithmetic of the path at all, not even as a
  // rounding difference.
  EXPECT_EQ(bouncingThrow(Vec3{0.0f}), bouncingThrow(Vec3{0, 0, -5120.0f}));
  EXPECT_EQ(bouncingThrow(Vec3{0.0f}), bouncingThrow(Vec3{-3000.0f, 0, 12.0f}));
}

TEST(BallSpin, TurnsAtTheCappedRateWhileKeepingTheSpinAsSet) {
  physics_test::Scene s;
  eng::Object* ball = s.ball("ball", {0, 10, 0});
  auto* body = ball->getComponent<eng::Rigidbody>();
  body->setAngularVelocity({0, 0, -5120.0f});
  s.step();
  // The cap limits how far the ball turns in a step, not the stored angular velocity, which still
  // reads -5120 afterwards.
  EXPECT_NEAR(glm::angle(ball->transform().rotation()), body->maxAngularSpeed * kStep, 1e-4f);
  EXPECT_EQ(glm::axis(ball->transform().rotation()).z, -1.0f);
  EXPECT_FLOAT_EQ(body->angularVelocity().z, -5120.0f);
  // Below the cap the rate is the body's own.
  ball->transform().setRotation(eng::kIdentity);
  // 2 rad/s for 0.02 s turns it by 0.04 rad.
  body->setAngularVelocity({0, 2, 0});
  s.step();
  EXPECT_NEAR(glm::angle(ball->transform().rotation()), 2 * kStep, 1e-5f);
  // Angular drag slows the spin by 1 / (1 + drag dt) per step.
  body->angularDrag = 1.0f;
  s.step();
  // From 2 the spin falls to 2 / 1.02, about 1.961.
  EXPECT_NEAR(body->angularVelocity().y, 2 / (1 + kStep), 1e-6f);
}

}  // namespace

namespace {

TEST(BallBounce, OffAPostAlongItsFaceAndOffAnotherBallByMass) {
  {
    physics_test::Scene s;
    eng::Object* post = s.object("post", {0, 1.5f, 2});
    auto* box = post->addComponent<eng::BoxCollider>();
    // The post is centred at z = 2, so the face the ball meets is at 1.9 and the ball's centre may
    // come no further than 1.79.
    box->size = {0.2f, 3, 0.2f};
    box->material = {0.5f, 0.0f};
    eng::Object* ball = s.ball("ball", {0, 1.5f, 0}, 0.11f, {0.5f, 0.0f});
    auto* body = ball->getComponent<eng::Rigidbody>();
    // Without gravity and friction the bounce acts along z alone, so 10 m/s comes back as -5.
    body->useGravity = false;
    body->setVelocity({0, 0, 10});
    auto& log = s.record(ball);
    ASSERT_TRUE(s.harness().runUntil([&] { return !log.empty(); }, 20));
    EXPECT_EQ(log.front(), "ball enter post");
    EXPECT_NEAR(body->velocity().z, -5.0f, 1e-4f);
    EXPECT_LE(ball->transform().position().z, 1.9f - 0.11f + 1e-4f);  // not left inside the post
  }
  {
    // Head-on, elastic: equal masses swap their speeds; a heavier one keeps going.
    struct Case {
      float massA, massB, wantA, wantB;
    };
    // In the second case the momentum is 3 * 3 - 1 * 3 = 6 and the kinetic energy 13.5 + 4.5 = 18.
    // The heavy ball at rest and the light one leaving at 6 keep both.
    for (const Case& c : {Case{1, 1, -3, 3}, Case{3, 1, 0, 6}}) {
      physics_test::Scene s;
      eng::Object* a = s.ball("a", {0, 1, 0}, 0.11f, {1.0f, 0.0f});
      eng::Object* b = s.ball("b", {1, 1, 0}, 0.11f, {1.0f, 0.0f});
      auto* ba = a->getComponent<eng::Rigidbody>();
      auto* bb = b->getComponent<eng::Rigidbody>();
      ba->useGravity = bb->useGravity = false;
      ba->mass = c.massA;
      bb->mass = c.massB;
      ba->setVelocity({3, 0, 0});
      bb->setVelocity({-3, 0, 0});
      auto& log = s.record(a);
      // The gap of 0.78 closes at 6 m/s in 0.13 s, about 7 steps, well inside the limit of 20.
      ASSERT_TRUE(s.harness().runUntil([&] { return !log.empty(); }, 20));
      EXPECT_NEAR(ba->velocity().x, c.wantA, 1e-4f) << c.massA;
      EXPECT_NEAR(bb->velocity().x, c.wantB, 1e-4f) << c.massA;
    }
  }
}

// Without its collider the ball drops through the ground and logs no contact, but the body keeps
// moving: after 50 steps, or 1 s, it is at 0.5 - 4.905 = -4.405.
TEST(BallFlight, KeepsFlyingWithItsColliderSwitchedOff) {
  physics_test::Scene s;
  s.ground();
  eng::Object* ball = s.ball("ball", {0, 0.5f, 0});
  auto& log = s.record(ball);
  ball->getComponent<eng::SphereCollider>()->setEnabled(false);
  s.step(50);
  EXPECT_TRUE(log.empty());
  const double t = 50 * 0.02;
  EXPECT_NEAR(ball->transform().position().y, 0.5 - 0.5 * kG * t * t, 1e-4);
}

}  // namespace
