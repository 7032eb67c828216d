// Driven player capsules: contact events as they meet and part, the push-apart that
// separates them, and where the contact points sit.
#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsTestScene.h"
#include "engine/physics/SegmentMath.h"

namespace {

using eng::Vec3;

// Moves its object along +x at `speed` every physics step, the way the game moves players.
class Walker : public eng::Component {
 public:
  float speed = 0.0f;
  void onPhysicsStep(float dt) override {
    // Zeroing the velocity leaves the position write below as the walker's own motion. At speed 3
    // that is 3 * 0.02 = 0.06 m a step.
    object().getComponent<eng::Rigidbody>()->setVelocity(Vec3{0.0f});
    transform().setPosition(transform().position() + Vec3{speed * dt, 0, 0});
  }
};

// How far the two capsules' surfaces are apart (negative while overlapping).
float gap(eng::Object* a, eng::Object* b) {
  auto* ca = a->getComponent<eng::CapsuleCollider>();
  auto* cb = b->getComponent<eng::CapsuleCollider>();
  // The objects may have moved since the shapes were last computed, and stale shapes would give
  // the gap of an earlier moment.
  ca->refreshWorldShape();
  cb->refreshWorldShape();
  const auto& sa = ca->worldShape();
  const auto& sb = cb->worldShape();
  const auto c = eng::segment_math::closestSegmentSegment(sa.a, sa.b, sb.a, sb.b);
  // Distance between the two axes less both radii: axes 0.55 m apart with radii of 0.3 give -0.05.
  return glm::length(c.p1 - c.p2) - sa.radius - sb.radius;
}

float averageHeight(const eng::Collision& c) {
  float sum = 0.0f;
  for (const auto& p : c.contacts) sum += p.point.y;
  // With no contacts the result is -1, below every height the tests expect. It would still satisfy
  // an upper bound, so check the contact count first when using one.
  return c.contacts.empty() ? -1.0f : sum / static_cast<float>(c.contacts.size());
}

TEST(PlayerContact, OneEnterThenStaysThenOneExitAndNoOverlapLeft) {
  physics_test::Scene s;
  eng::Object* a = s.player("A", {0, 0, 0});
  eng::Object* b = s.player("B", {2, 0, 0});
  auto* walker = a->addComponent<Walker>();
  walker->speed = 3.0f;
  auto& log = s.record(a);
  s.record(b);
  // The surfaces start 2 - 0.6 = 1.4 m apart and close by 0.06 m a step, so contact comes after
  // about 24 steps, well inside the limit of 100. Stopping at the first line shows that both sides
  // get their enter in the same step.
  ASSERT_TRUE(s.harness().runUntil([&] { return !log.empty(); }, 100));
  EXPECT_EQ(log, (std::vector<std::string>{"A enter B", "B enter A"}));
  walker->speed = 0.0f;
  log.clear();
  s.step(20);
  EXPECT_GE(gap(a, b), -1e-4f);
  EXPECT_EQ(std::count(log.begin(), log.end(), "A stay B"), 20);
  EXPECT_EQ(std::count(log.begin(), log.end(), "B stay A"), 20);
  // Twenty stays for each side account for the whole log, so no exit or second enter slipped in
  // between.
  EXPECT_EQ(log.size(), 40u);

  walker->speed = -3.0f;
  log.clear();
  s.step(10);
  EXPECT_EQ(std::count(log.begin(), log.end(), "A exit B"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "B exit A"), 1);
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[log.size() - 2], "A exit B");
  // The two exits close the log, and what precedes them must be stays in A and B pairs. An event
  // after the exit, or a stay heard by one side alone, breaks the count.
  EXPECT_EQ(log.size() - 2, static_cast<std::size_t>(std::count(log.begin(), log.end(), "A stay B") * 2));
}

TEST(PlayerContact, PushApartMovesEachHalfTheOverlapAtAMildRateOnTheGround) {
  physics_test::Scene s;
  eng::Object* a = s.player("A", {0, 0, 0});
  eng::Object* b = s.player("B", {0.3f, 0, 0});  // 0.3 m too close
  b->transform().setPosition({0.3f, 0.2f, 0});    // heights are the game's: never touched
  // Both capsules are set to the same world heights after B was raised, because a capsule follows
  // its object. This keeps the overlap purely horizontal although the feet differ by 0.2 m.
  a->getComponent<eng::CapsuleCollider>()->setWorldSegment({0, 0.5f, 0}, {0, 1.4f, 0});
  b->getComponent<eng::CapsuleCollider>()->setWorldSegment({0.3f, 0.5f, 0}, {0.3f, 1.4f, 0});
  auto& log = s.record(a);
  s.step();
  const float rate = s.world().pushApartPerStep;
  // One step moves each player by the rate and no further, even though 0.15 m is needed.
  EXPECT_NEAR(a->transform().position().x, -rate, 1e-6f);
  EXPECT_NEAR(b->transform().position().x, 0.3f + rate, 1e-6f);
  s.step(11);
  EXPECT_GE(gap(a, b), -1e-4f);
  // The axes must end 0.6 m apart and start at 0.3, so each player gives way by half of the
  // missing 0.3: A goes from 0 to -0.15 and B from 0.3 to 0.45.
  EXPECT_NEAR(a->transform().position().x, -0.15f, 1e-4f);
  EXPECT_NEAR(b->transform().position().x, 0.45f, 1e-4f);
  // Compared exactly, because the push must not touch the height at all.
  EXPECT_EQ(a->transform().position().y, 0.0f);
  EXPECT_EQ(b->transform().position().y, 0.2f);
  // They stay in touch without a break while resting against each other.
  s.step(10);
  EXPECT_EQ(log.front(), "A enter B");
  EXPECT_EQ(std::count(log.begin(), log.end(), "A stay B"), static_cast<long>(log.size()) - 1);
}

// With both axes on the same line the positions give no direction to push in, so the world has to
// pick one, and it must be horizontal and repeatable. The runs are compared with exact equality.
TEST(PlayerContact, PlayersOnTheSameSpotPartTheSameWayEveryRun) {
  std::vector<Vec3> first;
  for (int run = 0; run < 2; ++run) {
    physics_test::Scene s;
    eng::Object* a = s.player("A", {1, 0, 1});
    eng::Object* b = s.player("B", {1, 0, 1});
    s.step(20);
    EXPECT_GE(gap(a, b), -1e-4f);
    const std::vector<Vec3> now{a->transform().position(), b->transform().position()};
    EXPECT_EQ(now[0].y, 0.0f);
    if (run == 0)
      first = now;
    else
      EXPECT_EQ(now, first);
  }
}

TEST(PlayerContact, ContactHeightIsMidBodyUprightAndLowAgainstALyingPlayer) {
  {
    physics_test::Scene s;
    eng::Object* a = s.player("A", {0, 0, 0});
    eng::Object* b = s.player("B", {0.55f, 0, 0});
    s.record(a);
    auto* rec = a->getComponent<physics_test::EventRecorder>();
    s.step();
    // Parallel segments touch along their length and yield two points. Their mean height is the
    // middle of the segment, (0.5 + 1.4) / 2 = 0.95.
    ASSERT_EQ(rec->last.contacts.size(), 2u);
    EXPECT_NEAR(averageHeight(rec->last), 0.95f, 1e-4f);
    EXPECT_NEAR(rec->last.contacts[0].separation, -0.05f, 1e-4f);
    EXPECT_NEAR(rec->last.contacts[0].normal.x, -1.0f, 1e-5f);  // from B towards A
    EXPECT_EQ(rec->last.object, b);
  }
  {
    physics_test::Scene s;
    eng::Object* upright = s.player("upright", {0, 0, 0});
    eng::Object* lying = s.player("lying", {0.4f, 0, 0});
    // Lies along z at height 0.3. The nearest point of the upright capsule is its lower segment
    // end at 0.5, and with equal radii the contact falls halfway, at (0.5 + 0.3) / 2 = 0.4.
    lying->getComponent<eng::CapsuleCollider>()->setWorldSegment({0.4f, 0.3f, -0.8f}, {0.4f, 0.3f, 0.8f});
    s.record(upright);
    s.record(lying);
    auto* rec = upright->getComponent<physics_test::EventRecorder>();
    auto* recLying = lying->getComponent<physics_test::EventRecorder>();
    s.step();
    ASSERT_EQ(rec->last.contacts.size(), 1u);
    EXPECT_LT(averageHeight(rec->last), 0.58f);
    EXPECT_NEAR(averageHeight(rec->last), 0.4f, 1e-4f);
    EXPECT_NEAR(averageHeight(recLying->last), 0.4f, 1e-4f);
    EXPECT_GT(recLying->last.contacts[0].normal.x, 0.0f);  // from the upright one towards it
  }
}

TEST(PlayerContact, RelativeVelocityIsTheOtherBodysMotionMinusOwn) {
  physics_test::Scene s;
  eng::Object* a = s.player("A", {0, 0, 0});
  s.player("B", {0.7f, 0, 0});
  // Walker zeroes the body's velocity each step, so the expected relative velocity has to come
  // from the change of position. The 0.1 m gap closes on the third step of 0.04 m.
  a->addComponent<Walker>()->speed = 2.0f;
  auto& log = s.record(a);
  s.step(3);
  ASSERT_FALSE(log.empty());
  const auto& c = a->getComponent<physics_test::EventRecorder>()->last;
  // Ideally 0 - 2 = -2. The loose bound checks the sign and rough size without depending on the
  // push-apart.
  EXPECT_LT(c.relativeVelocity.x, -1.0f);  // B comes at A
}

}  // namespace
