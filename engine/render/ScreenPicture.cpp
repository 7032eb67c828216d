/*
 * Places a picture by feeding its object's world position and scale to the shared layout rule, and
 * keeps it registered while enabled. Nothing is cached, so a moved object shows up on the next
 * call.
 */
#include "engine/render/ScreenPicture.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderRegistry.h"
#include "engine/scene/Object.h"

namespace eng {

Rect layoutViewport(const Ref<Camera>& camera) {
  // An unset camera reference falls back to the whole screen.
  if (const Camera* c = camera.get()) return c->pixelRect();
  return ScreenLayout::screenViewport();
}

Rect ScreenPicture::screenRect() const {
  const Vec3 p = transform().position();
  const Vec3 s = transform().lossyScale();
  return ScreenLayout::pictureRect(Vec2(p), Vec2(s), pixelInset, layoutViewport(renderCamera));
}

float ScreenPicture::depth() const { return transform().position().z; }

void ScreenPicture::onEnable() { RenderRegistry::add(this); }
void ScreenPicture::onDisable() { RenderRegistry::remove(this); }

}  // namespace eng
