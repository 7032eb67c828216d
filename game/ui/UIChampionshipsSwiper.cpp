/*
 * Ties a pager to the screen that follows it. Each update hands the pager the pointer and this
 * object as its client, which decides whether a touch grabs the pages and passes a new resting
 * position on to the screen.
 */
#include "game/ui/UIChampionshipsSwiper.h"

#include "game/ui/DragTracking.h"

namespace game {

UIChampionshipsSwiper::UIChampionshipsSwiper() {
  pager.setLayout({.space = 0.4f, .originIndex = 1, .leftBoundry = -0.525f, .rightBoundry = 0.525f, .snapThreshold = 0.1f,
                   .snapFactor = 6.0f, .centreTolerance = 0.2f});
}

void UIChampionshipsSwiper::onStart() { pager.placePages(); }

void UIChampionshipsSwiper::setTo(int position) {
  pager.setTo(position);
  currentPosType = position;
  if (screen) screen->onChangeSwiperPos(position);
}

void UIChampionshipsSwiper::onUpdate(float deltaTime) { pager.update(deltaTime, listPointer(), *this); }

bool UIChampionshipsSwiper::grabs(const SwiperPager& p, const PointerSample& s) const {
  // A rectangle without width or height, as by default, excludes nothing.
  const bool excluded = excludeInputRect.width > 0.0f && excludeInputRect.height > 0.0f &&
                        excludeInputRect.contains(toScreenFraction(s.position));
  return p.beganInside(s) && !excluded;
}

void UIChampionshipsSwiper::onStop(int position) {
  // Settling back on the page already reported is not announced again, whereas setTo notifies the
  // screen even for an unchanged position.
  if (position == SwiperPager::kNoPage || position == currentPosType) return;
  currentPosType = position;
  if (screen) screen->onChangeSwiperPos(position);
}

}  // namespace game
