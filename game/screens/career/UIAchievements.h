#pragma once
// The achievements: a card for each of the thirty (name, what it asks, its coin bonus and a
// mark once obtained) on pages the finger swipes through, with one indicator per page.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/core/MonoInstance.h"
#include "game/ui/UIListEventBase.h"
#include "game/ui/UIScreen.h"

namespace eng {
class ScreenPicture;
}

namespace game {

class MyButton;
class MyText;
class UIAchievementsSwiper;

// One card.
class UIAchievementsItem : public eng::Component {
 public:
  eng::Ref<MyText> myName;
  eng::Ref<MyText> describe;
  eng::Ref<MyText> numBonus;
  eng::Ref<eng::ScreenPicture> obtainFlag;  // shown once obtained
};

class UIAchievements : public MonoInstance<UIAchievements, UIScreen>, public UIListEventBase {
 public:
  eng::Ref<MyButton> btBack;
  eng::Ref<UIAchievementsSwiper> swiper;
  std::vector<eng::Ref<eng::ScreenPicture>> imgFlags;  // one per page
  std::vector<eng::Ref<UIAchievementsItem>> items;     // card i shows achievement i

  UIAchievements() : MonoInstance(ScreenId::UIAchievements) {}

  void show() override;

  void onListEndMove(int page) override;
  void onListStartMove() override {}
  void onListMoveChangeCenter(int, int) override {}

  void onCreate() override;
  void onUpdate(float deltaTime) override;
};

}  // namespace game
