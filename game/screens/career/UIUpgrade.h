#pragma once
// The store's upgrade page: one row per skill with its level pips, what the next level
// gives and its price, and the upgrade button. Upgrading pays at once; the store saves
// when it closes.
#include <array>

#include "engine/scene/Ref.h"
#include "game/progress/SkillType.h"
#include "game/ui/UIScreen.h"

namespace game {

class MyButton;
class MyText;
class PropertyTextures;

class UIUpgrade : public UIScreen {
 public:
  std::array<eng::Ref<MyButton>, SKILL_TYPE_COUNT> btUpgradeList;
  std::array<eng::Ref<PropertyTextures>, SKILL_TYPE_COUNT> propertyList;
  std::array<eng::Ref<MyText>, SKILL_TYPE_COUNT> txtDescribeList;
  std::array<eng::Ref<MyText>, SKILL_TYPE_COUNT> txtCoinList;

  UIUpgrade() : UIScreen(ScreenId::UIStoreSwiper) {}

  void show() override;
  void enableButtons() override;
  void disableButtons() override;
  bool isButtonActived() const;

  void onStart() override;
  void onUpdate(float deltaTime) override;

 private:
  void showRow(int row);
};

}  // namespace game
