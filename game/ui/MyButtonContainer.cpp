/*
 * Passes one button's state changes on to a set of other objects. At start it fills in a missing
 * button or object list and installs three callbacks on the button. From then on the button's own
 * setState drives them, and they scale or tint the objects with values mostly read from the
 * button, so nothing needs polling here.
 */
#include "game/ui/MyButtonContainer.h"

#include "engine/render/ScreenPicture.h"
#include "engine/scene/Object.h"
#include "game/ui/MyButton.h"

namespace game {

namespace {

void setTint(eng::Object& o, const Color32& c) {
  if (auto* p = o.getComponent<eng::ScreenPicture>()) p->colour = c.toTint();
}

void setScaleXY(eng::Object& o, float x, float y) {
  // Only x and y change, so the object keeps its depth.
  eng::Transform& t = o.transform();
  t.setLocalScale({x, y, t.localScale().z});
}

}  // namespace

void MyButtonContainer::onStart() {
  if (!btMain) btMain = object().getComponentInChildren<MyButton>(true);
  if (childrenObject.empty())
    for (eng::Transform* c : transform().children()) childrenObject.emplace_back(&c->object());
  if (MyButton* b = btMain.get()) {
    // The callbacks capture this, so the container must outlive any state change of the button
    // that still holds them.
    b->normalMethod = [this](int) { onNormal(); };
    b->activedMethod = [this](int) { onActived(); };
    b->disableMethod = [this](int) { onDisabled(); };
  }
}

// Reading leaves the click set; the caller clears it with setClick(false).
bool MyButtonContainer::isClick() const { return btMain && btMain->isClick; }

void MyButtonContainer::setClick(bool click) {
  if (MyButton* b = btMain.get()) b->isClick = click;
}

void MyButtonContainer::show() { object().setActive(true); }
void MyButtonContainer::hide() { object().setActive(false); }

void MyButtonContainer::onNormal() {
  const MyButton* b = btMain.get();
  for (const auto& ref : childrenObject) {
    eng::Object* o = ref.get();
    if (!o || !b) continue;
    // Zero is the resting scale, not a hidden object: scale adds to the pixel rectangle, so the
    // default press goes from 0 to 0.01.
    if (activedType == ButtonActivedType::ChangeScale) setScaleXY(*o, 0.0f, 0.0f);
    if (activedType == ButtonActivedType::ChangeColor) setTint(*o, b->normalColor);
  }
}

void MyButtonContainer::onActived() {
  const MyButton* b = btMain.get();
  for (const auto& ref : childrenObject) {
    eng::Object* o = ref.get();
    if (!o || !b) continue;
    if (activedType == ButtonActivedType::ChangeScale) setScaleXY(*o, b->activedScale.x, b->activedScale.y);
    if (activedType == ButtonActivedType::ChangeColor) setTint(*o, b->activedColor);
  }
}

void MyButtonContainer::onDisabled() {
  const MyButton* b = btMain.get();
  for (const auto& ref : childrenObject)
    if (eng::Object* o = ref.get(); o && b) setTint(*o, b->activedColor);
}

}  // namespace game
