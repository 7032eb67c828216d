/*
 * Turns key and pointer input into a button state, one-shot flags and a visible look. Each frame
 * onUpdate checks whether input is blocked, reads the hot keys, and looks at the pointer only if
 * no key holds the button. Both routes end in setState, which applies the look of the new state or
 * calls the matching callback when the look is Extend. The normal look is restored from values
 * that init captured, so init has to run before the first state change.
 */
#include "game/ui/MyButton.h"

#include "engine/animation/Animation.h"
#include "engine/base/Log.h"
#include "engine/base/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenPicture.h"
#include "engine/scene/Object.h"
#include "game/core/GlobalDefine.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/ui/GUITextureScaler.h"
#include "game/ui/Pointer.h"
#include "game/ui/UIController.h"

namespace game {

eng::ScreenPicture* MyButton::picture() const { return object().getComponent<eng::ScreenPicture>(); }

void MyButton::init() {
  // Runs once, from onStart or from an earlier setState, show or changeMainTexture. A second run
  // would scale the inset again and could take a pressed texture for the normal one.
  if (isInit) return;
  isInit = true;
  id = idCount++;
  eng::ScreenPicture* p = picture();
  if (!p) {
    eng::Log::warning(object().name() + " has a button but no picture");
    return;
  }
  if (!GlobalDefine::isInit) GlobalDefine::init();
  scalePixelInset(*p, GlobalDefine::screenScale.x, GlobalDefine::screenScale.y);
  normalTexture = p->texture;
  normalPixelInset = p->pixelInset;
  activatedPixelInset = p->pixelInset;
  // offset is added after scaling and is itself unscaled: y = 10 at scale 2 with offset 4 gives 20
  // normally and 24 when pressed.
  activatedPixelInset.y += offset;
}

void MyButton::onStart() { init(); }

void MyButton::setState(ButtonState next) {
  init();
  // Moved touches call this every frame; dropping repeats keeps the sound, animation and callbacks
  // to one run per change.
  if (next == state) return;
  state = next;
  switch (next) {
    case ButtonState::Actived:
      setActived();
      break;
    case ButtonState::Disable:
      setDisable();
      isClick = false;
      isPress = false;
      // A press that began before the button was disabled must not click after it.
      isTouchEnter = false;
      keyHeld_ = false;
      break;
    case ButtonState::Normal:
      setNormal();
      break;
  }
}

void MyButton::show() {
  object().setActive(true);
  init();
}

void MyButton::hide() { object().setActive(false); }

void MyButton::changeMainTexture(std::shared_ptr<eng::Texture> texture) {
  init();
  // Stored as well as shown, because setNormal puts normalTexture back on the picture.
  normalTexture = texture;
  if (eng::ScreenPicture* p = picture()) p->texture = std::move(texture);
}

void MyButton::setAlpha(float alpha) {
  if (eng::ScreenPicture* p = picture()) p->colour.w = alpha;
}

bool MyButton::isPosIn(const eng::Vec2& point, const eng::Camera* camera) const {
  const eng::ScreenPicture* p = picture();
  if (!p) return false;
  eng::Vec2 anchor{p->transform().position()};
  if (camera) {
    // With a camera the anchor is a fraction of its viewport, and an anchor outside it cannot be
    // hit. A viewport starting at 0.5 with width 0.5 maps anchor 0.5 to 0.75 of the screen.
    if (anchor.x < 0.0f || anchor.x > 1.0f || anchor.y < 0.0f || anchor.y > 1.0f) return false;
    const eng::Rect& v = camera->viewport;
    anchor = {v.x + anchor.x * v.width, v.y + anchor.y * v.height};
  }
  // The current inset is used, so the hit area moves with the picture when a pressed look shifts
  // it.
  const eng::Rect hit{anchor.x * static_cast<float>(eng::Screen::width()) + p->pixelInset.x,
                      anchor.y * static_cast<float>(eng::Screen::height()) + p->pixelInset.y, p->pixelInset.width,
                      p->pixelInset.height};
  return hit.contains(point);
}

bool MyButton::inputBlocked() const {
  if (state == ButtonState::Disable || isIgnoreInput) return true;
  return UIController::instance && UIController::instance->isChangingUI;
}

void MyButton::pressByKey() {
  if (inputBlocked()) return;
  setState(ButtonState::Actived);
  isPress = true;
  keyHeld_ = true;
}

void MyButton::releaseByKey() {
  // A key release counts only after a press this button accepted. The hold is cleared before the
  // block check, so a blocked release ends the hold without a click.
  if (!keyHeld_) return;
  keyHeld_ = false;
  if (inputBlocked()) return;
  // Set before the state change, so a normalMethod callback already sees the click.
  isClick = true;
  setState(ButtonState::Normal);
}

void MyButton::readHotKeys() {
  for (eng::Key k : hotKeys) {
    if (k == eng::Key::Unknown) continue;
    // Down is tested before up, so a key reported as both in one frame still gives a press and a
    // click.
    if (eng::Input::getKeyDown(k)) pressByKey();
    if (eng::Input::getKeyUp(k)) releaseByKey();
  }
}

void MyButton::onUpdate(float) {
  if (inputBlocked()) {
    // A key press that the block interrupts is dropped, like a finger's.
    if (keyHeld_ && state == ButtonState::Actived) setState(ButtonState::Normal);
    keyHeld_ = false;
    return;
  }
  readHotKeys();
  // A key holds the button down; the finger is read again once it is let go.
  if (keyHeld_) return;
  const PointerSample p = buttonPointer(isTwoTouch);
  if (!p.present) return;
  const bool inside = isPosIn(p.position, renderCamera.get());
  switch (p.phase) {
    case eng::TouchPhase::Began:
      if (!inside) break;
      setState(ButtonState::Actived);
      isPress = true;
      isTouchEnter = true;
      break;
    case eng::TouchPhase::Moved:
      // Sliding off shows the normal look but keeps isTouchEnter, so sliding back presses the
      // button again. A touch that began outside never presses it.
      setState(isTouchEnter && inside ? ButtonState::Actived : ButtonState::Normal);
      break;
    case eng::TouchPhase::Stationary:
      break;
    case eng::TouchPhase::Ended:
    case eng::TouchPhase::Canceled:
      // A cancelled touch was taken away from the player (a call, a system gesture): no click.
      if (isTouchEnter && inside && p.phase == eng::TouchPhase::Ended) isClick = true;
      setState(ButtonState::Normal);
      isTouchEnter = false;
      break;
  }
}

void MyButton::applyScale(const eng::Vec3& scale) {
  // z is kept because it carries the object's depth spacing.
  eng::Transform& t = transform();
  t.setLocalScale({scale.x, scale.y, t.localScale().z});
}

void MyButton::setActived() {
  if (isPressSound) MatchHooks::sound().playSound(AudioName::BUTTON_PRESS);
  eng::ScreenPicture* p = picture();
  switch (activedType) {
    case ButtonActivedType::None:
      break;
    case ButtonActivedType::ChangeScale:
      applyScale(activedScale);
      if (p) p->pixelInset = activatedPixelInset;
      break;
    case ButtonActivedType::ChangeColor:
      if (p) {
        p->colour = activedColor.toTint();
        p->pixelInset = activatedPixelInset;
      }
      break;
    case ButtonActivedType::ChangeTexture:
      if (p) {
        // Without a pressed texture the current one stays, and only the inset changes.
        if (activatedTexture) p->texture = activatedTexture;
        p->pixelInset = activatedPixelInset;
      }
      break;
    case ButtonActivedType::Animated:
      if (auto* a = object().getComponent<eng::Animation>(); a && !a->states().empty()) a->play(a->states().front()->name());
      break;
    case ButtonActivedType::Extend:
      if (activedMethod) activedMethod(id);
      break;
  }
}

void MyButton::setNormal() {
  // None never altered the picture, and Extend leaves its look to the callback. The other looks
  // share one full restore of scale, texture, colour and inset, whichever of them the press had
  // changed.
  if (activedType == ButtonActivedType::None) return;
  if (activedType == ButtonActivedType::Extend) {
    if (normalMethod) normalMethod(id);
    return;
  }
  if (activedType == ButtonActivedType::Animated)
    if (auto* a = object().getComponent<eng::Animation>()) a->stopAll();
  applyScale(normalScale);
  if (eng::ScreenPicture* p = picture()) {
    if (normalTexture) p->texture = normalTexture;
    p->colour = normalColor.toTint();
    p->pixelInset = normalPixelInset;
  }
}

void MyButton::setDisable() {
  switch (activedType) {
    case ButtonActivedType::ChangeTexture:
      if (isDisableChangeFace && activatedTexture)
        if (eng::ScreenPicture* p = picture()) p->texture = activatedTexture;
      break;
    case ButtonActivedType::Extend:
      if (disableMethod) disableMethod(id);
      break;
    default:
      break;
  }
}

bool takeClick(MyButton* button) {
  // onUpdate does not expire an unread click; it waits until it is taken or the button is
  // disabled. A second reader of the same click gets false.
  if (!button || !button->isClick) return false;
  button->isClick = false;
  return true;
}

}  // namespace game
