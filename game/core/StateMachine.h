#pragma once
// A finite state machine over an owner: a current state, the previous one, and a global
// state that runs beside the current one for the owner's whole life.
#include "engine/base/Log.h"
#include "game/core/State.h"

namespace game {

// Told of every change of a machine's current state (checks and logs that watch a machine
// without being part of it). `from` is null on a first entry, `to` when the machine is left.
template <typename T>
class StateTransitionObserver {
 public:
  virtual ~StateTransitionObserver() = default;
  virtual void onTransition(const State<T>* from, const State<T>* to) = 0;
};

template <typename T>
class StateMachine {
 public:
  explicit StateMachine(T& owner) : owner_(&owner) {}

  T& owner() const { return *owner_; }
  State<T>* currentState() const { return currentState_; }
  State<T>* preState() const { return preState_; }
  State<T>* globalState() const { return globalState_; }
  float timeInState() const { return timeInState_; }

  // Plain assignments: no enter or exit runs.
  void setCurrentState(State<T>* s) { currentState_ = s; }
  void setGlobalState(State<T>* s) { globalState_ = s; }
  void setPreState(State<T>* s) { preState_ = s; }
  // One observer at a time (not owned; clear it before it goes).
  void setObserver(StateTransitionObserver<T>* o) { observer_ = o; }
  StateTransitionObserver<T>* observer() const { return observer_; }

  // First entry: the state that was current before gets no exit.
  void initState(State<T>* s) {
    if (!s) {
      logNullState();
      return;
    }
    currentState_ = s;
    if (observer_) observer_->onTransition(nullptr, s);
    s->enter(*owner_);
    preState_ = nullptr;
    timeInState_ = 0.0f;
  }

  // Changing to the state that is already current runs its exit and enter again.
  void changeState(State<T>* s) {
    if (!s) {
      logNullState();
      return;
    }
    preState_ = currentState_;
    if (preState_) preState_->exit(*owner_);
    currentState_ = s;
    if (observer_) observer_->onTransition(preState_, s);
    s->enter(*owner_);
    timeInState_ = 0.0f;
  }

  // Leaves the current state cleanly (its exit runs) and keeps no current state.
  void exitState() {
    preState_ = currentState_;
    if (preState_) preState_->exit(*owner_);
    currentState_ = nullptr;
    if (observer_) observer_->onTransition(preState_, nullptr);
  }

  void revertToPreState() { changeState(preState_); }

  bool isInState(const State<T>* s) const { return currentState_ == s; }
  bool isPreState(const State<T>* s) const { return preState_ == s; }

  // The current state first, then the global one (read afresh, so a change made by the
  // current state is already seen); the time in state grows after both.
  void update(float deltaTime) {
    if (currentState_) currentState_->update(*owner_, deltaTime);
    if (globalState_) globalState_->update(*owner_, deltaTime);
    timeInState_ += deltaTime;
  }

  // The global state sees a telegram first; a current state it switches to sees it too.
  void handleMessage(const Telegram& telegram) {
    if (globalState_) globalState_->onMessage(*owner_, telegram);
    if (currentState_) currentState_->onMessage(*owner_, telegram);
  }

 private:
  static void logNullState() { eng::Log::debug("null state"); }

  T* owner_;
  State<T>* currentState_ = nullptr;
  State<T>* preState_ = nullptr;
  State<T>* globalState_ = nullptr;
  StateTransitionObserver<T>* observer_ = nullptr;
  float timeInState_ = 0.0f;
};

}  // namespace game
