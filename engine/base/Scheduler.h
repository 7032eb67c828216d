#pragma once
// Delayed calls on game time (scaled: pause freezes them) or real time. Each call may have
// an owner key; the scene cancels every call of an owner when it is deactivated or destroyed.
#include <cstdint>
#include <functional>
#include <vector>

namespace eng {

enum class TimeBase { Game, Real };
using TaskId = std::uint64_t;
using OwnerKey = std::uint64_t;  // 0: no owner

class Scheduler {
 public:
  // Calls `fn` once `delay` seconds of the chosen clock have passed (at the earliest in the
  // scheduler pass of the frame in which the time is reached).
  TaskId schedule(OwnerKey owner, double delay, TimeBase base, std::function<void()> fn);
  // Calls `fn` after `delay`, then every `period` seconds until cancelled.
  TaskId scheduleRepeating(OwnerKey owner, double delay, double period, TimeBase base, std::function<void()> fn);
  bool cancel(TaskId id);
  void cancelOwner(OwnerKey owner);
  bool isPending(TaskId id) const;
  bool hasPending(OwnerKey owner) const;
  std::size_t pendingCount() const { return tasks_.size(); }
  void clear() { tasks_.clear(); }

  // Runs every call that is due at the given clock readings, earliest first (ties in
  // scheduling order). Calls scheduled while running wait for the next pass.
  void runDue(double gameTime, double realTime);

  // Clock readings used for new calls; the frame loop keeps them current.
  void setNow(double gameTime, double realTime) {
    gameNow_ = gameTime;
    realNow_ = realTime;
  }

 private:
  struct Task {
    TaskId id;
    OwnerKey owner;
    TimeBase base;
    double due;
    double period;  // <= 0: once
    std::function<void()> fn;
  };
  std::vector<Task> tasks_;
  TaskId nextId_ = 1;
  double gameNow_ = 0.0;
  double realNow_ = 0.0;
};

}  // namespace eng
