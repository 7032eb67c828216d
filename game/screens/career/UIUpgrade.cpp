/*
 * Draws one row per skill and turns clicks on the upgrade buttons into purchases through
 * UserCenter. A skill's enum value is also its index in the button, pips, description and price
 * arrays, so these must be filled in SkillType order. Showing the page redraws each row from
 * UserCenter; the frame update then polls the buttons and, after a paid upgrade, redraws just the
 * row that changed.
 */
#include "game/screens/career/UIUpgrade.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/progress/UserCenter.h"
#include "game/ui/MyButton.h"
#include "game/ui/MyText.h"
#include "game/ui/PropertyTextures.h"
#include "game/ui/UIHeadCoin.h"

namespace game {

namespace {
SkillType skillOf(int row) { return static_cast<SkillType>(row); }

// An unset reference counts as missing, so onStart notices an empty slot although the arrays have
// a fixed size.
template <std::size_t N, typename T>
int countSet(const std::array<eng::Ref<T>, N>& refs) {
  int n = 0;
  for (const auto& r : refs) n += r ? 1 : 0;
  return n;
}
}  // namespace

void UIUpgrade::onStart() {
  if (countSet(btUpgradeList) != SKILL_TYPE_COUNT || countSet(propertyList) != SKILL_TYPE_COUNT)
    eng::Log::debug("skill count should be equal with UserCenter.SKILL_TYPE_COUNT");
}

void UIUpgrade::show() {
  UIScreen::show();
  for (int i = 0; i < SKILL_TYPE_COUNT; ++i) showRow(i);
}

void UIUpgrade::showRow(int row) {
  const std::size_t r = static_cast<std::size_t>(row);
  const SkillType skill = skillOf(row);
  if (PropertyTextures* pips = propertyList[r].get()) pips->setProperty(UserCenter::getSkillUpgradeLevel(skill));
  if (MyText* t = txtDescribeList[r].get()) t->setText(UserCenter::getSkillUpgradeDescribe(skill));
  if (MyText* t = txtCoinList[r].get()) {
    t->setText(std::to_string(UserCenter::getSkillUpgradeCoins(skill)));
    // At the top level there is nothing left to buy, so the price is hidden.
    t->setActive(!UserCenter::isSkillFullUpgrade(skill));
  }
}

void UIUpgrade::enableButtons() { setButtonsState(btUpgradeList, ButtonState::Normal); }
void UIUpgrade::disableButtons() { setButtonsState(btUpgradeList, ButtonState::Disable); }
bool UIUpgrade::isButtonActived() const { return anyButtonActived(btUpgradeList); }

void UIUpgrade::onUpdate(float) {
  for (int i = 0; i < SKILL_TYPE_COUNT; ++i) {
    if (!takeClick(btUpgradeList[static_cast<std::size_t>(i)])) continue;
    // At the top level or short of coins nothing happens.
    if (UserCenter::buySkillUpgrade(skillOf(i))) {
      showRow(i);
      MatchHooks::sound().playSound(AudioName::SKILL_UP);
      // The purchase has changed the balance the header shows.
      if (UIHeadCoin* head = UIHeadCoin::instance) head->updateCoins();
    }
    break;  // one upgrade a frame
  }
}

}  // namespace game
