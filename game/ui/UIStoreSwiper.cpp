/*
 * Runs a swipeable set of pages: show lays them out once, shows each and centres the one for
 * storeType, then onUpdate feeds the pointer to the pager. The pager is handed this object as its
 * client, whose grab checks refuse a drag while a button on the current page is held, and whose
 * onDragStart and onStop switch the page buttons off and on. currentPosType holds the settled
 * position; adding pager.originIndex gives the index into uiList, titles and flags.
 */
#include "game/ui/UIStoreSwiper.h"

#include <cmath>

#include "engine/base/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/ScreenPicture.h"
#include "engine/scene/Object.h"
#include "game/host/GameController.h"
#include "game/progress/GameData.h"
#include "game/ui/MyButton.h"
#include "game/ui/UIController.h"

namespace game {

UIStoreSwiper::UIStoreSwiper() : MonoInstance(ScreenId::UIStoreSwiper) {
  // With originIndex 1, position -1 is index 0 and position 0 is index 1.
  pager.setLayout({.space = 1.0f, .originIndex = 1, .leftBoundry = -1.125f, .rightBoundry = 1.125f, .snapThreshold = 0.25f,
                   .snapFactor = 4.0f, .centreTolerance = 0.5f});
}

void UIStoreSwiper::layout() {
  // show calls this every time; without the guard btBack would be added to buttons again.
  if (laidOut_) return;
  laidOut_ = true;
  // The order matters: the item page must take index 0 to match position -1.
  if (uiList.empty()) {
    if (uiStore) uiList.push_back(uiStore);
    if (uiUpgrade) uiList.push_back(uiUpgrade);
  }
  if (pager.swiperItems.empty())
    for (const auto& page : uiList)
      if (UIBase* p = page.get()) pager.swiperItems.emplace_back(&p->object());
  if (btBack) buttons.push_back(btBack);
}

void UIStoreSwiper::setTo(int position) {
  pager.setTo(position);
  currentPosType = position;
  showPageFaces();
}

void UIStoreSwiper::show() {
  GameController::showFeatureView(FeatureViewPosType::RIGHT);
  object().setActive(true);
  layout();
  for (const auto& page : uiList)
    if (UIBase* p = page.get()) p->show();
  setTo(static_cast<int>(storeType));
}

void UIStoreSwiper::hide() {
  for (const auto& page : uiList)
    if (UIBase* p = page.get()) p->hide();
  GameData::saveCoins();
  GameData::saveItemsCount();
  GameData::saveUpgradeLevels();
  GameData::saveData();
}

void UIStoreSwiper::setPagesButtons(bool enabled) {
  for (const auto& page : uiList)
    if (UIBase* p = page.get()) enabled ? p->enableButtons() : p->disableButtons();
}

void UIStoreSwiper::enableButtons() {
  UIScreen::enableButtons();
  setPagesButtons(true);
}

void UIStoreSwiper::disableButtons() {
  UIScreen::disableButtons();
  setPagesButtons(false);
}

bool UIStoreSwiper::isPageButtonActived(int position) const {
  const int i = position + pager.originIndex;
  if (i < 0 || i >= static_cast<int>(uiList.size())) return false;
  const UIBase* page = uiList[static_cast<std::size_t>(i)].get();
  if (!page) return false;
  pageButtons_.clear();
  page->object().getComponentsInChildren<MyButton>(pageButtons_);
  for (const MyButton* b : pageButtons_)
    if (b->state == ButtonState::Actived) return true;
  return false;
}

bool UIStoreSwiper::grabsAtRest(const SwiperPager& p, const PointerSample& s) const {
  return p.movedInside(s) && !isPageButtonActived(currentPosType);
}

bool UIStoreSwiper::grabsWhileGliding(const SwiperPager& p, const PointerSample& s) const {
  return p.beganInside(s) && !isPageButtonActived(currentPosType);
}

void UIStoreSwiper::onStop(int position) {
  // Comes before the early return: onDragStart disabled the buttons, and a drag that settles back
  // on the same page must still restore them.
  setPagesButtons(true);
  if (position == SwiperPager::kNoPage || position == currentPosType) return;
  currentPosType = position;
  showPageFaces();
}

void UIStoreSwiper::showPageFaces() {
  const eng::Vec2 screen{static_cast<float>(eng::Screen::width()), static_cast<float>(eng::Screen::height())};
  auto face = [&](eng::ScreenPicture* p, bool centred) {
    if (!p) return;
    eng::Transform& t = p->transform();
    // An inset 200 wide on a screen 1000 wide with minScale 0.6 gives 0.4 * -200 / 1000 = -0.08 of
    // the screen, or 80 pixels, 40% of the inset. The abs gives a negative inset the same shrink.
    const eng::Vec2 shrink{(1.0f - minScale) * -std::abs(p->pixelInset.width) / screen.x,
                           (1.0f - minScale) * -std::abs(p->pixelInset.height) / screen.y};
    const eng::Vec2 s = centred ? eng::Vec2(0.0f) : shrink;
    t.setLocalScale({s.x, s.y, t.localScale().z});
    p->colour.w = centred ? 0.5f : 0.25f;
  };
  const int centredIndex = currentPosType + pager.originIndex;
  for (std::size_t i = 0; i < titles.size(); ++i) face(titles[i].get(), static_cast<int>(i) == centredIndex);
  for (std::size_t i = 0; i < flags.size(); ++i) face(flags[i].get(), static_cast<int>(i) == centredIndex);
}

void UIStoreSwiper::onUpdate(float deltaTime) {
  // During a screen switch neither the pager nor the back button is handled; isClick is left as it
  // is.
  if (UIController::instance && UIController::instance->isChangingUI) return;
  pager.update(deltaTime, primaryPointer(), *this);
  MyButton* back = btBack.get();
  const bool backClicked = back && back->isClick;
  // Cleared as soon as it is read, so one click cannot act again on a later frame.
  if (back) back->isClick = false;
  if ((backClicked || eng::Input::getKeyDown(eng::Key::Escape)) && UIController::instance) UIController::instance->backToPreUI();
}

}  // namespace game
