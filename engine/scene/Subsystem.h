#pragma once
// A module the frame loop calls at fixed points of every frame (physics, animation,
// visibility, rendering, sound). Register with Engine::addSubsystem; calls go out in
// registration order.
namespace eng {

class Object;

class Subsystem {
 public:
  virtual ~Subsystem() = default;
  // After the physics-step callbacks of one fixed step.
  virtual void physicsStep(float /*fixedDeltaTime*/) {}
  // After the update callbacks and the due delayed calls, with the scaled frame time.
  virtual void animate(float /*deltaTime*/) {}
  // After the late updates: renderer bounds against camera frustums.
  virtual void visibility() {}
  // Drawing; a headless run may record instead.
  virtual void render() {}
  // The sound mixer, with the unscaled frame time.
  virtual void audio(float /*unscaledDeltaTime*/) {}
  // An object changed its layer.
  virtual void layerChanged(Object& /*object*/, int /*previousLayer*/) {}
  // A scene was loaded (after its builder ran).
  virtual void sceneLoaded(int /*index*/) {}
};

}  // namespace eng
