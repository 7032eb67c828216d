#include "engine/render/Renderer.h"

#include "engine/render/RenderRegistry.h"
#include "engine/scene/Object.h"

namespace eng {

void Renderer::setVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  object().forEachComponent([visible](Component& c) {
    if (visible)
      c.onBecameVisible();
    else
      c.onBecameInvisible();
  });
}

void Renderer::onEnable() { RenderRegistry::add(this); }

void Renderer::onDisable() {
  RenderRegistry::remove(this);
  // A hidden renderer is not seen any more; an object being torn down hears nothing.
  if (visible_ && !object().isDestroying()) setVisible(false);
  visible_ = false;
}

}  // namespace eng
