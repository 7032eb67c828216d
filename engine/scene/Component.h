#pragma once
// Base class of everything that gives an object behaviour. Every callback is empty by
// default; the frame loop calls them in the order of one frame (see Engine.h).
#include <cstdint>
#include <functional>

#include "engine/base/Scheduler.h"
#include "engine/scene/Collision.h"
#include "engine/scene/Handle.h"

namespace eng {

class Object;
class Transform;
class Collider;

class Component {
 public:
  Component() = default;
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Object& object() const { return *object_; }
  Transform& transform() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;
  // Destroys this component at the end of the frame.
  void destroy();

  std::uint64_t creationId() const { return id_; }
  HandleId handleId() const { return handle_; }

  // Delayed calls owned by this component: cancelled when its object is deactivated or
  // the component is destroyed.
  TaskId invoke(double delay, std::function<void()> fn, TimeBase base = TimeBase::Game);
  TaskId invokeRepeating(double delay, double period, std::function<void()> fn, TimeBase base = TimeBase::Game);
  bool cancelInvoke(TaskId id);
  void cancelInvokes();
  bool isInvoking() const;

  // --- callbacks ---
  virtual void onCreate() {}  // first activation in the scene
  virtual void onStart() {}   // before the first update
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void onUpdate(float /*deltaTime*/) {}
  virtual void onLateUpdate(float /*deltaTime*/) {}
  virtual void onPhysicsStep(float /*fixedDeltaTime*/) {}
  virtual void onDestroy() {}
  virtual void onCollisionEnter(const Collision&) {}
  virtual void onCollisionStay(const Collision&) {}
  virtual void onCollisionExit(const Collision&) {}
  virtual void onTriggerEnter(Collider& /*other*/) {}
  virtual void onTriggerStay(Collider& /*other*/) {}
  virtual void onTriggerExit(Collider& /*other*/) {}
  virtual void onBecameVisible() {}
  virtual void onBecameInvisible() {}
  virtual void onAppFocus(bool /*focused*/) {}
  virtual void onAppPause(bool /*paused*/) {}

 private:
  friend class Object;
  friend class Engine;

  Object* object_ = nullptr;
  std::uint64_t id_ = 0;
  HandleId handle_{};
  bool enabled_ = true;
  bool created_ = false;     // onCreate has run
  bool started_ = false;     // onStart has run
  bool enabledLive_ = false; // onEnable delivered and not yet matched by onDisable
  bool destroying_ = false;
};

}  // namespace eng
