/*
 * Tests a picture's drawn rectangle against its camera's window on each update and switches
 * drawing to match. onStart finds the picture and picks one of two modes: the object's own picture
 * is enabled and disabled directly, while a picture elsewhere makes the object's children go off
 * and on together. Until onStart has found a picture, updates do nothing.
 */
#include "game/ui/UIHideSwitcher.h"

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenPicture.h"
#include "engine/scene/Object.h"

namespace game {

namespace {

// Returns a reference to one of the arguments' cameras, so it is valid only as long as they are.
const eng::Ref<eng::Camera>& windowCamera(const eng::Ref<eng::Camera>& own, const eng::ScreenPicture& picture) {
  return own ? own : picture.renderCamera;
}

}  // namespace

void UIHideSwitcher::onStart() {
  if (!mainChildTexture) mainChildTexture = object().getComponent<eng::ScreenPicture>();
  if (!mainChildTexture) mainChildTexture = object().getComponentInChildren<eng::ScreenPicture>(true);
  const eng::ScreenPicture* p = mainChildTexture.get();
  if (!p) {
    eng::Log::debug(object().name() + " has no picture to switch", eng::LogLevel::Warning);
    return;
  }
  isTextureItSelf = &p->object() == &object();
  const eng::Rect window = eng::layoutViewport(windowCamera(renderCamera, *p));
  if (p->pixelInset.width < 0.0f || p->pixelInset.height < 0.0f)
    eng::Log::debug(p->object().name() + "'s  pixelInset.width or height could't < 0", eng::LogLevel::Warning);
  // Guards the division; a window without size leaves the fraction at zero. A picture 200 wide in
  // a window 800 wide gives 0.25.
  if (window.width > 0.0f && window.height > 0.0f)
    relativeWidthHeight = {p->pixelInset.width / window.width, p->pixelInset.height / window.height};
  ready_ = true;
}

bool UIHideSwitcher::isInScreen() const {
  const eng::ScreenPicture* p = mainChildTexture.get();
  // With nothing to test the answer is true, so a missing picture does not count as off screen.
  if (!p) return true;
  // The drawn rectangle against the window, so a picture drawn off its anchor is judged by
  // where it really is.
  const eng::Rect r = p->screenRect().normalized();
  const eng::Rect w = eng::layoutViewport(windowCamera(renderCamera, *p));
  return r.x <= w.xMax() && r.xMax() >= w.x && r.y <= w.yMax() && r.yMax() >= w.y;
}

void UIHideSwitcher::onUpdate(float) {
  if (!ready_) return;
  eng::ScreenPicture* p = mainChildTexture.get();
  if (!p) return;
  const bool inside = isInScreen();
  if (isTextureItSelf) {
    // Compared with the picture's real state, so a picture that other code disables while it is
    // inside is enabled again on the next update.
    if (p->enabled() != inside) p->setEnabled(inside);
    return;
  }
  // The remembered state limits the walk over the children to the moments when the picture crosses
  // the edge.
  if (inside != childrenOn_) switchChildren(inside);
}

void UIHideSwitcher::switchChildren(bool on) {
  childrenOn_ = on;
  if (!on) {
    switchedOff_.clear();
    for (eng::Transform* c : transform().children()) {
      eng::Object& child = c->object();
      if (!child.activeSelf()) continue;
      switchedOff_.emplace_back(&child);
      child.setActive(false);
    }
    return;
  }
  // A child destroyed in the meantime leaves an empty reference and is skipped.
  for (const auto& ref : switchedOff_)
    if (eng::Object* child = ref.get()) child->setActive(true);
  switchedOff_.clear();
}

}  // namespace game
