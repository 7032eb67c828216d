#pragma once
// The store's item page: one row per item (the fans multiplier and slow motion) with its
// stock, description and price, a buy button and an equip switch. Buying pays at once; the
// store saves when it closes.
#include <array>
#include <memory>

#include "engine/render/Texture.h"
#include "engine/scene/Ref.h"
#include "game/progress/GameItem.h"
#include "game/ui/UIScreen.h"

namespace game {

class MyButton;
class MyText;

class UIStore : public UIScreen {
 public:
  static constexpr int ROW_COUNT = GameItem::ITEM_COUNT;

  std::array<eng::Ref<MyText>, ROW_COUNT> txtItemCountList;
  std::array<eng::Ref<MyButton>, ROW_COUNT> btBuyList;
  std::array<eng::Ref<MyText>, ROW_COUNT> txtDescribeList;
  std::array<eng::Ref<MyText>, ROW_COUNT> txtCoinList;
  std::array<eng::Ref<MyButton>, ROW_COUNT> btEquipList;
  std::shared_ptr<eng::Texture> imgEquip;    // the switch of an item not equipped
  std::shared_ptr<eng::Texture> imgEquiped;  // and of an equipped one

  UIStore() : UIScreen(ScreenId::UIStoreSwiper) {}

  void show() override;
  void enableButtons() override;
  void disableButtons() override;
  // Whether a buy button is held down.
  bool isButtonActived() const;

  void onUpdate(float deltaTime) override;

 private:
  void showEquip(int row);
  void buy(int row);
};

}  // namespace game
