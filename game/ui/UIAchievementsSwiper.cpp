/*
 * Joins a SwiperPager to the achievements screen: each frame it feeds the pager the list pointer
 * and passes drag starts and stops on to the listener. As the pager's client it also decides which
 * fingers take hold. The drag limits depend on the page count, so layout() must run again after
 * pages are added or removed.
 */
#include "game/ui/UIAchievementsSwiper.h"

#include "engine/base/Time.h"
#include "game/ui/UIListEventBase.h"

namespace game {

UIAchievementsSwiper::UIAchievementsSwiper() {
  // The drag limits follow the number of pages (layout()).
  pager.setLayout({.space = 1.0f, .originIndex = 0, .leftBoundry = -outLength, .rightBoundry = outLength, .snapThreshold = 0.25f,
                   .snapFactor = 4.0f, .centreTolerance = 0.5f});
}

void UIAchievementsSwiper::layout() {
  // Five pages with outLength 0.125 allow middlePos from -4.125 to 0.125, given the space of 1 set
  // in the constructor.
  pager.leftBoundry = -static_cast<float>(pager.pageCount() - 1) - outLength;
  pager.rightBoundry = outLength;
}

void UIAchievementsSwiper::onStart() {
  layout();
  pager.placePages();
}

void UIAchievementsSwiper::setTo(int page) {
  layout();
  pager.setTo(page);
  currentPos = page;
}

void UIAchievementsSwiper::onUpdate(float deltaTime) { pager.update(deltaTime, listPointer(), *this); }

// At rest a finger must move to start a drag, so a plain tap leaves the pages alone; during a
// glide a touch is enough to catch them.
bool UIAchievementsSwiper::grabsAtRest(const SwiperPager& p, const PointerSample& s) const { return p.movedInside(s); }
bool UIAchievementsSwiper::grabsWhileGliding(const SwiperPager& p, const PointerSample& s) const { return p.beganInside(s); }

void UIAchievementsSwiper::onDragStart() {
  if (listEventListener) listEventListener->onListStartMove();
}

void UIAchievementsSwiper::onStop(int position) {
  // With no page centred, currentPos keeps its last value and the listener is not called.
  if (position == SwiperPager::kNoPage) return;
  currentPos = position;
  if (listEventListener) listEventListener->onListEndMove(position);
}

}  // namespace game
