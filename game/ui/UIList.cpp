/*
 * Scrolls a list by tracking its two ends, topList and bottomList, in window pixels. show restores
 * the starting place, measures the list through init and moves it to its top. After that onUpdate
 * runs a state machine: a press leads to Hand, letting go leads to a slowing glide or straight to
 * the return, and a glide past an end brakes and then springs back. All scrolling goes through
 * moveList, which keeps the object, both ends and the scroll bar in step.
 */
#include "game/ui/UIList.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/Time.h"
#include "engine/render/ScreenPicture.h"
#include "engine/scene/Object.h"
#include "game/ui/DragTracking.h"
#include "game/ui/Pointer.h"

namespace game {

namespace {
float signOf(float v) { return v < 0.0f ? -1.0f : 1.0f; }
}  // namespace

float UIList::windowHeight() const { return windowSize(listCamera).y; }

void UIList::rememberRestingPlace() {
  // Recorded once, on the first show; later calls must not take a scrolled position for the
  // resting place.
  if (hasRestingPlace_) return;
  hasRestingPlace_ = true;
  listRest_ = transform().localPosition();
  if (const eng::Object* bar = ojScrollBar.get()) barRest_ = bar->transform().localPosition();
}

void UIList::clearVelocities() {
  velocityQueue.fill(0.0f);
  velocityQueueIndex = 0;
}

void UIList::show() {
  object().setActive(true);
  rememberRestingPlace();
  // init sets the ends as they are for a list at rest, so the object has to be back there before
  // measuring.
  transform().setLocalPosition(listRest_);
  if (eng::Object* bar = ojScrollBar.get()) bar->transform().setLocalPosition(barRest_);
  init();
  velocityY = 0.0f;
  forceToTop();
  if (state != ListState::InScreen && state != ListState::CanNotMove) state = ListState::InScreen;
}

void UIList::hide() { object().setActive(false); }

void UIList::init() {
  const float h = windowHeight();
  topScreen = h;
  bottomList = bottomScreen;
  const eng::ScreenPicture* top = topItem.get();
  const eng::ScreenPicture* bottom = bottomItem.get();
  // Positions are fractions of the window. Items at 0.75 and -1.0 in a window 800 high span 1400
  // pixels; a top item 200 high makes topList 1600. With bottomScreen at 0, rateScollBar is 0.5
  // and the bar 400 high.
  const float span = top && bottom ? top->transform().position().y - bottom->transform().position().y : 0.0f;
  topList = span * h + (top ? std::abs(top->pixelInset.height) : 0.0f);
  listViewLength = topList - bottomList;
  listScreenLength = topScreen;
  const bool fits = topList <= h;
  // A list that grew since it last fitted can move again.
  state = fits ? ListState::CanNotMove : ListState::InScreen;
  clearVelocities();
  if (eng::Object* bar = ojScrollBar.get()) bar->setActive(!fits);
  if (!fits && listViewLength > 0.0f) {
    rateScollBar = listScreenLength / listViewLength;
    if (eng::ScreenPicture* img = imgScrollBar.get()) img->pixelInset.height = listScreenLength * rateScollBar;
  } else {
    rateScollBar = 0.0f;
  }
}

void UIList::moveList(float d) {
  const float h = windowHeight();
  if (h <= 0.0f) return;
  transform().translate({0.0f, d / h, 0.0f});
  topList += d;
  bottomList += d;
  // The bar runs against the list, scaled down by the rate: moving the list by -800 in that
  // example lifts the bar by half a window.
  if (eng::Object* bar = ojScrollBar.get(); bar && listScreenLength > 0.0f)
    bar->transform().translate({0.0f, -rateScollBar * d / listScreenLength, 0.0f});
}

// Also used for a list that fits: with its top at 500 in a window 800 high it moves up by 300.
void UIList::forceToTop() { moveList(topScreen - topList); }
void UIList::forceToBottom() { moveList(bottomScreen - bottomList); }

// Either a gap above the first item or one below the last; being exactly at an end is not out.
bool UIList::isOutOfScreen() const { return topList < topScreen || bottomList > bottomScreen; }

void UIList::release() {
  float sum = 0.0f;
  for (float v : velocityQueue) sum += v;
  clearVelocities();
  // Divides by the full queue, so a short flick counts for less: two samples of 1600 and six zeros
  // give 400. Clearing the queue beforehand keeps this drag's speeds out of the next one.
  velocityY = std::clamp(sum / static_cast<float>(velocityQueueCount), -limitSpeed, limitSpeed);
  velocitySign = signOf(velocityY);
  if (isOutOfScreen())
    enterReturn();
  else
    state = ListState::InScreen;
}

void UIList::enterReturn() {
  state = ListState::OutScreen_Return;
  // Signed distance back to the end: positive when the top has dropped below the window's top,
  // otherwise negative. A top at 740 against 800 gives 60.
  returnLength = topList < topScreen ? topScreen - topList : bottomScreen - bottomList;
  returnTimeFlag = 0.0f;
  preReturnPos = 0.0f;
}

void UIList::onUpdate(float) {
  // Unscaled time keeps the list moving when the game's time is slowed or stopped.
  realDeltaTime = eng::Time::unscaledDeltaTime();
  const float dt = realDeltaTime;
  if (state == ListState::CanNotMove) return;
  const PointerSample p = listPointer();
  // A press inside the input area catches the list from a glide or a return as well.
  if (p.began() && relativeInputRect.contains(toScreenFraction(p.position))) state = ListState::Hand;
  switch (state) {
    case ListState::Hand:
      // A pointer that vanishes without a lift also ends the drag, so the list can't stay stuck in
      // Hand.
      if (!p.present || p.lifted()) {
        release();
      } else if (p.began()) {
        // The first frame only notes the position, so the list doesn't jump to the finger.
        lastPos = p.position;
        offset = 0.0f;
      } else {
        const float d = p.position.y - lastPos.y;
        moveList(d);
        offset += d;
        // A frame without duration has no speed and would divide by zero. The index wraps, so the
        // newest speed replaces the oldest.
        if (dt > 0.0f) {
          velocityQueue[static_cast<std::size_t>(velocityQueueIndex)] = d / dt;
          velocityQueueIndex = (velocityQueueIndex + 1) % velocityQueueCount;
        }
        lastPos = p.position;
      }
      break;
    case ListState::InScreen: {
      if (velocityY == 0.0f) break;
      const float slowed = velocityY - velocitySign * slowAccelerationInScreen * dt;
      // A change of sign means the braking went past zero, so the list stops instead of creeping
      // backwards.
      velocityY = (std::abs(slowed) < 0.01f || signOf(slowed) != velocitySign) ? 0.0f : slowed;
      moveList(velocityY * dt);
      if (isOutOfScreen()) {
        state = ListState::OutScreen_SlowVelocity;
        startVelocityOutScreen = velocityY;
      }
      break;
    }
    case ListState::OutScreen_SlowVelocity: {
      // Loses speed evenly, measured from the speed at the crossing: 1000 pixels a second with
      // 0.02 s frames drops by 200 a frame and is used up in about 0.1 s.
      const float slowed = velocityY - startVelocityOutScreen * dt / slowTimeOutScreen;
      const bool stopped = velocityY == 0.0f || signOf(slowed) != signOf(velocityY) || std::abs(slowed) < 0.01f;
      velocityY = stopped ? 0.0f : slowed;
      moveList(velocityY * dt);
      if (stopped) enterReturn();
      break;
    }
    case ListState::OutScreen_Return: {
      returnTimeFlag += dt;
      const float T = returnTimeOutScreen;
      if (returnTimeFlag < T) {
        // Half a sine wave, slow at both ends: it gives 0 at the start, half of returnLength at
        // T/2 and all of it at T. As moveList is relative, only the difference from the last frame
        // is applied.
        const float at = returnLength * 0.5f * (std::sin(std::numbers::pi_v<float> * returnTimeFlag / T - std::numbers::pi_v<float> * 0.5f) + 1.0f);
        moveList(at - preReturnPos);
        preReturnPos = at;
      } else {
        // Moves whatever is left, so the list lands on its end whatever the frame lengths were.
        moveList(returnLength - preReturnPos);
        preReturnPos = returnLength;
        velocityY = 0.0f;
        state = ListState::InScreen;
      }
      break;
    }
    case ListState::CanNotMove:
      break;
  }
}

}  // namespace game
