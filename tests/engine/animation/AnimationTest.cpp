/*
 * Checks the animation component by playing small hand-made clips on a four-node rig and reading
 * the node positions back. Most clips hold a constant or move in a straight line, so each expected
 * number follows from the weight or the time alone. The tests go from fades, layers and masks
 * through wrapping, speed and synchronised cycles to events, culling, property tracks and
 * clean-up. A harness step is one sixtieth of a second, which turns the frame counts into clip
 * times. Poses come from stepping the harness or from a direct sample, so changes to weights and
 * layers are followed by a step before a node is read.
 */
#include "engine/animation/Animation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimatedProperty.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/backends/headless/Harness.h"
#include "engine/base/Time.h"
#include "engine/scene/Object.h"

namespace {

using eng::Animation;
using eng::AnimationClip;
using eng::Vec3;
using eng::WrapMode;

// A clip that moves one node linearly from `from` to `to` over `length`.
std::shared_ptr<AnimationClip> slide(const std::string& name, const std::string& node, Vec3 from, Vec3 to,
                                     float length, WrapMode wrap = WrapMode::Once) {
  auto clip = std::make_shared<AnimationClip>(name, length, wrap);
  auto& curve = clip->track(node).position;
  // Linear keys make the value follow time in proportion, so half the length gives exactly the
  // midpoint the tests expect.
  curve.interpolation = eng::Interpolation::Linear;
  curve.add(0.0f, from).add(length, to);
  return clip;
}

// Holds one yaw for the whole clip: a single key has nothing to move towards, so the result
// depends on the weight only.
std::shared_ptr<AnimationClip> turn(const std::string& name, const std::string& node, float yawDegrees, float length) {
  auto clip = std::make_shared<AnimationClip>(name, length, WrapMode::Loop);
  clip->track(node).rotation.add(0.0f, eng::fromEuler(0.0f, yawDegrees, 0.0f));
  return clip;
}

// The harness comes first because the members below are created in its scene, and members are
// initialised in the order they are declared. The hand hangs under the arm, which the mask test
// needs, and the leg stands apart from both.
struct Rig {
  eng::Harness h;
  eng::Object* root = h.scene().createObject("root");
  eng::Object* arm = h.scene().createObject("arm", root);
  eng::Object* hand = h.scene().createObject("hand", arm);
  eng::Object* leg = h.scene().createObject("leg", root);
  Animation* anim = root->addComponent<Animation>();
  float dt() const { return eng::Time::deltaTime(); }
};

TEST(Animation, CrossFadeMovesWeightsOverTheFadeTimeAndStopsTheOthers) {
  Rig r;
  // Each clip stays at one place, a at 0 and b at 1, so the leg's x is simply the weight of b.
  r.anim->addClip(slide("a", "leg", Vec3{0.0f}, Vec3{0.0f}, 2.0f, WrapMode::Loop));
  r.anim->addClip(slide("b", "leg", Vec3{1.0f}, Vec3{1.0f}, 2.0f, WrapMode::Loop));
  r.anim->play("a");
  r.h.step(3);
  r.anim->crossFade("b", 0.1f);
  r.h.step(3);  // 0.05 s into a 0.1 s fade
  EXPECT_NEAR(r.anim->state("b")->weight(), 0.5f, 1e-3f);
  EXPECT_NEAR(r.anim->state("a")->weight(), 0.5f, 1e-3f);
  EXPECT_NEAR(r.leg->transform().localPosition().x, 0.5f, 1e-3f);
  // Seven frames in all, one more than the six of the 0.1 s fade, so b is at full weight and a has
  // been stopped.
  r.h.step(4);
  EXPECT_FLOAT_EQ(r.anim->state("b")->weight(), 1.0f);
  EXPECT_FALSE(r.anim->isPlaying("a"));
  EXPECT_NEAR(r.leg->transform().localPosition().x, 1.0f, 1e-5f);
}

TEST(Animation, BlendReachesItsTargetWeightAndBlendingOutStops) {
  Rig r;
  r.anim->addClip(slide("a", "leg", Vec3{2.0f}, Vec3{2.0f}, 1.0f, WrapMode::Loop));
  // The weight climbs evenly from 0 to 0.5, so half the time gives 0.25.
  r.anim->blend("a", 0.5f, 0.3f);
  r.h.step(9);  // 0.15 s of 0.3 s
  EXPECT_NEAR(r.anim->state("a")->weight(), 0.25f, 1e-3f);
  // Alone on its layer at weight 0.25: a quarter of the way from the rest pose.
  EXPECT_NEAR(r.leg->transform().localPosition().x, 0.5f, 1e-3f);
  // 21 frames make 0.35 s, past the end of the blend, and the weight has to stay at its target.
  r.h.step(12);
  EXPECT_FLOAT_EQ(r.anim->state("a")->weight(), 0.5f);
  EXPECT_TRUE(r.anim->isPlaying("a"));
  r.anim->blend("a", 0.0f, 0.3f);
  // Half way down the clip still counts as playing; it stops only when the weight reaches zero,
  // which the next ten frames see to.
  r.h.step(9);
  EXPECT_TRUE(r.anim->isPlaying("a"));
  r.h.step(10);
  EXPECT_FALSE(r.anim->isPlaying("a"));
  // Setting a weight takes effect at once.
  r.anim->setWeight("a", 0.75f);
  EXPECT_FLOAT_EQ(r.anim->state("a")->weight(), 0.75f);
  EXPECT_TRUE(r.anim->isPlaying("a"));
}

TEST(Animation, HigherLayerOverridesOnlyItsMaskedBones) {
  Rig r;
  auto base = std::make_shared<AnimationClip>("base", 1.0f, WrapMode::Loop);
  for (const char* n : {"arm", "hand", "leg"}) base->track(n).position.add(0.0f, Vec3{1.0f, 0.0f, 0.0f});
  auto top = std::make_shared<AnimationClip>("top", 1.0f, WrapMode::Loop);
  for (const char* n : {"arm", "hand", "leg"}) top->track(n).position.add(0.0f, Vec3{5.0f, 0.0f, 0.0f});
  r.anim->addClip(base);
  r.anim->addClip(top);
  r.anim->setLayer("top", 1);
  // Naming the arm takes in everything below it, so the hand is covered too while the leg stays
  // with the base clip.
  r.anim->addMixingTransform("top", "arm");
  r.anim->play("base");
  r.anim->play("top");  // another layer: base keeps playing
  r.h.step();
  EXPECT_TRUE(r.anim->isPlaying("base"));
  EXPECT_FLOAT_EQ(r.arm->transform().localPosition().x, 5.0f);
  EXPECT_FLOAT_EQ(r.hand->transform().localPosition().x, 5.0f);
  EXPECT_FLOAT_EQ(r.leg->transform().localPosition().x, 1.0f);

  // Listed without children: the hand falls back to the lower layer.
  r.anim->clearMixingTransforms("top");
  r.anim->addMixingTransform("top", "arm", false);
  r.h.step();
  EXPECT_FLOAT_EQ(r.arm->transform().localPosition().x, 5.0f);
  EXPECT_FLOAT_EQ(r.hand->transform().localPosition().x, 1.0f);

  // A half-weight top layer leaves half for the layers below.
  r.anim->setWeight("top", 0.5f);
  r.h.step();
  // Half of 5 and half of 1 make 3.
  EXPECT_FLOAT_EQ(r.arm->transform().localPosition().x, 3.0f);
}

// Two full weights add up to 2, so each counts for half and the leg lands at (1 + 3) / 2 = 2. A
// total below 1 is not scaled up, as the blend test shows: there the rest pose fills the
// remainder.
TEST(Animation, WeightsInsideALayerAreNormalised) {
  Rig r;
  r.anim->addClip(slide("a", "leg", Vec3{1.0f}, Vec3{1.0f}, 1.0f, WrapMode::Loop));
  r.anim->addClip(slide("b", "leg", Vec3{3.0f}, Vec3{3.0f}, 1.0f, WrapMode::Loop));
  r.anim->setWeight("a", 1.0f);
  r.anim->setWeight("b", 1.0f);
  r.h.step();
  EXPECT_FLOAT_EQ(r.leg->transform().localPosition().x, 2.0f);
}

TEST(Animation, OnceStopsAtItsEndAndClampForeverHoldsAndKeepsPlaying) {
  Rig r;
  r.anim->addClip(slide("once", "leg", Vec3{0.0f}, Vec3{1.0f}, 0.5f, WrapMode::Once));
  r.anim->addClip(slide("hold", "arm", Vec3{0.0f}, Vec3{2.0f}, 0.5f, WrapMode::ClampForever));
  // On a layer of its own, because playing a clip stops the others on its layer.
  r.anim->setLayer("hold", 1);
  r.anim->play("once");
  r.anim->play("hold");
  // 29 frames are 0.483 s, just short of the 0.5 s end, and the two below take it to 0.517 s.
  r.h.step(29);
  EXPECT_TRUE(r.anim->isPlaying("once"));
  r.h.step(2);
  EXPECT_FALSE(r.anim->isPlaying("once"));
  r.h.step(120);
  EXPECT_TRUE(r.anim->isPlaying("hold"));
  // Without a name the call asks whether anything is playing at all, and here the held clip alone
  // keeps it true.
  EXPECT_TRUE(r.anim->isPlaying());
  EXPECT_FLOAT_EQ(r.arm->transform().localPosition().x, 2.0f);
  r.anim->stopAll();
  EXPECT_FALSE(r.anim->isPlaying());
}

TEST(Animation, OnceClipCanHandOverToTheLayerBelowAtItsEnd) {
  Rig r;
  r.anim->addClip(slide("base", "leg", Vec3{0.0f}, Vec3{0.0f}, 1.0f, WrapMode::Loop));
  r.anim->addClip(slide("move", "leg", Vec3{2.0f}, Vec3{2.0f}, 1.0f, WrapMode::Once));
  // One layer below the default, so the move hides the base clip until it starts to let go.
  r.anim->setLayer("base", -1);
  r.anim->state("move")->setBlendOutAtEnd(0.2f);
  r.anim->play("base");
  r.anim->play("move");
  r.h.step(30);
  EXPECT_FLOAT_EQ(r.leg->transform().localPosition().x, 2.0f);
  r.h.step(24);  // 0.9 s: half way through the hand-over
  // The hand-over runs from 0.8 s to 1.0 s. At 0.9 s half of the move's 2 and half of the base's 0
  // give 1.
  EXPECT_NEAR(r.leg->transform().localPosition().x, 1.0f, 0.02f);
  // The blend-out leaves the clip's own weight alone, so weight() does not tell how much the clip
  // shows near its end.
  EXPECT_FLOAT_EQ(r.anim->state("move")->weight(), 1.0f);
  r.h.step(7);
  EXPECT_FALSE(r.anim->isPlaying("move"));
  EXPECT_FLOAT_EQ(r.leg->transform().localPosition().x, 0.0f);
}

TEST(Animation, SpeedScalesClipTimeAndTimeScaleFreezesIt) {
  Rig r;
  // The leg covers 10 units in 10 seconds, so its x equals the clip time.
  r.anim->addClip(slide("a", "leg", Vec3{0.0f}, Vec3{10.0f}, 10.0f, WrapMode::Loop));
  r.anim->play("a");
  r.anim->setSpeed("a", 0.5f);
  r.h.step(60);
  EXPECT_NEAR(r.anim->time("a"), 0.5f, 1e-4f);
  eng::Time::setTimeScale(0.0f);
  r.h.step(60);
  EXPECT_NEAR(r.anim->time("a"), 0.5f, 1e-4f);
  eng::Time::setTimeScale(0.5f);
  // One second at half time scale and half speed adds 0.25, from 0.5 to 0.75.
  r.h.step(60);
  EXPECT_NEAR(r.anim->time("a"), 0.75f, 1e-4f);
  EXPECT_NEAR(r.leg->transform().localPosition().x, 0.75f, 1e-3f);
  // The time scale is global and would slow every later test if left as it was.
  eng::Time::setTimeScale(1.0f);
  // Jumping inside the clip, and rewinding.
  r.anim->setTime("a", 4.0f);
  r.h.step();
  // One frame at half speed adds 0.5 / 60 to the 4 that was set.
  EXPECT_NEAR(r.leg->transform().localPosition().x, 4.0f + 0.5f / 60.0f, 1e-3f);
  r.anim->rewind("a");
  // Read without a step, so rewinding takes effect at once.
  EXPECT_FLOAT_EQ(r.anim->time("a"), 0.0f);
}

// The run cycle is half as long as the walk. On a synchronised layer both must still be at the
// same fraction of their cycle, even though the run joins late.
TEST(Animation, SynchronisedLayerRunsItsClipsInStep) {
  Rig r;
  r.anim->addClip(slide("walk", "leg", Vec3{0.0f}, Vec3{1.0f}, 1.0f, WrapMode::Loop));
  r.anim->addClip(slide("run", "leg", Vec3{0.0f}, Vec3{1.0f}, 0.5f, WrapMode::Loop));
  r.anim->setLayerSynchronized(0);
  r.anim->play("walk");
  r.h.step(15);  // a quarter of the walk cycle
  r.anim->blend("run", 1.0f, 0.3f);
  r.h.step(12);
  const auto* walk = r.anim->state("walk");
  const auto* run = r.anim->state("run");
  ASSERT_TRUE(walk->enabled() && run->enabled());
  EXPECT_NEAR(walk->normalizedTime(), run->normalizedTime(), 1e-4f);
  // Equal phases alone could mean that both stand still, so the walk must also have moved on from
  // the quarter where the blend began.
  EXPECT_GT(walk->normalizedTime(), 0.25f);
  // Without synchronising, the same blend lets the two drift apart.
  Rig free;
  free.anim->addClip(slide("walk", "leg", Vec3{0.0f}, Vec3{1.0f}, 1.0f, WrapMode::Loop));
  free.anim->addClip(slide("run", "leg", Vec3{0.0f}, Vec3{1.0f}, 0.5f, WrapMode::Loop));
  free.anim->play("walk");
  free.h.step(15);
  free.anim->blend("run", 1.0f, 0.3f);
  free.h.step(12);
  EXPECT_GT(std::abs(free.anim->state("walk")->normalizedTime() - free.anim->state("run")->normalizedTime()), 0.05f);
}

TEST(Animation, AlignCyclePutsAClipAtAnotherOnesPhase) {
  Rig r;
  r.anim->addClip(slide("run", "leg", Vec3{0.0f}, Vec3{1.0f}, 0.6f, WrapMode::Loop));
  r.anim->addClip(slide("lean", "arm", Vec3{0.0f}, Vec3{1.0f}, 1.2f, WrapMode::Loop));
  r.anim->play("run");
  // 0.75 s divided by the length of 0.6 s gives 1.25, so the phase is 0.25.
  r.h.step(45);  // 0.75 s: 1.25 cycles
  r.anim->setLayer("lean", 1);
  r.anim->setWeight("lean", 1.0f);
  // It is the phase that is copied, not the seconds: a quarter of the 1.2 s lean is 0.3 s, while
  // the run is 0.15 s into its cycle.
  r.anim->alignCycle("lean", "run");
  EXPECT_NEAR(r.anim->state("lean")->normalizedTime(), 0.25f, 1e-3f);
}

TEST(Animation, SampleWritesThePoseAtATimeWithoutPlaying) {
  Rig r;
  r.anim->addClip(slide("kneel", "leg", Vec3{0.0f, 1.0f, 0.0f}, Vec3{0.0f, 3.0f, 0.0f}, 1.0f));
  // The pose is written during the call itself; no frame runs anywhere in this test.
  r.anim->sample("kneel", 0.0f);
  EXPECT_FLOAT_EQ(r.leg->transform().localPosition().y, 1.0f);
  r.anim->sample("kneel", 0.5f);
  EXPECT_FLOAT_EQ(r.leg->transform().localPosition().y, 2.0f);
  EXPECT_FALSE(r.anim->isPlaying());
}

TEST(Animation, NodeTrackOfTheObjectItselfMovesItAndItsChildren) {
  Rig r;
  eng::Object* mover = r.h.scene().createObject("mover");
  eng::Object* rider = r.h.scene().createObject("rider", mover);
  auto* a = mover->addComponent<Animation>();
  // An empty node name means the object that carries the animation.
  a->addClip(slide("move", "", Vec3{0.0f}, Vec3{0.0f, 0.0f, 3.0f}, 1.0f));
  a->play("move");
  // A clip with only a position curve leaves the node's rotation to others.
  const eng::Quat turned = eng::fromEuler(0.0f, 90.0f, 0.0f);
  mover->transform().setLocalRotation(turned);
  r.h.step(30);
  // The rider sits at the mover's origin, so the quarter turn does not shift it and its world z is
  // the mover's: half of 3.
  EXPECT_NEAR(rider->transform().position().z, 1.5f, 1e-3f);
  // The absolute value is needed because a quaternion and its negative stand for the same
  // rotation.
  EXPECT_NEAR(std::abs(glm::dot(mover->transform().localRotation(), turned)), 1.0f, 1e-5f);
  r.h.step(40);
  EXPECT_FALSE(a->isPlaying("move"));
  // The last frame a clip plays poses its end, and a stopped clip leaves the node there.
  EXPECT_NEAR(rider->transform().position().z, 3.0f, 1e-5f);
}

TEST(Animation, EventsFireOncePerPassIncludingOnesAtTheStart) {
  Rig r;
  auto clip = slide("kick", "leg", Vec3{0.0f}, Vec3{1.0f}, 1.0f, WrapMode::Loop);
  clip->addEvent(0.0f, "start");
  clip->addEvent(0.5f, "contact");
  r.anim->addClip(clip);
  std::vector<std::string> fired;
  r.anim->setEventListener([&](const eng::AnimationState&, const eng::ClipEvent& e) { fired.push_back(e.name); });
  r.anim->play("kick");
  // 0.75 s passes both events once, the one at time 0 included.
  r.h.step(45);
  EXPECT_EQ(fired, (std::vector<std::string>{"start", "contact"}));
  // 95 frames are 1.58 s: the wrap at 1.0 fires the start again and 1.5 the contact.
  r.h.step(50);  // wraps: the start of the next cycle, then its contact
  EXPECT_EQ(fired, (std::vector<std::string>{"start", "contact", "start", "contact"}));
  // A jump past an event does not fire it.
  r.anim->setTime("kick", 0.9f);
  fired.clear();
  // Three frames reach 0.95, short of the wrap, so the start event is not due either.
  r.h.step(3);
  EXPECT_TRUE(fired.empty());
}

TEST(Animation, CulledAnimationKeepsTimeButDoesNotPose) {
  Rig r;
  r.anim->addClip(slide("a", "leg", Vec3{0.0f}, Vec3{1.0f}, 1.0f, WrapMode::Once));
  r.anim->setCullingType(eng::CullingType::BasedOnRenderers);
  r.anim->setVisible(false);
  r.anim->play("a");
  r.h.step(30);
  // The time goes on as usual while the leg, checked next, has not moved from its rest position.
  EXPECT_NEAR(r.anim->time("a"), 0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(r.leg->transform().localPosition().x, 0.0f);
  r.h.step(40);
  EXPECT_FALSE(r.anim->isPlaying("a"));  // game timing does not wait for the camera
  // Culling is switched off before sampling, so that the pose is written and the clip is seen to
  // work when it may.
  r.anim->setCullingType(eng::CullingType::AlwaysAnimate);
  r.anim->sample("a", 1.0f);
  EXPECT_FLOAT_EQ(r.leg->transform().localPosition().x, 1.0f);
}

// The smallest component an animation can drive by name. The name is turned into an id, with -1
// for a name it does not have, and values are then read and written by id. Having just one
// property, it ignores the id.
class Fader : public eng::Component, public eng::AnimatedProperty {
 public:
  float alpha = 1.0f;
  int animatedPropertyId(std::string_view name) const override { return name == "alpha" ? 0 : -1; }
  float animatedValue(int) const override { return alpha; }
  void setAnimatedValue(int, float v) override { alpha = v; }
};

TEST(Animation, PropertyTracksDriveNamedScalars) {
  Rig r;
  auto* fader = r.hand->addComponent<Fader>();
  auto clip = std::make_shared<AnimationClip>("fade", 1.0f, WrapMode::ClampForever);
  // The node is given by its path below the animated object, and the second name selects the
  // property on that node's component.
  clip->property("arm/hand", "alpha").curve.add(0.0f, 1.0f).add(1.0f, 0.0f).interpolation = eng::Interpolation::Linear;
  r.anim->addClip(clip);
  r.anim->play("fade");
  r.h.step(30);
  EXPECT_NEAR(fader->alpha, 0.5f, 1e-3f);
  // 90 frames are 1.5 s, half a second past the end, so the 0 is the clamped last value.
  r.h.step(60);
  EXPECT_FLOAT_EQ(fader->alpha, 0.0f);
}

TEST(Animation, RotationsBlendAlongTheShortWay) {
  Rig r;
  r.anim->addClip(turn("left", "arm", -40.0f, 1.0f));
  r.anim->addClip(turn("right", "arm", 40.0f, 1.0f));
  r.anim->setWeight("left", 0.5f);
  r.anim->setWeight("right", 0.5f);
  r.h.step();
  // Equal shares of -40 and 40 degrees meet at 0, straight ahead. Blending the long way round
  // would point the arm backwards.
  EXPECT_NEAR(eng::angleBetween(r.arm->transform().forward(), eng::kForward), 0.0f, 1e-2f);
}

TEST(Animation, DestroyedAnimationLeavesTheSystem) {
  Rig r;
  auto* sys = r.h.engine().subsystem<eng::AnimationSystem>();
  ASSERT_NE(sys, nullptr);
  // The rig's own animation is the only one, so the count starts at exactly one.
  EXPECT_EQ(sys->count(), 1u);
  r.root->destroy();
  // The count is read after a full frame, which lets the destruction be carried out first.
  r.h.step();
  EXPECT_EQ(sys->count(), 0u);
}

}  // namespace
