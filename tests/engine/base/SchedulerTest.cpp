/*
 * Checks when the scheduler runs its calls and how they are cancelled, by task or by owner. Time
 * is passed in: runDue() takes the game time and the real time, and a call is measured against the
 * clock it was scheduled on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Scheduler.h"

namespace {

TEST(Scheduler, RunsDueCallsEarliestFirstAndHonoursCancellation) {
  eng::Scheduler s;
  std::vector<std::string> ran;
  s.schedule(1, 0.5, eng::TimeBase::Game, [&] { ran.push_back("b"); });
  s.schedule(1, 0.2, eng::TimeBase::Game, [&] { ran.push_back("a"); });
  const eng::TaskId c = s.schedule(2, 0.3, eng::TimeBase::Game, [&] { ran.push_back("c"); });
  s.schedule(3, 0.1, eng::TimeBase::Real, [&] { ran.push_back("real"); });
  EXPECT_TRUE(s.cancel(c));
  s.runDue(0.1, 0.0);
  EXPECT_TRUE(ran.empty());
  s.runDue(1.0, 0.0);
  // "b" was scheduled first but is due at 0.5, after "a" at 0.2.
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
  s.runDue(1.0, 0.1);
  EXPECT_EQ(ran.back(), "real");
  EXPECT_EQ(s.pendingCount(), 0u);
}

TEST(Scheduler, CallsScheduledWhileRunningWaitForTheNextPass) {
  eng::Scheduler s;
  int count = 0;
  std::function<void()> again = [&] {
    ++count;
    // With a zero delay this is due at once; running it in the same pass would never end.
    s.schedule(0, 0.0, eng::TimeBase::Game, again);
  };
  s.schedule(0, 0.0, eng::TimeBase::Game, again);
  s.runDue(0.0, 0.0);
  EXPECT_EQ(count, 1);
  s.runDue(0.0, 0.0);
  EXPECT_EQ(count, 2);
}

TEST(Scheduler, RepeatingCallsFireEveryPeriodUntilTheirOwnerIsCancelled) {
  eng::Scheduler s;
  int count = 0;
  s.scheduleRepeating(7, 1.0, 1.0, eng::TimeBase::Game, [&] { ++count; });
  // Due at 1, 2 and 3, so three of the six passes fire it.
  for (double t = 0.5; t <= 3.01; t += 0.5) s.runDue(t, 0.0);
  EXPECT_EQ(count, 3);
  s.cancelOwner(7);
  s.runDue(10.0, 0.0);
  EXPECT_EQ(count, 3);
}

}  // namespace
