/*
 * Keeps delayed calls in an unsorted list and runs those that have come due. Scheduling stamps
 * each task with a due time from the last known reading of its clock; runDue() updates both
 * readings, then picks and runs one task at a time. Tasks leave or re-enter the list before their
 * function runs, so that function may freely change the list.
 */
#include "engine/base/Scheduler.h"

#include <algorithm>

namespace eng {

TaskId Scheduler::schedule(OwnerKey owner, double delay, TimeBase base, std::function<void()> fn) {
  return scheduleRepeating(owner, delay, 0.0, base, std::move(fn));
}

TaskId Scheduler::scheduleRepeating(OwnerKey owner, double delay, double period, TimeBase base,
                                    std::function<void()> fn) {
  const double now = base == TimeBase::Game ? gameNow_ : realNow_;
  const TaskId id = nextId_++;
  // A negative delay counts as zero, making the task due in the next pass.
  tasks_.push_back(Task{id, owner, base, now + std::max(0.0, delay), period, std::move(fn)});
  return id;
}

bool Scheduler::cancel(TaskId id) {
  auto it = std::find_if(tasks_.begin(), tasks_.end(), [id](const Task& t) { return t.id == id; });
  if (it == tasks_.end()) return false;
  tasks_.erase(it);
  return true;
}

void Scheduler::cancelOwner(OwnerKey owner) {
  // Key 0 is shared by all unowned calls, so it must not cancel them as a group.
  if (owner == 0) return;
  std::erase_if(tasks_, [owner](const Task& t) { return t.owner == owner; });
}

bool Scheduler::isPending(TaskId id) const {
  return std::any_of(tasks_.begin(), tasks_.end(), [id](const Task& t) { return t.id == id; });
}

bool Scheduler::hasPending(OwnerKey owner) const {
  return owner != 0 && std::any_of(tasks_.begin(), tasks_.end(), [owner](const Task& t) { return t.owner == owner; });
}

void Scheduler::runDue(double gameTime, double realTime) {
  setNow(gameTime, realTime);
  const TaskId firstNew = nextId_;
  for (;;) {
    // Pick the earliest due call that existed when the pass began.
    const Task* best = nullptr;
    // Searched afresh after every call, since a call can change tasks_ and leave old pointers
    // dangling.
    for (const Task& t : tasks_) {
      // Ids only grow, so anything numbered from firstNew on was added during this pass.
      if (t.id >= firstNew) continue;
      const double now = t.base == TimeBase::Game ? gameTime : realTime;
      // The small slack lets a due time that rounding put just above the clock still run.
      if (t.due > now + 1e-9) continue;
      if (!best || t.due < best->due || (t.due == best->due && t.id < best->id)) best = &t;
    }
    if (!best) return;
    const TaskId id = best->id;
    std::function<void()> fn = best->fn;  // the call may cancel or schedule others
    if (best->period > 0.0) {
      auto it = std::find_if(tasks_.begin(), tasks_.end(), [id](const Task& t) { return t.id == id; });
      // Re-arm before calling so the call can cancel itself; the next run waits for a new pass.
      Task again = *it;
      tasks_.erase(it);
      // Counts from the old due time, not from now, so lateness does not add up: period 1, due at
      // 5 and run at 5.3 is next due at 6.
      again.due += again.period;
      again.id = nextId_++;
      tasks_.push_back(std::move(again));
    } else {
      cancel(id);
    }
    if (fn) fn();
  }
}

}  // namespace eng
