/*
 * Shows the state of each skill and sells its next step. onUpdate() turns a click into
 * tryUpgrade(), which either opens the store or buys, saves and redraws through updateModeView().
 * The play button only raises isTouchContinue, which stays up until the next show().
 */
#include "game/screens/match/UIPrepare.h"

#include <string>

#include "engine/scene/Object.h"
#include "game/host/GameController.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/progress/GameData.h"
#include "game/progress/UserCenter.h"
#include "game/ui/MyButton.h"
#include "game/ui/MyText.h"
#include "game/ui/PropertyTextures.h"
#include "game/ui/SceneScreens.h"
#include "game/ui/UIHeadCoin.h"
#include "game/ui/UIStoreSwiper.h"

namespace game {

void UIPrepare::show() {
  GameController::showFeatureView(FeatureViewPosType::LEFT);
  UIScreen::show();
  // Cleared here so that a press from an earlier visit does not count for this one.
  isTouchContinue = false;
  updateModeView();
}

void UIPrepare::updateModeView() {
  for (int i = 0; i < SKILL_TYPE_COUNT; ++i) {
    const auto skill = static_cast<SkillType>(i);
    const auto slot = static_cast<std::size_t>(i);
    const int level = UserCenter::getSkillUpgradeLevel(skill);
    if (PropertyTextures* pips = propertyList[slot].get()) pips->setProperty(level);
    if (MyText* t = txtDescribeUpgradeList[slot].get()) t->setText(UserCenter::getSkillUpgradeDescribe(skill));
    const bool full = UserCenter::isSkillFullUpgrade(skill);
    if (MyText* t = txtCoinList[slot].get()) {
      t->setActive(!full);
      // Written for a full skill too, but its text was hidden just above.
      t->setText(std::to_string(UserCenter::getSkillUpgradeCoins(skill)));
    }
    // Nothing more to buy: no button that would do nothing.
    if (MyButton* b = btUpgradeList[slot].get()) b->object().setActive(!full);
  }
}

bool UIPrepare::isInContinueRect(float x, float y) const { return !exclusiveTouchContinueRect.contains({x, y}); }

void UIPrepare::tryUpgrade(SkillType skill) {
  if (UserCenter::isSkillFullUpgrade(skill)) return;
  // Exactly enough coins will do: with 500 coins a step at 500 is bought, one at 501 leads to the
  // store. storeType is set before the switch so that it is in place when the store comes up.
  if (GameData::coins < UserCenter::getSkillUpgradeCoins(skill)) {
    UIStoreSwiper::storeType = StoreType::UPGRADE;
    switchToScreen(ScreenId::UIStoreSwiper);
    return;
  }
  // When the purchase does not go through, nothing is saved, redrawn or played.
  if (!UserCenter::buySkillUpgrade(skill)) return;
  // Written at once, so a purchase and its price are never parted by the process ending.
  GameData::saveAllData();
  // The level has moved on, so the pips, text and price must now show the following step, or the
  // button must go if that was the last.
  updateModeView();
  MatchHooks::sound().playSound(AudioName::SKILL_UP);
  if (UIHeadCoin* coins = UIHeadCoin::instance) coins->updateCoins();
}

void UIPrepare::onUpdate(float) {
  // Clicks are not cleared while input is blocked, only left unread.
  if (!canReadInput()) return;
  for (int i = 0; i < SKILL_TYPE_COUNT; ++i) {
    MyButton* b = btUpgradeList[static_cast<std::size_t>(i)].get();
    if (!b || !b->isClick) continue;
    b->isClick = false;
    tryUpgrade(static_cast<SkillType>(i));
    // At most one skill is handled per update, and the play button is not looked at in the same
    // update as a purchase.
    return;
  }
  if (MyButton* play = btPlay.get(); play && play->isClick) {
    play->isClick = false;
    isTouchContinue = true;
  }
}

}  // namespace game
