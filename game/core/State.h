#pragma once
// The state interface of every state machine in the game, and the singleton convention:
// each concrete state class has exactly one object, shared by every owner in that state.
namespace game {

struct Telegram;

template <typename T>
class State {
 public:
  virtual ~State() = default;
  virtual void enter(T& /*owner*/) {}
  virtual void exit(T& /*owner*/) {}
  virtual void update(T& /*owner*/, float /*deltaTime*/) {}
  virtual void onMessage(T& /*owner*/, const Telegram& /*telegram*/) {}
};

// Base of concrete states: `Derived::getInstance()` makes the one object on first use and
// returns it ever after. The object is a function-local static, so nothing can replace it
// and it lives until the process ends.
template <typename Derived, typename T>
class SingletonState : public State<T> {
 public:
  static Derived* getInstance() {
    static Derived instance;
    return &instance;
  }
};

}  // namespace game
