/*
 * Builds the achievements screen as a row of swipeable pages, each a grid of cards, with one dot
 * per page below. The cards start with empty texts and a bonus of 0, and their parts are stored in
 * the card component for the screen to fill. The page count follows from the number of achievement
 * types, so a new type needs no change to the layout.
 */
#include <string>

#include "content/screens/MenuArt.h"
#include "content/screens/MenuScreens.h"
#include "content/screens/ScreenParts.h"
#include "content/ui/UiPalette.h"
#include "engine/render/ScreenPicture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/progress/AchievementsType.h"
#include "game/screens/career/UIAchievements.h"
#include "game/ui/MyButton.h"
#include "game/ui/UIAchievementsSwiper.h"

namespace content::ui {

namespace {

constexpr int kColumns = 3;
constexpr int kRows = 2;
constexpr int kCardsPerPage = kColumns * kRows;
// Rounds up, so a partly filled page still counts: 12 types give (12 + 5) / 6 = 2 pages, 13 give
// 3.
constexpr int kPages = (game::ACHIEVEMENTS_TYPE_COUNT + kCardsPerPage - 1) / kCardsPerPage;
constexpr float kColumnStep = 0.31f;
constexpr float kRowY[kRows] = {0.64f, 0.3f};

// The index counts from zero but the object's name from one, so index 0 becomes "Card1".
game::UIAchievementsItem* addCard(eng::Object& page, int index, float x, float y) {
  eng::Object* o = addNode(page, "Card" + std::to_string(index + 1), {x, y}, 0.0f);
  auto* card = o->addComponent<game::UIAchievementsItem>();
  addPicture(*o, "Back", panelTexture(236, 150), {0.0f, 0.0f}, {-118, -75, 236, 150}, 0.0f);
  card->myName = addLabel(*o, "Name", "", {0.0f, 0.1f}, 1.0f, 17, eng::TextAnchor::MiddleCenter, kGoldText);
  card->describe = addLabel(*o, "Describe", "", {0.0f, 0.012f}, 1.0f, 13, eng::TextAnchor::MiddleCenter, kPaleText);
  addPicture(*o, "Coin", coinTexture(), {-0.03f, -0.098f}, {-12, -12, 24, 24}, 1.0f);
  card->numBonus = addLabel(*o, "Bonus", "0", {-0.012f, -0.098f}, 1.0f, 17, eng::TextAnchor::MiddleLeft, kGoldText);
  card->obtainFlag = addPicture(*o, "Obtained", obtainedTexture(), {0.115f, 0.105f}, {-17, -17, 34, 34}, 2.0f);
  return card;
}

}  // namespace

eng::Object* buildAchievements(eng::Scene& scene, eng::Object* parent) {
  eng::Object* root = addScreenRoot(scene, parent, "UIAchievements");
  auto* screen = root->addComponent<game::UIAchievements>();
  eng::Object* pages = addNode(*root, "Pages", {0.0f, 0.0f}, 1.0f);
  auto* swiper = pages->addComponent<game::UIAchievementsSwiper>();
  for (int p = 0; p < kPages; ++p) {
    // Pages stand one screen width apart, with their middles at 0.5, 1.5, 2.5; card positions are
    // relative to that middle.
    eng::Object* page = addNode(*pages, "Page" + std::to_string(p + 1), {0.5f + static_cast<float>(p), 0.0f}, 0.0f);
    swiper->pager.swiperItems.emplace_back(page);
    for (int k = 0; k < kCardsPerPage; ++k) {
      const int index = p * kCardsPerPage + k;
      // The last page may have fewer cards than places.
      if (index >= game::ACHIEVEMENTS_TYPE_COUNT) break;
      // Columns fall at -0.31, 0 and 0.31. Card k = 4 is column 1 of row 1, so it sits at x = 0, y
      // = 0.3.
      const float x = (static_cast<float>(k % kColumns) - 1.0f) * kColumnStep;
      screen->items.emplace_back(addCard(*page, index, x, kRowY[k / kColumns]));
    }
    // Centres the row of dots on 0.5 for any page count: three pages give 0.468, 0.5 and 0.532.
    const float dotX = 0.5f + (static_cast<float>(p) - (kPages - 1) * 0.5f) * 0.032f;
    screen->imgFlags.emplace_back(addPicture(*root, "Flag" + std::to_string(p), pageDotTexture(), {dotX, 0.06f}, {-7, -7, 14, 14}, 5.0f));
  }
  screen->swiper = swiper;
  screen->btBack = addBackButton(*root);
  screen->buttons = {screen->btBack};
  return root;
}

}  // namespace content::ui
