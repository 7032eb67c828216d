/*
 * Builds the store screen from two pages, items and upgrades, that sit side by side, one screen
 * width apart, under a swiper. Each page builder creates the page's component, fills its per-row
 * arrays and hands the component back through a reference parameter, which buildStore then gives
 * to the swiper. Titles, page dots and the back button belong to the root rather than to a page,
 * so they keep their place when the pages move.
 */
#include <array>
#include <string>

#include "content/screens/MenuArt.h"
#include "content/screens/MenuScreens.h"
#include "content/screens/ScreenParts.h"
#include "content/ui/UiPalette.h"
#include "engine/render/ScreenPicture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/screens/career/UIStore.h"
#include "game/screens/career/UIUpgrade.h"
#include "game/ui/MyButton.h"
#include "game/ui/PropertyTextures.h"
#include "game/ui/UIStoreSwiper.h"

namespace content::ui {

namespace {

constexpr float kUpgradeTop = 0.745f;
// On a 480 pixel high layout this is about 52 pixels, which leaves some 6 between rows 46 high.
// Row 2 stands at 0.745 - 0.216 = 0.529.
constexpr float kUpgradeStep = 0.108f;
// The loop in buildItemPage runs to ROW_COUNT, so a further item needs its height added here as
// well as a badge.
constexpr float kItemRows[] = {0.64f, 0.36f};
constexpr std::array<const char*, game::UIStore::ROW_COUNT> kItemBadges{"x2", "SLOW"};

// A price: the coin and the number beside it.
game::MyText* addPrice(eng::Object& row, float x, float y) {
  // The text begins 0.022 of the width to the right, about 18 pixels on an 800 pixel layout, which
  // clears the coin's half width of 13. Only the number is returned, since the coin doesn't
  // change.
  addPicture(row, "Coin", coinTexture(), {x, y}, {-13, -13, 26, 26}, 1.0f);
  return addLabel(row, "Price", "0", {x + 0.022f, y}, 1.0f, 18, eng::TextAnchor::MiddleLeft, kGoldText);
}

eng::Object* buildUpgradePage(eng::Object& root, game::UIUpgrade*& page) {
  // At x 0.5 this page is the one in view at first. Everything in its rows is placed from the
  // screen's centre, so negative x lies to the left.
  eng::Object* o = addNode(root, "UpgradePage", {0.5f, 0.0f}, 1.0f);
  page = o->addComponent<game::UIUpgrade>();
  for (int i = 0; i < game::SKILL_TYPE_COUNT; ++i) {
    const float y = kUpgradeTop - kUpgradeStep * static_cast<float>(i);
    eng::Object* row = addNode(*o, "Skill" + std::to_string(i), {0.0f, 0.0f}, 0.0f);
    addPicture(*row, "Back", counterRowTexture(700, 46, i % 2 == 0), {0.0f, y}, {-350, -23, 700, 46}, 0.0f);
    const std::size_t r = static_cast<std::size_t>(i);
    page->txtDescribeList[r] = addLabel(*row, "Describe", "", {-0.415f, y}, 1.0f, 17, eng::TextAnchor::MiddleLeft);
    page->propertyList[r] = addPips(*row, "Pips", game::MAX_UPGRADE_LEVEL, {0.02f, y}, 1.0f);
    page->txtCoinList[r] = addPrice(*row, 0.17f, y);
    page->btUpgradeList[r] = addButton(*row, "btUpgrade", ButtonStyle::Go, "UPGRADE", {0.35f, y}, {130, 44}, 1.0f);
  }
  return o;
}

eng::Object* buildItemPage(eng::Object& root, game::UIStore*& page) {
  // One screen width left of the upgrade page: the 740 pixel panels then end about 30 pixels
  // beyond the left screen edge.
  eng::Object* o = addNode(root, "ItemPage", {-0.5f, 0.0f}, 1.0f);
  page = o->addComponent<game::UIStore>();
  // Both textures are set before the loop, because each equip button takes imgEquip as its first
  // picture.
  page->imgEquip = equipTexture(false);
  page->imgEquiped = equipTexture(true);
  for (int i = 0; i < game::UIStore::ROW_COUNT; ++i) {
    const float y = kItemRows[i];
    const std::size_t r = static_cast<std::size_t>(i);
    eng::Object* row = addNode(*o, "Item" + std::to_string(i), {0.0f, 0.0f}, 0.0f);
    addPicture(*row, "Back", panelTexture(740, 112), {0.0f, y}, {-370, -56, 740, 112}, 0.0f);
    addPicture(*row, "Badge", itemBadgeTexture(kItemBadges[r]), {-0.39f, y}, {-32, -32, 64, 64}, 1.0f);
    page->txtDescribeList[r] = addLabel(*row, "Describe", "", {-0.33f, y}, 1.0f, 18, eng::TextAnchor::MiddleLeft);
    addLabel(*row, "StockLabel", "IN STOCK", {0.05f, y + 0.035f}, 1.0f, 12, eng::TextAnchor::MiddleCenter, kPaleText);
    page->txtItemCountList[r] = addLabel(*row, "Stock", "0", {0.05f, y - 0.02f}, 1.0f, 24);
    page->txtCoinList[r] = addPrice(*row, 0.12f, y);
    page->btBuyList[r] = addButton(*row, "btBuy", ButtonStyle::Primary, "BUY", {0.28f, y}, {90, 48}, 1.0f);
    game::MyButton* equip = addButton(*row, "btEquip", ButtonStyle::Secondary, "", {0.395f, y}, {100, 48}, 1.0f);
    // The button is made with no text, and the equip texture replaces its style picture.
    equip->picture()->texture = page->imgEquip;
    equip->activedType = game::ButtonActivedType::ChangeScale;
    page->btEquipList[r] = equip;
  }
  return o;
}

}  // namespace

eng::Object* buildStore(eng::Scene& scene, eng::Object* parent) {
  eng::Object* root = addScreenRoot(scene, parent, "UIStoreSwiper");
  auto* swiper = root->addComponent<game::UIStoreSwiper>();
  game::UIStore* items = nullptr;
  game::UIUpgrade* upgrades = nullptr;
  buildItemPage(*root, items);
  buildUpgradePage(*root, upgrades);
  swiper->uiStore = items;
  swiper->uiUpgrade = upgrades;
  const char* titles[] = {"ITEMS", "UPGRADES"};
  for (int i = 0; i < 2; ++i) {
    // The two titles land at 0.39 and 0.61, and the dots below at 0.484 and 0.516. Both vectors
    // keep the order items, upgrades, so index 0 is the item page in each.
    const float x = 0.5f + (static_cast<float>(i) - 0.5f) * 0.22f;
    swiper->titles.emplace_back(addPicture(*root, std::string("Title") + titles[i], wordTexture(titles[i], 170, 36), {x, 0.835f}, {-85, -18, 170, 36}, 5.0f));
    swiper->flags.emplace_back(addPicture(*root, "Flag" + std::to_string(i), pageDotTexture(), {0.5f + (static_cast<float>(i) - 0.5f) * 0.032f, 0.06f}, {-7, -7, 14, 14}, 5.0f));
  }
  swiper->btBack = addBackButton(*root);
  return root;
}

}  // namespace content::ui
