/*
 * Runs an endless, looping list in which the item nearest the centre is drawn largest and has the
 * only enabled button. A drag moves the items with the finger; on release the list coasts if fast,
 * then snaps an item to the centre and stops. Movement goes through moveAll, which wraps items
 * round the loop and reports centre changes, while headPos sums the travel since the last rest so
 * the snap can choose its direction. Items must be added before init() can succeed, and onUpdate
 * does nothing until then.
 */
#include "game/ui/UIAlignList.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/ScreenPicture.h"
#include "engine/scene/Object.h"
#include "game/ui/DragTracking.h"
#include "game/ui/MyButton.h"
#include "game/ui/Pointer.h"
#include "game/ui/UIListEventBase.h"

namespace game {

namespace {
// Zero counts as positive, so the result can be used as a factor without cancelling a step.
float signOf(float v) { return v < 0.0f ? -1.0f : 1.0f; }
}  // namespace

MyButton* UIAlignListItem::itemButton() const { return type == 1 ? button.get() : nullptr; }

void UIAlignListItem::onCreate() {
  // A button assigned beforehand is kept; the lookup only fills a gap.
  if (type == 1 && !button) button = object().getComponent<MyButton>();
}

void UIAlignList::onStart() {
  // A list filled at run time is set up by postAddItems instead, once its items exist.
  if (!isDynamicAddItem) init();
}

void UIAlignList::addItem(UIAlignListItem* item) {
  if (!item) return;
  items.emplace_back(item);
  item->transform().setParent(&transform(), false);
}

void UIAlignList::clearItems() {
  for (const auto& ref : items)
    if (UIAlignListItem* item = ref.get()) item->object().destroy();
  // isInit stays set, so refilling the list depends on postAddItems to lay it out again.
  items.clear();
  currentCenterIndex = centerIndex = -1;
}

void UIAlignList::postAddItems() {
  // init() returns at once for a list set up earlier, so the layout call after it is what places
  // refilled items.
  init();
  layoutItems();
}

void UIAlignList::init() {
  if (isInit) return;
  if (items.empty()) {
    eng::Log::debug("forget to Add item to this list", eng::LogLevel::Warning);
    // isInit stays false here, so a later call can still set the list up.
    return;
  }
  isInit = true;
  layoutItems();
}

void UIAlignList::layoutItems() {
  if (items.empty()) return;
  const eng::Vec2 window = windowSize(renderCamera);
  // The result is a negative share of the window: with minScale 0.8, a picture 200 wide in a
  // window of 1000 gives 0.2 * -200 / 1000 = -0.04.
  if (const eng::ScreenPicture* first = itemPicture(0); first && window.x > 0.0f && window.y > 0.0f)
    minTextureScale = {(1.0f - minScale) * -std::abs(first->pixelInset.width) / window.x,
                       (1.0f - minScale) * -std::abs(first->pixelInset.height) / window.y};
  const int n = count();
  // Half the row plus one space: five items wrap at 3.5 spaces from the centre, beyond the 2
  // spaces where the outer ones start.
  boundryForReturn = space * (static_cast<float>(n) * 0.5f + 1.0f);
  for (int i = 0; i < n; ++i) {
    // n / 2 is whole-number division, so item 2 starts in the centre with either four or five
    // items.
    setItemPosition(i, textureOffset + space * static_cast<float>(i) - space * static_cast<float>(n / 2));
    updateFace(i);
  }
  headPos = 0.0f;
  currentCenterIndex = -1;
  getCenterItemIndex();
  // Disabling all buttons first leaves the centre one as the only one enabled.
  setButtonsEnabled(false);
  enableCenterButton();
}

eng::ScreenPicture* UIAlignList::itemPicture(int i) const {
  const UIAlignListItem* item = items[static_cast<std::size_t>(i)].get();
  return item ? item->object().getComponent<eng::ScreenPicture>() : nullptr;
}

float UIAlignList::itemPosition(int i) const {
  if (i < 0 || i >= count()) return 0.0f;
  const UIAlignListItem* item = items[static_cast<std::size_t>(i)].get();
  return item ? axisOf(eng::Vec2(item->transform().localPosition())) : 0.0f;
}

void UIAlignList::setItemPosition(int i, float position) {
  UIAlignListItem* item = items[static_cast<std::size_t>(i)].get();
  if (!item) return;
  eng::Vec3 p = item->transform().localPosition();
  (moveType == 0 ? p.x : p.y) = position;
  item->transform().setLocalPosition(p);
}

void UIAlignList::updateFace(int i) {
  eng::ScreenPicture* picture = itemPicture(i);
  if (!picture) return;
  const float d = std::abs(itemPosition(i) - textureOffset);
  // The scale offset grows up to two spaces from the centre, while the alpha falls from 0.5 to
  // 0.25 within one. At half a space t is 0.25 and the alpha 0.375.
  const float t = std::min(d / (2.0f * space), 1.0f);
  eng::Transform& tr = picture->transform();
  tr.setLocalScale({t * minTextureScale.x, t * minTextureScale.y, tr.localScale().z});
  picture->colour.w = 0.25f + 0.25f * (1.0f - std::min(d / space, 1.0f));
}

// More than a getter: a match also updates centerIndex and currentCenterIndex, while a miss leaves
// both as they were.
int UIAlignList::getCenterItemIndex() {
  for (int i = 0; i < count(); ++i) {
    // The strict comparison means neighbours cannot both match; exactly halfway between two items,
    // neither does.
    if (std::abs(itemPosition(i) - textureOffset) < space * 0.5f) {
      centerIndex = currentCenterIndex = i;
      return i;
    }
  }
  return -1;
}

void UIAlignList::setButtonsEnabled(bool enabled) {
  for (const auto& ref : items)
    if (const UIAlignListItem* item = ref.get())
      if (MyButton* b = item->itemButton()) b->setState(enabled ? ButtonState::Normal : ButtonState::Disable);
}

void UIAlignList::enableCenterButton() {
  const int c = getCenterItemIndex();
  if (c < 0) return;
  if (const UIAlignListItem* item = items[static_cast<std::size_t>(c)].get())
    if (MyButton* b = item->itemButton()) b->setState(ButtonState::Normal);
}

// The one route for moving the whole list, so wrapping, faces and centre changes stay in step with
// headPos.
void UIAlignList::moveAll(float delta) {
  headPos += delta;
  const float loop = space * static_cast<float>(count());
  for (int i = 0; i < count(); ++i) {
    float p = itemPosition(i) + delta;
    const float offset = p - textureOffset;
    // With five items, one that reaches 3.6 spaces right of the centre loses 5 and reappears at
    // -1.4.
    if (offset > boundryForReturn) p -= loop;
    else if (offset < -boundryForReturn) p += loop;
    setItemPosition(i, p);
    updateFace(i);
    // Comparing with currentCenterIndex makes the listener hear of an item once as it enters the
    // centre, not on each frame it stays there.
    if (std::abs(p - textureOffset) < space * 0.5f && i != currentCenterIndex) {
      const int previous = currentCenterIndex;
      currentCenterIndex = i;
      if (listEventListener) listEventListener->onListMoveChangeCenter(previous, i);
    }
  }
}

void UIAlignList::setItemToCenter(int index) {
  if (!isInit) init();
  if (index < 0 || index >= count()) {
    eng::Log::warning("the list has no item " + std::to_string(index) + " to centre");
    return;
  }
  // Moves by exactly the item's distance from the centre; the new place then counts as rest, hence
  // the reset of headPos.
  moveAll(textureOffset - itemPosition(index));
  headPos = 0.0f;
  getCenterItemIndex();
  if (listEventListener) listEventListener->onListEndMove(index);
  setButtonsEnabled(false);
  enableCenterButton();
}

void UIAlignList::enterHandHold(const eng::Vec2& pointer) {
  state = ListState::HAND_HOLD;
  if (listEventListener) listEventListener->onListStartMove();
  // Forgets an earlier coast, so the next release decides afresh. headPos is kept, so a list
  // caught in motion still measures from its last rest.
  hasThroughSlowDown = false;
  setButtonsEnabled(false);
  prePointer_ = pointer;
  speedQueue.clear();
}

void UIAlignList::enterSlowDown() {
  state = ListState::SLOW_DOWN;
  hasThroughSlowDown = true;
}

void UIAlignList::enterAlignMove() {
  state = ListState::ALIGN_MOVE;
  // How far past the last resting place decides the way: a tenth of a space after a fling,
  // half a space after a plain drag.
  const float r = std::fmod(headPos, space);
  const float b = hasThroughSlowDown ? 0.1f : 0.5f;
  if (headPos > 0.0f)
    remainLength_ = r > b * space ? space - r : -r;
  else
    remainLength_ = r < -b * space ? -space - r : -r;
}

void UIAlignList::enterStop() {
  state = ListState::STOP;
  // Every item exactly on the grid, worked in ten-thousandths so rounding cannot drift.
  const long grid = std::lround(space * 10000.0f);
  for (int i = 0; i < count() && grid > 0; ++i) {
    const long p = std::lround((itemPosition(i) - textureOffset) * 10000.0f);
    const float l = static_cast<float>(p % grid) / 10000.0f;
    // With space 0.5, an offset of 0.4998 is nearer the next grid place and moves by +0.0002,
    // while 0.0003 moves back by 0.0003.
    const float move = std::abs(l) > space * 0.5f ? signOf(l) * (space - std::abs(l)) : -l;
    setItemPosition(i, itemPosition(i) + move);
    updateFace(i);
  }
  // Must come before onListEndMove, because it refreshes the centerIndex passed there.
  enableCenterButton();
  headPos = 0.0f;
  // The next drag needs a new touch that begins inside the input rectangle.
  isTouchEnterInInputRect = false;
  if (listEventListener) listEventListener->onListEndMove(centerIndex);
}

void UIAlignList::release() {
  // The average of the queued drag speeds decides: up to alignMoveSpeed the list snaps at once,
  // above it the list coasts first.
  speed = speedQueue.avarageValue;
  speedSign = signOf(speed);
  if (std::abs(speed) <= alignMoveSpeed)
    enterAlignMove();
  else
    enterSlowDown();
}

void UIAlignList::onUpdate(float deltaTime) {
  // Skips motion as well as input, so a coasting or snapping list stands still while isIgnoreInput
  // is set.
  if (isIgnoreInput || !isInit || items.empty()) return;
  const PointerSample p = listPointer();
  if (p.began()) {
    // Decided where the finger lands, so a drag may leave the rectangle and go on, but one from
    // outside cannot start by entering it.
    isTouchEnterInInputRect = relativeInputRect.contains(toScreenFraction(p.position));
    touchStartPos = p.position;
    // A coasting or snapping list is caught by a finger that lands on it.
    if (state != ListState::STOP && isTouchEnterInInputRect) enterHandHold(p.position);
  }
  switch (state) {
    case ListState::STOP: {
      if (!(p.present && p.phase == eng::TouchPhase::Moved && isTouchEnterInInputRect)) break;
      const int c = getCenterItemIndex();
      MyButton* b = c >= 0 && items[static_cast<std::size_t>(c)] ? items[static_cast<std::size_t>(c)]->itemButton() : nullptr;
      if (b && b->state == ButtonState::Actived) {
        // A finger that pressed the centre button must move clearly before it drags.
        if (glm::length(p.position - touchStartPos) <= minDistanceForTouchBtToMove) break;
        // Takes the button out of its pressed state before the drag disables all buttons.
        b->setState(ButtonState::Normal);
      }
      enterHandHold(p.position);
      break;
    }
    case ListState::HAND_HOLD: {
      if (!p.present || p.lifted()) {
        release();
        break;
      }
      // A finger that has just landed only sets the starting point, so catching a moving list does
      // not make it jump.
      if (!p.held()) break;
      const float window = axisOf(windowSize(renderCamera));
      // Pixels become a share of the window along the list's axis; a window of zero size gives no
      // movement instead of a division by zero.
      const float move = window > 0.0f ? axisOf(p.position - prePointer_) / window : 0.0f;
      moveAll(move);
      pushSpeed(speedQueue, move, deltaTime);
      prePointer_ = p.position;
      break;
    }
    case ListState::SLOW_DOWN:
      moveAll(speed * deltaTime);
      // Above speed 1 the braking follows the speed, so 3 is slowed at 6 per second. Below 1 the
      // last value stays, so the speed falls evenly to alignMoveSpeed.
      if (std::abs(speed) > 1.0f) deceleration = 2.0f * std::abs(speed);
      if (std::abs(speed) > alignMoveSpeed)
        speed -= deltaTime * deceleration * speedSign;
      else
        enterAlignMove();
      break;
    case ListState::ALIGN_MOVE: {
      const float step = alignMoveSpeed * deltaTime;
      // Whole steps are taken while more than one remains; the rest is then covered in a single
      // move, so the list cannot overshoot.
      if (std::abs(remainLength_) > step) {
        moveAll(signOf(remainLength_) * step);
        remainLength_ -= signOf(remainLength_) * step;
        break;
      }
      moveAll(remainLength_);
      remainLength_ = 0.0f;
      // Removes the rounding error left by the many small steps before enterStop puts the items on
      // the grid.
      if (const int c = getCenterItemIndex(); c >= 0) moveAll(textureOffset - itemPosition(c));
      enterStop();
      break;
    }
  }
}

}  // namespace game
