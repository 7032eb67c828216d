/*
 * Builds the main menu as a carousel of six cards with page dots, two arrows and two icon buttons,
 * and ties them to one menu component. A constant table drives the carousel: each row gives a
 * card's icon and label and the menu field that receives its button. The row order is also the
 * order of the list's items, which the menu's item constants rely on. The finished menu is
 * returned switched off.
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
#include "game/screens/menu/UIMainMenu.h"
#include "game/ui/MyButton.h"
#include "game/ui/UIAlignList.h"

namespace content::ui {

namespace {

// One carousel card. The member pointer says which UIMainMenu field receives the finished button,
// so a single loop can fill six different fields.
struct Entry {
  const char* name;
  Icon icon;
  const char* label;
  eng::Ref<game::MyButton> game::UIMainMenu::*button;
};

// The carousel's entries in order; the menu opens on the quick match, tutorial or
// championship entry by the mode played last.
constexpr std::array<Entry, 6> kEntries{{
    {"Store", Icon::Bag, "STORE", &game::UIMainMenu::btStore},
    {"Achievements", Icon::Star, "ACHIEVEMENTS", &game::UIMainMenu::btAchievements},
    {"Tutorial", Icon::Question, "TUTORIAL", &game::UIMainMenu::btTurtorial},
    {"QuickMatch", Icon::Ball, "QUICK MATCH", &game::UIMainMenu::btQuickFire},
    {"Championship", Icon::Trophy, "CHAMPIONSHIP", &game::UIMainMenu::btChampionships},
    {"Statistics", Icon::Bars, "STATISTICS", &game::UIMainMenu::btStatistics},
}};
// The menu's item constants index this table, so reordering the rows without changing them stops
// the build here. string_view makes the check compare text rather than pointers.
static_assert(std::string_view(kEntries[game::UIMainMenu::QUICK_MATCH_ITEM].label) == "QUICK MATCH");
static_assert(std::string_view(kEntries[game::UIMainMenu::TUTORIAL_ITEM].label) == "TUTORIAL");
static_assert(std::string_view(kEntries[game::UIMainMenu::CHAMPIONSHIP_ITEM].label) == "CHAMPIONSHIP");

constexpr float kCarouselY = 0.53f;

game::MyButton* addCard(eng::Object& list, const Entry& entry, float x) {
  eng::Object* o = addNode(list, std::string("bt") + entry.name, {x, kCarouselY}, 0.0f);
  o->transform().setLocalScale({0.0f, 0.0f, 1.0f});
  auto* picture = o->addComponent<eng::ScreenPicture>();
  picture->texture = menuCardTexture(entry.icon, entry.label);
  const float w = kMenuCardWidth, h = kMenuCardHeight;
  picture->pixelInset = {-w * 0.5f, -h * 0.5f, w, h};
  auto* button = o->addComponent<game::MyButton>();
  // Pressed, the card darkens.
  button->activedType = game::ButtonActivedType::ChangeColor;
  // Pressed is 92 against 128, about 72 percent of the normal level, with the alpha unchanged.
  button->normalColor = {128, 128, 128, 128};
  button->activedColor = {92, 92, 92, 128};
  // Scaled to the screen now, so the carousel sizes its items from the real picture.
  button->init();
  auto* item = o->addComponent<game::UIAlignListItem>();
  item->type = 1;
  item->button = button;
  return button;
}

}  // namespace

game::UIMainMenu* buildMainMenu(eng::Scene& scene) {
  eng::Object* root = addScreenRoot(scene, nullptr, "UIMainMenu");
  auto* menu = root->addComponent<game::UIMainMenu>();

  eng::Object* listObject = addNode(*root, "EntryList", {0.0f, 0.0f}, 2.0f);
  auto* list = listObject->addComponent<game::UIAlignList>();
  list->space = 0.3f;
  list->textureOffset = 0.5f;
  list->relativeInputRect = {0.0f, 0.2f, 1.0f, 0.62f};
  for (std::size_t i = 0; i < kEntries.size(); ++i) {
    // The cards are all created at the middle of the screen; their spacing is left to the align
    // list.
    game::MyButton* card = addCard(*listObject, kEntries[i], 0.5f);
    menu->*kEntries[i].button = card;
    list->items.emplace_back(card->object().getComponent<game::UIAlignListItem>());
  }
  menu->alignList = list;

  for (std::size_t i = 0; i < kEntries.size(); ++i) {
    // 2.5 is half of six entries less one and centres the row: the dots run from 0.42 to 0.58. It
    // has to change with the table's length.
    const float x = 0.5f + (static_cast<float>(i) - 2.5f) * 0.032f;
    menu->imgFlags.emplace_back(addPicture(*root, "Flag" + std::to_string(i), pageDotTexture(), {x, 0.2f}, {-7, -7, 14, 14}, 3.0f));
  }
  menu->imgLefRight.emplace_back(addPicture(*root, "ArrowLeft", symbolTexture(Icon::Back, 44, kGold), {0.055f, kCarouselY}, {-22, -22, 44, 44}, 3.0f));
  menu->imgLefRight.emplace_back(addPicture(*root, "ArrowRight", symbolTexture(Icon::Next, 44, kGold), {0.945f, kCarouselY}, {-22, -22, 44, 44}, 3.0f));

  menu->btSetting = addIconButton(*root, "btSetting", Icon::Gear, {0.07f, 0.09f}, 56, 4.0f);
  menu->btMoreGames = addIconButton(*root, "btMoreGames", Icon::Grid, {0.93f, 0.09f}, 56, 4.0f);
  // The cards are not in this list; they are held by the align list and by their own fields.
  menu->buttons = {menu->btSetting, menu->btMoreGames};
  // The caller has to switch the menu on before it can be seen.
  root->setActive(false);
  return menu;
}

}  // namespace content::ui
