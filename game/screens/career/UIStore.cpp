/*
 * Sells items for coins and toggles which are equipped, one row per item. show fills the rows from
 * GameItem; after that, buy rewrites just the count it changed and showEquip just the button
 * toggled. Coins are taken from GameData, and the coin display is told after a purchase.
 */
#include "game/screens/career/UIStore.h"

#include <string>

#include "game/progress/GameData.h"
#include "game/ui/MyButton.h"
#include "game/ui/MyText.h"
#include "game/ui/UIHeadCoin.h"

namespace game {

namespace {
// The row number is the item's enum value, so the widget arrays must follow the order of
// GameItem::Type.
GameItem::Type itemOf(int row) { return static_cast<GameItem::Type>(row); }

void setText(const eng::Ref<MyText>& text, const std::string& value) {
  if (MyText* t = text.get()) t->setText(value);
}
}  // namespace

void UIStore::show() {
  UIScreen::show();
  for (int i = 0; i < ROW_COUNT; ++i) {
    const std::size_t r = static_cast<std::size_t>(i);
    setText(txtItemCountList[r], std::to_string(GameItem::getItemAmounts(itemOf(i))));
    setText(txtDescribeList[r], GameItem::getItemDescribe(itemOf(i)));
    setText(txtCoinList[r], std::to_string(GameItem::getItemCost(itemOf(i))));
    showEquip(i);
  }
}

void UIStore::showEquip(int row) {
  MyButton* b = btEquipList[static_cast<std::size_t>(row)].get();
  const auto& face = GameItem::isItemEquiped(itemOf(row)) ? imgEquiped : imgEquip;
  if (b && face) b->changeMainTexture(face);
}

// These three cover the buy buttons alone; the equip buttons are not touched.
void UIStore::enableButtons() { setButtonsState(btBuyList, ButtonState::Normal); }
void UIStore::disableButtons() { setButtonsState(btBuyList, ButtonState::Disable); }
bool UIStore::isButtonActived() const { return anyButtonActived(btBuyList); }

void UIStore::buy(int row) {
  const GameItem::Type item = itemOf(row);
  const int price = GameItem::getItemCost(item);
  // A price equal to the coins is still affordable and leaves 0.
  if (GameData::coins < price) return;
  GameData::coins -= price;
  setText(txtItemCountList[static_cast<std::size_t>(row)], std::to_string(GameItem::buyItem(item, 1)));
  if (UIHeadCoin* head = UIHeadCoin::instance) head->updateCoins();
}

void UIStore::onUpdate(float) {
  for (int i = 0; i < ROW_COUNT; ++i) {
    if (!takeClick(btBuyList[static_cast<std::size_t>(i)])) continue;
    buy(i);
    break;  // one purchase a frame
  }
  for (int i = 0; i < ROW_COUNT; ++i) {
    // Unlike buying, several rows may be toggled in the same frame.
    if (!takeClick(btEquipList[static_cast<std::size_t>(i)])) continue;
    const GameItem::Type item = itemOf(i);
    if (GameItem::isItemEquiped(item))
      GameItem::unequipItem(item);
    else
      GameItem::equipItem(item);
    showEquip(i);
  }
}

}  // namespace game
