/*
 * Installs itself once per engine and decides in each visibility pass which renderers are seen.
 * The pass first collects the views of the active cameras, then tests a snapshot of the renderers
 * against them and reports each result through setVisible().
 */
#include "engine/render/RenderSystem.h"

#include <memory>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Object.h"

namespace eng {

RenderSystem* RenderSystem::ensureInstalled() {
  Engine* e = Engine::tryCurrent();
  return e ? ensureInstalled(*e) : nullptr;
}

RenderSystem* RenderSystem::ensureInstalled(Engine& engine) {
  if (auto* existing = engine.subsystem<RenderSystem>()) return existing;
  return &engine.addSubsystem(std::make_unique<RenderSystem>());
}

void RenderSystem::visibility() {
  views_.clear();
  for (Camera* c : RenderRegistry::cameras())
    if (c->isActiveAndEnabled()) views_.push_back({c->frustum(), c->cullingMask});

  // Events may enable or disable renderers; walk a copy and re-check each one.
  renderers_.assign(RenderRegistry::renderers().begin(), RenderRegistry::renderers().end());
  alive_.clear();
  // These references are tested before the raw pointers are used, because an event from an earlier
  // renderer may have destroyed a later one.
  for (Renderer* r : renderers_) alive_.emplace_back(r);
  for (std::size_t i = 0; i < renderers_.size(); ++i) {
    if (!alive_[i]) continue;
    Renderer* r = renderers_[i];
    if (!r->isActiveAndEnabled()) continue;
    const Bounds box = r->worldBounds();
    const std::uint32_t layerBit = static_cast<std::uint32_t>(Layers::mask(r->object().layer()));
    bool seen = false;
    for (const View& v : views_)
      if ((v.mask & layerBit) != 0 && v.frustum.intersects(box)) {
        seen = true;
        break;
      }
    // Reached with false as well, so a renderer that left view is told; with no active camera,
    // that means every renderer still enabled.
    r->setVisible(seen);
  }
}

}  // namespace eng
