#pragma once
// The frame loop and the owner of the engine's services. One engine is current at a time;
// game code reaches it through Engine::current() (or the static Time / Input / Random).
//
// One frame, in this order:
//   1. backend and provider events become this frame's input; focus and pause callbacks
//   2. fixed steps of 0.02 s fed by the scaled frame time (at most 5 a frame): physics-step
//      callbacks, then every subsystem's physicsStep (the physics world and its events)
//   3. update callbacks, in creation order
//   4. due delayed calls
//   5. subsystems animate
//   6. late-update callbacks
//   7. subsystems visibility
//   8. subsystems render and audio, then deferred destructions and scene loads
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Scheduler.h"
#include "engine/input/InputState.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Subsystem.h"

namespace eng {

// What a platform supplies: the length of each frame, its events, and a place to show it.
class Backend {
 public:
  virtual ~Backend() = default;
  // Seconds since the previous frame (fixed in headless runs).
  virtual double frameSeconds() = 0;
  // Appends the platform's events; returns false when the user asked to quit.
  virtual bool pollEvents(std::vector<InputEvent>& out) = 0;
  // What the device offers this frame (a touch screen, a tilt sensor), where it can tell.
  virtual void describeDevice(InputState&) {}
  virtual void present() {}
};

class Engine {
 public:
  explicit Engine(Backend& backend);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& current();
  static Engine* tryCurrent();

  SceneManager& scenes() { return scenes_; }
  Resources& resources() { return resources_; }
  Scheduler& scheduler() { return scheduler_; }
  InputState& input() { return input_; }
  Backend& backend() { return *backend_; }

  // Extra input (scripted, replay, autopilot); not owned.
  void setInputProvider(InputProvider* provider) { provider_ = provider; }

  template <typename T>
  T& addSubsystem(std::unique_ptr<T> subsystem) {
    T& ref = *subsystem;
    subsystems_.push_back(std::move(subsystem));
    return ref;
  }
  template <typename T>
  T* subsystem() const {
    for (const auto& s : subsystems_)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Subsystem>>& subsystems() const { return subsystems_; }

  // Runs one frame.
  void frame();
  void run(std::uint64_t frames);
  // Runs until `done` holds after a frame or `maxFrames` have run; true when `done` held.
  bool runUntil(const std::function<bool()>& done, std::uint64_t maxFrames);
  // Loads a scene at once (start-up, tests); in play use scenes().loadScene.
  bool loadSceneNow(int index);
  void quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  std::uint64_t framesRun() const { return framesRun_; }
  // Which step of the frame is running (for diagnostics and tests).
  enum class Phase { Idle, Input, Physics, Update, Scheduler, Animation, LateUpdate, Visibility, Render, EndOfFrame };
  Phase phase() const { return phase_; }

  // --- used by the scene classes ---
  std::uint64_t nextObjectId() { return ++objectIds_; }
  void registerComponent(Component& c);
  void activate(Object& root);    // subtree became active in the hierarchy
  void deactivate(Object& root);  // subtree became inactive in the hierarchy
  void componentEnabledChanged(Component& c);
  void requestDestroy(Object& o);
  void requestDestroy(Component& c);
  // Destroys at once, with callbacks (scene unloads, engine shutdown).
  void destroyNow(Object& o);
  bool isBuilding() const { return buildDepth_ > 0; }
  void beginBuild() { ++buildDepth_; }
  void endBuild();
  void notifyLayerChanged(Object& o, int previous);
  void notifySceneLoaded(int index);

 private:
  void wake(Component& c);
  void runPendingStarts();
  template <typename Fn>
  void forEachRunnable(Fn&& fn);
  void dispatchFocus(bool focused, bool isPause);
  void destroyComponentNow(Component& c);
  void processDestroyQueue();
  void compactRegistry();

  Backend* backend_;
  Engine* previous_;
  SceneManager scenes_;
  Resources resources_;
  Scheduler scheduler_;
  InputState input_;
  InputProvider* provider_ = nullptr;
  std::vector<std::unique_ptr<Subsystem>> subsystems_;
  std::vector<Component*> registry_;  // creation order; null where destroyed
  std::vector<Component*> pendingWake_;
  std::vector<Ref<Object>> destroyObjects_;
  std::vector<Ref<Component>> destroyComponents_;
  std::vector<InputEvent> events_;
  // The components of a subtree being (de)activated; kept between walks so showing and
  // hiding objects allocates nothing once warm.
  struct ChainScratch {
    std::vector<Component*> reused;
    int depth = 0;
    std::vector<Component*>& take(std::vector<Component*>& nested);
    struct Release {
      ChainScratch& scratch;
      ~Release() { --scratch.depth; }
    };
  };
  ChainScratch chainScratch_;
  std::uint64_t objectIds_ = 0;
  std::uint64_t componentIds_ = 0;
  std::uint64_t framesRun_ = 0;
  int buildDepth_ = 0;
  bool quitRequested_ = false;
  bool registryDirty_ = false;
  Phase phase_ = Phase::Idle;
};

// While alive, new components wait to wake (onCreate / onEnable) until the outermost scope
// ends, so a builder can set every field before the component sees the scene.
class BuildScope {
 public:
  explicit BuildScope(Engine& e) : engine_(e) { engine_.beginBuild(); }
  BuildScope() : BuildScope(Engine::current()) {}
  ~BuildScope() { engine_.endBuild(); }
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;

 private:
  Engine& engine_;
};

// Shorthands for the current engine.
Object* createObject(std::string name, Object* parent = nullptr);
Object* instantiate(std::string_view prefab, Object* parent = nullptr);

}  // namespace eng
