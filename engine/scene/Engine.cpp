/*
 * Drives frames and decides when each component callback may run. Components enter a registry in
 * creation order, and flags on each one (created, started, enabledLive) make sure that callbacks
 * are paired and not repeated. Callbacks may create, disable or destroy things while a loop is
 * running, so destruction is normally queued, registry slots are nulled instead of erased, and the
 * registry is compacted only after the queue has been processed. Engines can nest: each remembers
 * the one that was current before it.
 */
#include "engine/scene/Engine.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"

namespace eng {

namespace {
Engine* g_current = nullptr;
// With steps of 0.02 s this limits one frame to 0.1 s of physics, so a long frame cannot cause an
// ever longer catch-up.
constexpr int kMaxFixedStepsPerFrame = 5;

// Pre-order walk over `root` and the descendants that follow its activation state.
template <typename Fn>
void walkActiveChain(Object& root, Fn&& fn) {
  // The root is visited without checking its own flag, so the walk also works for a root that has
  // just been switched off. An inactive child cuts off its whole branch, whose state does not
  // depend on the root. Since the child list is iterated live, `fn` must not change the hierarchy.
  fn(root);
  for (Transform* c : root.transform().children())
    if (c->object().activeSelf()) walkActiveChain(c->object(), fn);
}

void collectSubtree(Object& root, std::vector<Object*>& out) {
  out.push_back(&root);
  for (Transform* c : root.transform().children()) collectSubtree(c->object(), out);
}
}  // namespace

Engine::Engine(Backend& backend) : backend_(&backend), previous_(g_current) {
  g_current = this;
  Time::reset();
  Input::bind(&input_);
}

Engine::~Engine() {
  // Take everything down with its callbacks, while the subsystems still exist.
  g_current = this;
  // Unloading can queue further destructions, so the queue is drained next; the scheduler and
  // subsystems go last because onDisable and onDestroy may still use them.
  scenes_.unloadAll();
  processDestroyQueue();
  scheduler_.clear();
  subsystems_.clear();
  g_current = previous_;
  Input::bind(previous_ ? &previous_->input_ : nullptr);
}

Engine& Engine::current() { return *g_current; }
Engine* Engine::tryCurrent() { return g_current; }

// Appending here is what gives the registry its creation order. A component on an inactive object
// is only recorded; activate wakes it later.
void Engine::registerComponent(Component& c) {
  c.id_ = ++componentIds_;
  registry_.push_back(&c);
  if (!c.object_->activeInHierarchy()) return;
  if (isBuilding())
    pendingWake_.push_back(&c);
  else
    wake(c);
}

// Runs onCreate once, even for a disabled component, and then onEnable if it is due. Both flags
// are set before their callback so that a nested wake does not deliver it again.
void Engine::wake(Component& c) {
  if (c.destroying_ || !c.object_->activeInHierarchy()) return;
  if (!c.created_) {
    c.created_ = true;
    c.onCreate();
  }
  // The conditions are tested afresh because onCreate may have disabled, deactivated or destroyed
  // the component.
  if (c.enabled_ && !c.enabledLive_ && !c.destroying_ && c.object_->activeInHierarchy()) {
    c.enabledLive_ = true;
    c.onEnable();
  }
}

void Engine::endBuild() {
  if (--buildDepth_ > 0) return;
  // Wake in creation order; waking may create more components, which wake at once.
  std::vector<Component*> batch;
  // Swapping empties the shared list first, so a build scope opened by a callback can fill it
  // again without disturbing this loop.
  batch.swap(pendingWake_);
  for (Component* c : batch) {
    if (Ref<Component>(c)) wake(*c);
  }
}

// The outermost caller gets the kept list and deeper ones get their own local vector, so a nested
// walk cannot clear a list still being iterated. Each take needs a matching Release, or depth
// never returns to 0 and the kept list is not used again.
std::vector<Component*>& Engine::ChainScratch::take(std::vector<Component*>& nested) {
  std::vector<Component*>& list = depth++ == 0 ? reused : nested;
  list.clear();
  return list;
}

void Engine::activate(Object& root) {
  // A callback below may (de)activate more: only the outermost walk reuses the list.
  std::vector<Component*> nested;
  std::vector<Component*>& comps = chainScratch_.take(nested);
  const ChainScratch::Release release{chainScratch_};
  // Components are collected before any is woken, because a callback may change the hierarchy
  // being walked.
  walkActiveChain(root, [&](Object& o) {
    for (auto& c : o.components_) comps.push_back(c.get());
  });
  for (Component* c : comps) {
    if (isBuilding() && !c->created_)
      pendingWake_.push_back(c);
    else
      wake(*c);
  }
}

void Engine::deactivate(Object& root) {
  std::vector<Component*> nested;
  std::vector<Component*>& comps = chainScratch_.take(nested);
  const ChainScratch::Release release{chainScratch_};
  walkActiveChain(root, [&](Object& o) {
    for (auto& c : o.components_) comps.push_back(c.get());
  });
  for (Component* c : comps) {
    // Delayed calls are cancelled for disabled components too, since they belong to the component
    // whether or not it is enabled.
    scheduler_.cancelOwner(c->id_);
    if (c->enabledLive_) {
      c->enabledLive_ = false;
      c->onDisable();
    }
  }
}

void Engine::componentEnabledChanged(Component& c) {
  // Nothing is delivered on an inactive object; activate reads the flag when the object comes
  // back.
  if (!c.object_->activeInHierarchy() || c.destroying_) return;
  if (c.enabled_) {
    if (isBuilding() && !c.created_)
      pendingWake_.push_back(&c);
    else
      wake(c);
  } else if (c.enabledLive_) {
    c.enabledLive_ = false;
    c.onDisable();
  }
}

void Engine::requestDestroy(Object& o) {
  if (o.destroying_) return;
  // Marking the object at once drops repeated requests and makes destroyNow's later work the only
  // teardown.
  o.destroying_ = true;
  destroyObjects_.push_back(Ref<Object>(&o));
}

void Engine::requestDestroy(Component& c) {
  if (c.destroying_) return;
  // The component is not marked yet, so it may be queued twice; processDestroyQueue skips the
  // second entry.
  destroyComponents_.push_back(Ref<Component>(&c));
}

void Engine::destroyComponentNow(Component& c) {
  if (c.enabledLive_) {
    c.enabledLive_ = false;
    c.onDisable();
  }
  if (c.created_) c.onDestroy();
  scheduler_.cancelOwner(c.id_);
  c.destroying_ = true;
  for (auto& slot : registry_)
    if (slot == &c) slot = nullptr;
  registryDirty_ = true;
  c.object_->removeDestroyedComponents();
}

// Tears down a subtree in three passes: disable everything, run onDestroy everywhere, then delete.
// Thus every onDestroy in the subtree runs before this function deletes any of its objects.
void Engine::destroyNow(Object& root) {
  std::vector<Object*> subtree;
  collectSubtree(root, subtree);
  // A callback may destroy part of the subtree itself, so each pass checks these handles before
  // touching the raw pointers.
  std::vector<Ref<Object>> refs(subtree.begin(), subtree.end());
  root.destroying_ = true;
  for (Object* o : subtree) o->destroying_ = true;
  // Disable first, then destroy, as a whole subtree.
  for (std::size_t i = 0; i < subtree.size(); ++i) {
    if (!refs[i]) continue;
    // The size is read again on each turn because a callback may add components.
    for (std::size_t k = 0; k < subtree[i]->components_.size(); ++k) {
      Component* c = subtree[i]->components_[k].get();
      scheduler_.cancelOwner(c->id_);
      if (c->enabledLive_) {
        c->enabledLive_ = false;
        c->onDisable();
      }
    }
  }
  for (std::size_t i = 0; i < subtree.size(); ++i) {
    if (!refs[i]) continue;
    for (std::size_t k = 0; k < subtree[i]->components_.size(); ++k) {
      Component* c = subtree[i]->components_[k].get();
      c->destroying_ = true;
      if (c->created_) {
        // Cleared before the call so that a nested teardown does not run onDestroy twice.
        c->created_ = false;
        c->onDestroy();
      }
      // Cancelled again to drop calls scheduled by onDisable or onDestroy.
      scheduler_.cancelOwner(c->id_);
    }
  }
  // Unregister and delete children before parents.
  for (std::size_t i = subtree.size(); i-- > 0;) {
    Object* o = refs[i].get();
    if (!o) continue;
    for (auto& c : o->components_)
      for (auto& slot : registry_)
        if (slot == c.get()) slot = nullptr;
    registryDirty_ = true;
    std::unique_ptr<Object> owned = o->scene_->release(o);
    owned.reset();
  }
}

void Engine::processDestroyQueue() {
  // Callbacks can queue more work, so this repeats until both queues are empty; swapping each
  // queue out keeps new requests from altering the list being iterated.
  while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
    std::vector<Ref<Component>> comps;
    comps.swap(destroyComponents_);
    for (auto& r : comps)
      if (Component* c = r.get(); c && !c->destroying_) destroyComponentNow(*c);
    std::vector<Ref<Object>> objs;
    objs.swap(destroyObjects_);
    for (auto& r : objs)
      if (Object* o = r.get()) destroyNow(*o);
  }
}

void Engine::compactRegistry() {
  if (!registryDirty_) return;
  std::erase(registry_, nullptr);
  registryDirty_ = false;
}

void Engine::runPendingStarts() {
  // Components registered during the loop wait for the next call, because n is fixed here. The
  // second bound covers a registry that shrinks meanwhile.
  const std::size_t n = registry_.size();
  for (std::size_t i = 0; i < n && i < registry_.size(); ++i) {
    Component* c = registry_[i];
    if (c && !c->started_ && c->enabledLive_ && !c->destroying_) {
      c->started_ = true;
      c->onStart();
    }
  }
}

template <typename Fn>
void Engine::forEachRunnable(Fn&& fn) {
  const std::size_t n = registry_.size();
  for (std::size_t i = 0; i < n && i < registry_.size(); ++i) {
    Component* c = registry_[i];
    if (c && c->started_ && c->enabledLive_ && !c->destroying_) fn(*c);
  }
}

void Engine::dispatchFocus(bool value, bool isPause) {
  const std::size_t n = registry_.size();
  for (std::size_t i = 0; i < n && i < registry_.size(); ++i) {
    Component* c = registry_[i];
    // Focus and pause also reach components that are disabled or not yet started, unlike the
    // update callbacks.
    if (!c || c->destroying_ || !c->created_ || !c->object_->activeInHierarchy()) continue;
    if (isPause)
      c->onAppPause(value);
    else
      c->onAppFocus(value);
  }
}

void Engine::notifyLayerChanged(Object& o, int previous) {
  for (std::size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->layerChanged(o, previous);
}

void Engine::notifySceneLoaded(int index) {
  for (std::size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->sceneLoaded(index);
}

void Engine::frame() {
  Engine* outer = g_current;
  g_current = this;
  Input::bind(&input_);

  phase_ = Phase::Input;
  Time::beginFrame(backend_->frameSeconds());
  scheduler_.setNow(Time::timeAsDouble(), Time::realtimeAsDouble());
  // The list must be emptied here because the backend and the provider both append to it.
  events_.clear();
  // Quitting only sets a flag, so the current frame still runs to its end.
  if (!backend_->pollEvents(events_)) quitRequested_ = true;
  if (provider_) provider_->provide(Time::frameCount(), Time::realtimeAsDouble(), events_);
  input_.beginFrame();
  backend_->describeDevice(input_);
  for (const InputEvent& e : events_) {
    input_.apply(e);
    if (e.type == InputEvent::Type::Focus) dispatchFocus(e.value != 0.0f, false);
    if (e.type == InputEvent::Type::Pause) dispatchFocus(e.value != 0.0f, true);
    if (e.type == InputEvent::Type::Quit) quitRequested_ = true;
  }
  input_.finishFrame();

  phase_ = Phase::Physics;
  runPendingStarts();
  const int steps = Time::takeFixedSteps(kMaxFixedStepsPerFrame);
  for (int s = 0; s < steps; ++s) {
    Time::setInFixedStep(true);
    Time::advanceFixedTime();
    forEachRunnable([](Component& c) { c.onPhysicsStep(Time::kFixedStep); });
    for (std::size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->physicsStep(Time::kFixedStep);
    Time::setInFixedStep(false);
  }

  phase_ = Phase::Update;
  // Starts run a second time so that components woken during the physics steps get onStart before
  // their first update; those woken during the updates wait until the next frame.
  runPendingStarts();
  const float dt = Time::deltaTime();
  forEachRunnable([dt](Component& c) { c.onUpdate(dt); });

  phase_ = Phase::Scheduler;
  scheduler_.runDue(Time::timeAsDouble(), Time::realtimeAsDouble());

  phase_ = Phase::Animation;
  for (std::size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->animate(dt);

  phase_ = Phase::LateUpdate;
  forEachRunnable([dt](Component& c) { c.onLateUpdate(dt); });

  phase_ = Phase::Visibility;
  for (std::size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->visibility();

  phase_ = Phase::Render;
  for (std::size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->render();
  backend_->present();
  const float unscaled = Time::unscaledDeltaTime();
  for (std::size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->audio(unscaled);

  phase_ = Phase::EndOfFrame;
  processDestroyQueue();
  // Applying a load may queue destructions, which must finish before the registry is compacted.
  if (scenes_.applyPendingLoad()) processDestroyQueue();
  compactRegistry();
  ++framesRun_;
  phase_ = Phase::Idle;
  g_current = outer ? outer : this;
}

bool Engine::loadSceneNow(int index) {
  Engine* outer = g_current;
  g_current = this;
  scenes_.loadScene(index);
  // Applies the request straight away, then does the same cleanup as the end of a frame.
  const bool loaded = scenes_.applyPendingLoad();
  processDestroyQueue();
  compactRegistry();
  g_current = outer ? outer : this;
  return loaded;
}

void Engine::run(std::uint64_t frames) {
  for (std::uint64_t i = 0; i < frames && !quitRequested_; ++i) frame();
}

bool Engine::runUntil(const std::function<bool()>& done, std::uint64_t maxFrames) {
  for (std::uint64_t i = 0; i < maxFrames && !quitRequested_; ++i) {
    frame();
    // Tested only after a frame, so a maxFrames of 0 gives false, while a frame that both quits
    // and meets the condition gives true.
    if (done()) return true;
  }
  return false;
}

Object* createObject(std::string name, Object* parent) {
  return Engine::current().scenes().createObject(std::move(name), parent);
}

Object* instantiate(std::string_view prefab, Object* parent) {
  return Engine::current().resources().instantiate(prefab, parent);
}

}  // namespace eng
