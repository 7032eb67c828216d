#pragma once
// Before the kick-off: the six skills with their level pips, the next step and its price,
// each with a button that buys it, and the play button. Too few coins for a step opens the
// store. The prepare state reads `isTouchContinue`.
#include <array>

#include "engine/base/Rect.h"
#include "engine/scene/Ref.h"
#include "game/core/MonoInstance.h"
#include "game/progress/SkillType.h"
#include "game/ui/UIScreen.h"

namespace game {

class MyButton;
class MyText;
class PropertyTextures;

class UIPrepare : public MonoInstance<UIPrepare, UIScreen> {
 public:
  eng::Ref<eng::Object> ojUpgrade;
  eng::Ref<MyButton> btPlay;
  bool isTouchContinue = false;
  std::array<eng::Ref<MyButton>, SKILL_TYPE_COUNT> btUpgradeList;
  std::array<eng::Ref<PropertyTextures>, SKILL_TYPE_COUNT> propertyList;
  std::array<eng::Ref<MyText>, SKILL_TYPE_COUNT> txtDescribeUpgradeList;
  std::array<eng::Ref<MyText>, SKILL_TYPE_COUNT> txtCoinList;
  // Fractions of the screen where a touch does not count as "go on" (the upgrade panel).
  eng::Rect exclusiveTouchContinueRect;

  UIPrepare() : MonoInstance(ScreenId::UIPrepare) {}

  void updateModeView();
  // A point (fractions of the screen) outside the upgrade panel.
  bool isInContinueRect(float x, float y) const;

  void show() override;
  void onUpdate(float deltaTime) override;

 private:
  void tryUpgrade(SkillType skill);
};

}  // namespace game
