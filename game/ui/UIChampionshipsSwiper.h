#pragma once
// The championship screen's pager: groups A and B (position -1), the final (0), groups C
// and D (+1). A finger grabs it wherever it lands in the input rectangle, except on the
// excluded part (the page buttons).
#include "engine/base/Rect.h"
#include "engine/scene/Component.h"
#include "game/ui/SwiperPager.h"

namespace game {

// The screen that follows the centred page (the championship screen).
class ChampionshipsSwiperScreen {
 public:
  virtual ~ChampionshipsSwiperScreen() = default;
  virtual void onChangeSwiperPos(int position) = 0;
};

class UIChampionshipsSwiper : public eng::Component, private SwiperPager::Client {
 public:
  SwiperPager pager;
  eng::Rect excludeInputRect{0.0f, 0.0f, 0.0f, 0.0f};
  int currentPosType = 0;
  ChampionshipsSwiperScreen* screen = nullptr;  // not owned

  UIChampionshipsSwiper();
  // Places the pages at once and tells the screen.
  void setTo(int position);
  void moveTo(int position) { pager.moveTo(position); }

  void onStart() override;
  void onUpdate(float deltaTime) override;

 private:
  bool grabs(const SwiperPager& pager, const PointerSample& p) const;
  bool grabsAtRest(const SwiperPager& pager, const PointerSample& p) const override { return grabs(pager, p); }
  bool grabsWhileGliding(const SwiperPager& pager, const PointerSample& p) const override { return grabs(pager, p); }
  void onStop(int position) override;
};

}  // namespace game
