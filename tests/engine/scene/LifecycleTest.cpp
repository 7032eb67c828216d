/*
 * Runs objects and components through a headless engine and compares the exact order in which
 * their callbacks reach a shared log. Each test builds a small hierarchy, clears the entries made
 * while setting it up, then changes one thing and reads the log or the frame counters. Some
 * effects are checked straight after the call; others, such as destruction and scene loads, need
 * the harness to step a frame first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backends/headless/Harness.h"
#include "engine/base/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace {

// Writes tagged callback names through a pointer to the test's log, so entries of several
// components land in one list and their relative order can be compared. Updates are counted
// instead of logged, which keeps stepped frames from adding entries to that list.
struct Probe : eng::Component {
  std::vector<std::string>* log;
  std::string tag;
  int updates = 0;
  Probe(std::vector<std::string>* l, std::string t) : log(l), tag(std::move(t)) {}
  void onCreate() override { log->push_back(tag + ":create"); }
  void onEnable() override { log->push_back(tag + ":enable"); }
  void onDisable() override { log->push_back(tag + ":disable"); }
  void onDestroy() override { log->push_back(tag + ":destroy"); }
  void onUpdate(float) override { ++updates; }
};

TEST(Lifecycle, DeactivatingAParentDisablesTheWholeSubtreeButNotInactiveChildren) {
  std::vector<std::string> log;  // outlives the engine, whose shutdown still calls back
  eng::Harness h;
  eng::Object* parent = h.scene().createObject("parent");
  eng::Object* child = h.scene().createObject("child", parent);
  eng::Object* sleeper = h.scene().createObject("sleeper", parent);
  // Switched off before its component is added, so that component has not been created or enabled
  // when the parent is toggled later.
  sleeper->setActive(false);
  auto* p = parent->addComponent<Probe>(&log, "p");
  auto* c = child->addComponent<Probe>(&log, "c");
  sleeper->addComponent<Probe>(&log, "s");
  log.clear();

  parent->setActive(false);
  // The exact comparison also shows that the sleeper stays silent: it was never enabled, so it has
  // nothing to disable.
  EXPECT_EQ(log, (std::vector<std::string>{"p:disable", "c:disable"}));
  EXPECT_FALSE(child->activeInHierarchy());
  // The child keeps its own flag while the parent is off. That flag is what lets it wake again
  // with the parent, and what keeps the sleeper down.
  EXPECT_TRUE(child->activeSelf());
  h.step(3);
  EXPECT_EQ(p->updates, 0);
  EXPECT_EQ(c->updates, 0);

  log.clear();
  parent->setActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"p:enable", "c:enable"}));
  EXPECT_FALSE(sleeper->activeInHierarchy());

  // The sleeper's component first wakes when its own object becomes active.
  log.clear();
  sleeper->setActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"s:create", "s:enable"}));
  h.step();
  // The three steps taken while the parent was off added nothing, so one step after waking gives
  // exactly 1.
  EXPECT_EQ(c->updates, 1);
}

TEST(Lifecycle, ReParentingUnderAnInactiveParentDeactivates) {
  std::vector<std::string> log;  // outlives the engine, whose shutdown still calls back
  eng::Harness h;
  eng::Object* off = h.scene().createObject("off");
  off->setActive(false);
  eng::Object* o = h.scene().createObject("o");
  o->addComponent<Probe>(&log, "o");
  log.clear();
  // No active flag is touched here; the change of parent alone has to trigger the disable.
  o->transform().setParent(&off->transform());
  EXPECT_EQ(log, (std::vector<std::string>{"o:disable"}));
  o->transform().setParent(nullptr);
  // Looks at the last entry because the log still holds the disable from the first move.
  EXPECT_EQ(log.back(), "o:enable");
}

TEST(Lifecycle, DestructionWaitsForTheEndOfTheFrameThenRefsReadNull) {
  std::vector<std::string> log;  // outlives the engine, whose shutdown still calls back
  eng::Harness h;
  eng::Object* parent = h.scene().createObject("parent");
  eng::Object* child = h.scene().createObject("child", parent);
  auto* pc = parent->addComponent<Probe>(&log, "p");
  child->addComponent<Probe>(&log, "c");
  eng::Ref<eng::Object> parentRef(parent);
  eng::Ref<eng::Object> childRef(child);
  eng::Ref<Probe> probeRef(pc);
  // Made from the derived reference, so the base-typed one must go null together with it.
  eng::Ref<eng::Component> asBase(probeRef);
  log.clear();

  parent->destroy();
  // destroy() is just a request at this point: the object and its component stay reachable until
  // the frame is stepped.
  EXPECT_TRUE(parentRef);
  EXPECT_EQ(probeRef.get(), pc);
  h.step();
  // Two passes, parent before child in each: the whole subtree is disabled before the first
  // onDestroy runs.
  EXPECT_EQ(log, (std::vector<std::string>{"p:disable", "c:disable", "p:destroy", "c:destroy"}));
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(probeRef);
  EXPECT_FALSE(asBase);
  EXPECT_EQ(h.scene().objectCount(), 0u);

  // A new object may reuse the slot, never the handle.
  eng::Object* fresh = h.scene().createObject("fresh");
  EXPECT_FALSE(parentRef);
  EXPECT_TRUE(eng::Ref<eng::Object>(fresh));
}

TEST(Lifecycle, DelayedCallsAreCancelledWhenTheirOwnerIsDeactivatedOrDestroyed) {
  std::vector<std::string> log;  // outlives the engine, whose shutdown still calls back
  eng::Harness h;
  eng::Object* a = h.scene().createObject("a");
  auto* pa = a->addComponent<Probe>(&log, "a");
  eng::Object* b = h.scene().createObject("b");
  auto* pb = b->addComponent<Probe>(&log, "b");
  int fired = 0;
  pa->invoke(0.1, [&] { ++fired; });
  pb->invoke(0.1, [&] { ++fired; });
  // Adds 10 where the others add 1, so the total tells which calls ran.
  const eng::TaskId kept = pb->invoke(0.1, [&] { fired += 10; });
  (void)kept;
  a->setActive(false);
  EXPECT_FALSE(pa->isInvoking());
  a->setActive(true);  // re-activation does not bring the call back
  h.step(12);
  // 1 + 10 from the two calls on b. Had a's call survived its deactivation, the total would be 12.
  EXPECT_EQ(fired, 11);

  pb->invoke(0.1, [&] { fired += 100; });
  b->destroy();
  h.step(12);
  EXPECT_EQ(fired, 11);
}

TEST(Lifecycle, GameTimeCallsFreezeUnderPauseAndRealTimeCallsDoNot) {
  std::vector<std::string> log;  // outlives the engine, whose shutdown still calls back
  eng::Harness h;
  auto* p = h.scene().createObject("p")->addComponent<Probe>(&log, "p");
  bool game = false, real = false;
  p->invoke(0.5, [&] { game = true; });
  p->invoke(0.5, [&] { real = true; }, eng::TimeBase::Real);
  // The time scale is set through a static call, not on this harness, so it has to go back to 1
  // before game time can run again.
  eng::Time::setTimeScale(0.0f);
  h.step(60);
  EXPECT_FALSE(game);
  EXPECT_TRUE(real);
  eng::Time::setTimeScale(1.0f);
  // The 60 paused steps counted nothing towards the delay, so these 31 have to cover the whole
  // half second.
  h.step(31);
  EXPECT_TRUE(game);
}

TEST(Lifecycle, SceneLoadsAtTheEndOfTheFrameAndKeptObjectsSurvive) {
  std::vector<std::string> log;  // outlives the engine, whose shutdown still calls back
  eng::Harness h;
  h.engine().scenes().registerScene(0, "menu", [&](eng::Scene& s) {
    s.createObject("menuThing")->addComponent<Probe>(&log, "menu");
    eng::Object* keeper = s.createObject("keeper");
    keeper->addComponent<Probe>(&log, "keeper");
    // Called while the scene is being built, so the keeper is already marked when the next load
    // clears the menu away.
    h.engine().scenes().keepAcrossLoads(*keeper);
  });
  h.engine().scenes().registerScene(1, "match", [&](eng::Scene& s) { s.createObject("field"); });
  h.loadScene(0);
  EXPECT_EQ(h.engine().scenes().activeIndex(), 0);
  h.engine().scenes().loadScene(1);
  EXPECT_EQ(h.engine().scenes().activeIndex(), 0);  // still the menu during this frame
  // Cleared after the load request, so what follows is caused by the step alone.
  log.clear();
  h.step();
  EXPECT_EQ(h.engine().scenes().activeIndex(), 1);
  // The keeper is missing from this list: surviving a load neither disables nor re-enables it.
  EXPECT_EQ(log, (std::vector<std::string>{"menu:disable", "menu:destroy"}));
  EXPECT_NE(h.engine().scenes().find("keeper"), nullptr);
  EXPECT_NE(h.engine().scenes().find("field"), nullptr);
  EXPECT_EQ(h.engine().scenes().find("menuThing"), nullptr);
}

}  // namespace
