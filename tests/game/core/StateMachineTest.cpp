/*
 * Drives a state machine through shared singleton states and compares the order in which their
 * hooks run. The logging states write into the call list of the owner handed to them, so tests
 * with separate owners do not mix their results. The cases cover switching, reverting, null
 * states, leaving without a successor, and how the global state and the current state share
 * updates and messages. A last test pins down the values of a default telegram.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "game/core/StateMachine.h"
#include "game/core/Telegram.h"
#include "game/host/GameController.h"

namespace game {
namespace {

struct Owner {
  std::vector<std::string> calls;
  // The machine is bound to this object at construction and passes it to the states, so each test
  // keeps its Owner in place as a local.
  StateMachine<Owner> machine{*this};
};

// Derived supplies kName and is also the type given to SingletonState, so A and B get separate
// instances while sharing these four logging hooks.
template <typename Derived>
struct Named : SingletonState<Derived, Owner> {
  void enter(Owner& o) override { o.calls.push_back(std::string(Derived::kName) + ":enter"); }
  void exit(Owner& o) override { o.calls.push_back(std::string(Derived::kName) + ":exit"); }
  void update(Owner& o, float) override { o.calls.push_back(std::string(Derived::kName) + ":update"); }
  void onMessage(Owner& o, const Telegram&) override { o.calls.push_back(std::string(Derived::kName) + ":message"); }
};
struct A : Named<A> {
  static constexpr const char* kName = "A";
};
struct B : Named<B> {
  static constexpr const char* kName = "B";
};
// Switches the owner to B from inside update and on any message.
struct Switcher : SingletonState<Switcher, Owner> {
  void update(Owner& o, float) override { o.machine.changeState(B::getInstance()); }
};
struct Global : SingletonState<Global, Owner> {
  void update(Owner& o, float) override {
    // The text depends on the current state at the moment of the call, which shows whether a
    // switch made in the same tick came first.
    o.calls.push_back(o.machine.isInState(B::getInstance()) ? "global:sees B" : "global:update");
  }
  void onMessage(Owner& o, const Telegram&) override {
    o.calls.push_back("global:message");
    // Without this check a message arriving while B is current would leave and enter B again,
    // since a change to the current state is carried out in full.
    if (!o.machine.isInState(B::getInstance())) o.machine.changeState(B::getInstance());
  }
};

TEST(StateMachine, SingletonStatesAreSharedObjects) {
  EXPECT_EQ(A::getInstance(), A::getInstance());
  // The two pointers have different types, so both are converted to the common base before they
  // are compared.
  EXPECT_NE(static_cast<State<Owner>*>(A::getInstance()), static_cast<State<Owner>*>(B::getInstance()));
}

TEST(StateMachine, ChangingToTheCurrentStateRunsExitThenEnter) {
  Owner o;
  o.machine.initState(A::getInstance());
  // Puts half a second on the state timer, so that the zero checked below proves the change
  // restarted it.
  o.machine.update(0.5f);
  o.calls.clear();
  o.machine.changeState(A::getInstance());
  EXPECT_EQ(o.calls, (std::vector<std::string>{"A:exit", "A:enter"}));
  EXPECT_TRUE(o.machine.isPreState(A::getInstance()));
  EXPECT_EQ(o.machine.timeInState(), 0.0f);
}

TEST(StateMachine, RevertingSwapsCurrentAndPreviousAndDoesNothingWithoutOne) {
  Owner o;
  o.machine.initState(A::getInstance());
  o.machine.revertToPreState();
  EXPECT_TRUE(o.machine.isInState(A::getInstance()));
  EXPECT_EQ(o.machine.preState(), nullptr);
  o.machine.changeState(B::getInstance());
  // Each revert makes the state just left the previous one, so repeated reverts alternate: B to A,
  // A to B, B to A.
  o.machine.revertToPreState();
  EXPECT_TRUE(o.machine.isInState(A::getInstance()));
  o.machine.revertToPreState();
  EXPECT_TRUE(o.machine.isInState(B::getInstance()));
  o.machine.revertToPreState();
  EXPECT_TRUE(o.machine.isInState(A::getInstance()));
}

TEST(StateMachine, InitStateGivesTheOldStateNoExitAndNullStatesAreIgnored) {
  eng::ScopedLogCapture log;
  Owner o;
  o.machine.changeState(A::getInstance());
  o.calls.clear();
  o.machine.initState(B::getInstance());
  EXPECT_EQ(o.calls, (std::vector<std::string>{"B:enter"}));
  EXPECT_EQ(o.machine.preState(), nullptr);

  o.machine.changeState(nullptr);
  o.machine.initState(nullptr);
  EXPECT_TRUE(o.machine.isInState(B::getInstance()));
  EXPECT_FALSE(log->contains("null state"));  // only with the debug log on
  GameController::isDebugLog = true;
  o.machine.changeState(nullptr);
  EXPECT_TRUE(log->contains("null state"));
  // The flag is static and would otherwise stay on for later tests in the same process.
  GameController::isDebugLog = false;
}

TEST(StateMachine, ExitStateWithoutACurrentStateClearsThePreviousOne) {
  Owner o;
  // Planted so that exitState has something to overwrite: with no current state, "none" becomes
  // the previous state and no hook runs.
  o.machine.setPreState(A::getInstance());
  o.machine.exitState();
  EXPECT_EQ(o.machine.preState(), nullptr);
  EXPECT_TRUE(o.calls.empty());
  o.machine.initState(B::getInstance());
  o.machine.exitState();
  EXPECT_EQ(o.machine.currentState(), nullptr);
  EXPECT_TRUE(o.machine.isPreState(B::getInstance()));
  EXPECT_EQ(o.calls.back(), "B:exit");
}

TEST(StateMachine, ChangeInsideUpdateIsSeenByTheGlobalStateAndTimeRestartsWithThisTick) {
  Owner o;
  o.machine.setGlobalState(Global::getInstance());
  o.machine.initState(Switcher::getInstance());
  o.machine.update(0.25f);
  // Switcher logs nothing itself, so the list starts with the change it made. The global update
  // runs after it and already sees B, while B gets no update in this tick. The time is 0.25 and
  // not 0 because the tick is added after the change has reset it.
  EXPECT_EQ(o.calls, (std::vector<std::string>{"B:enter", "global:sees B"}));
  EXPECT_FLOAT_EQ(o.machine.timeInState(), 0.25f);
  o.machine.update(0.25f);
  EXPECT_EQ(o.calls[2], "B:update");
  EXPECT_FLOAT_EQ(o.machine.timeInState(), 0.5f);
}

TEST(StateMachine, ATelegramThatSwitchesStateIsAlsoHandledByTheNewState) {
  Owner o;
  o.machine.setGlobalState(Global::getInstance());
  o.machine.initState(A::getInstance());
  o.calls.clear();
  o.machine.handleMessage(Telegram{});
  // The global state hears the telegram first and switches. The machine then delivers it to
  // whatever state is current, which is now B and no longer A.
  EXPECT_EQ(o.calls, (std::vector<std::string>{"global:message", "A:exit", "B:enter", "B:message"}));
}

TEST(Telegram, TheEmptyTelegramHasNoTypeAndNoTime) {
  const Telegram t;
  EXPECT_EQ(static_cast<int>(t.message), -1);
  EXPECT_EQ(t.dispatchTime, -1.0f);
  EXPECT_EQ(t.sender, nullptr);
  EXPECT_FALSE(t.extraInfo.has_value());
}

}  // namespace
}  // namespace game
