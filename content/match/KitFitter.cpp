/*
 * Compares the renderer's kit texture with the last one seen and, when it differs, refits the
 * figure for the team that texture belongs to.
 */
#include "content/match/KitFitter.h"

#include "content/look/PlayerFigure.h"
#include "engine/render/SkinnedRenderer.h"

namespace content {

void KitFitter::onLateUpdate(float /*deltaTime*/) { fit(); }

void KitFitter::fit() {
  if (!renderer) return;
  const eng::Texture* kit = renderer->material(eng::SkinnedRenderer::Kit).texture.get();
  if (kit == fitted_) return;
  // Remembered before the team is looked up, so a texture of no team is looked up once and not
  // every frame.
  fitted_ = kit;
  const int team = teamOfKitTexture(kit);
  if (team >= 0) fitPlayerFigure(*renderer, object(), team);
}

}  // namespace content
