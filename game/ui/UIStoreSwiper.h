#pragma once
// The store screen: its pages (the item page at position -1, the upgrade page at 0) on a
// pager, a title and an indicator per page that stand out for the centred page, and the
// back button. It opens on the page of `storeType` and saves what was bought when it hides.
// Past the upgrade page there is nothing: a drag there springs back.
#include <cstdint>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/core/MonoInstance.h"
#include "game/ui/SwiperPager.h"
#include "game/ui/UIScreen.h"

namespace eng {
class ScreenPicture;
}

namespace game {

class MyButton;

enum class StoreType : std::int32_t { ITEM = -1, UPGRADE = 0 };

class UIStoreSwiper : public MonoInstance<UIStoreSwiper, UIScreen>, private SwiperPager::Client {
 public:
  static constexpr StoreType LAUNCH_STORE_TYPE = StoreType::UPGRADE;
  static inline StoreType storeType = LAUNCH_STORE_TYPE;

  SwiperPager pager;
  int currentPosType = 0;
  eng::Ref<UIBase> uiStore;    // the item page
  eng::Ref<UIBase> uiUpgrade;  // the upgrade page
  std::vector<eng::Ref<UIBase>> uiList;  // the pages, left to right
  std::vector<eng::Ref<eng::ScreenPicture>> titles;  // one per page
  std::vector<eng::Ref<eng::ScreenPicture>> flags;   // one per page
  eng::Ref<MyButton> btBack;
  float minScale = 0.6f;

  UIStoreSwiper();
  void setTo(int position);
  void moveTo(int position) { pager.moveTo(position); }
  // Whether a button on the page at `position` is held down.
  bool isPageButtonActived(int position) const;

  void show() override;
  void hide() override;
  void enableButtons() override;
  void disableButtons() override;

  void onUpdate(float deltaTime) override;

 private:
  void layout();
  void showPageFaces();
  void setPagesButtons(bool enabled);
  bool grabsAtRest(const SwiperPager& pager, const PointerSample& p) const override;
  bool grabsWhileGliding(const SwiperPager& pager, const PointerSample& p) const override;
  void onDragStart() override { setPagesButtons(false); }
  void onStop(int position) override;

  bool laidOut_ = false;
  mutable std::vector<MyButton*> pageButtons_;  // kept between frames: asked every frame a finger moves
};

}  // namespace game
