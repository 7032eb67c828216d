#pragma once
// The render state's part of the frame loop: once per frame, after the late updates, every
// enabled renderer's bounds are tested against every enabled camera's view volume, and
// the components of its object hear when it becomes visible or invisible. Runs headless
// too, because the game asks whether a player is on screen.
#include "engine/scene/Subsystem.h"

namespace eng {

class Engine;

class RenderSystem : public Subsystem {
 public:
  void visibility() override;

  // Adds the render system to the current engine unless it has one (the first camera or
  // renderer does this, so no set-up code can forget it).
  static RenderSystem* ensureInstalled();
  static RenderSystem* ensureInstalled(Engine& engine);
};

}  // namespace eng
