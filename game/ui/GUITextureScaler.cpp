/*
 * Rescales a picture's pixel rectangle in place at creation and works out where its centre falls
 * on the screen.
 */
#include "game/ui/GUITextureScaler.h"

#include "engine/base/Screen.h"
#include "engine/render/ScreenPicture.h"
#include "engine/scene/Object.h"
#include "game/core/GlobalDefine.h"

namespace game {

void scalePixelInset(eng::ScreenPicture& picture, float sx, float sy) {
  eng::Rect& r = picture.pixelInset;
  r = {r.x * sx, r.y * sy, r.width * sx, r.height * sy};
}

eng::ScreenPicture* GUITextureScaler::picture() const { return object().getComponent<eng::ScreenPicture>(); }

void GUITextureScaler::onCreate() {
  // screenScale is read just below, so the globals must be set up first.
  if (!GlobalDefine::isInit) GlobalDefine::init();
  scaleImg(GlobalDefine::screenScale.x, GlobalDefine::screenScale.y);
}

eng::Vec2 GUITextureScaler::getCenterPos() const {
  const eng::ScreenPicture* p = picture();
  const eng::Vec2 pos{transform().position()};
  if (!p) return pos;
  const eng::Rect& r = p->pixelInset;
  return {pos.x + (r.x + r.width * 0.5f) / static_cast<float>(eng::Screen::width()),
          pos.y + (r.y + r.height * 0.5f) / static_cast<float>(eng::Screen::height())};
}

// Each call multiplies the current rectangle, so calls compound: factor 2 applied twice makes a
// width of 100 into 400.
void GUITextureScaler::scaleImg(float sx, float sy) {
  if (eng::ScreenPicture* p = picture()) scalePixelInset(*p, sx, sy);
}

}  // namespace game
