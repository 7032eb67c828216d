#pragma once
// The achievements screen's pager: pages 0 … n-1 from left to right, page 0 first; it tells
// its listener when a drag starts and which page it comes to rest on.
#include "engine/scene/Component.h"
#include "game/ui/SwiperPager.h"

namespace game {

class UIListEventBase;

class UIAchievementsSwiper : public eng::Component, private SwiperPager::Client {
 public:
  SwiperPager pager;
  float& headPos = pager.middlePos;  // the page position
  int currentPos = 0;
  float outLength = 0.125f;  // how far past the outer pages a drag may go
  UIListEventBase* listEventListener = nullptr;  // not owned

  UIAchievementsSwiper();
  void setTo(int page);
  void moveTo(int page) { pager.moveTo(page); }

  void onStart() override;
  void onUpdate(float deltaTime) override;

 private:
  void layout();
  bool grabsAtRest(const SwiperPager& pager, const PointerSample& p) const override;
  bool grabsWhileGliding(const SwiperPager& pager, const PointerSample& p) const override;
  void onDragStart() override;
  void onStop(int position) override;
};

}  // namespace game
