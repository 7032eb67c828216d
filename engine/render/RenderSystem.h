#pragma once
// The render state's part of the frame loop: once per frame, after the late updates, every
// enabled renderer's bounds are tested against every enabled camera's view volume, and
// the components of its object hear when it becomes visible or invisible. Runs headless
// too, because the game asks whether a player is on screen.
#include <cstdint>
#include <vector>

#include "engine/render/Frustum.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Subsystem.h"

namespace eng {

class Component;
class Engine;
class Renderer;

class RenderSystem : public Subsystem {
 public:
  void visibility() override;

  // Adds the render system to the current engine unless it has one (the first camera or
  // renderer does this, so no set-up code can forget it).
  static RenderSystem* ensureInstalled();
  static RenderSystem* ensureInstalled(Engine& engine);

 private:
  struct View {
    Frustum frustum;
    std::uint32_t mask;
  };
  // Kept between frames so the pass does not allocate once warm.
  std::vector<View> views_;
  std::vector<Renderer*> renderers_;
  std::vector<Ref<Component>> alive_;
};

}  // namespace eng
