/*
 * Lays out the championship bracket on three pages and gives each team place to the screen
 * component in a fixed slot. Two side pages mirror each other with groups, quarter-finals and
 * semi-finals, and the middle page holds the final. The places start with an empty logo; the slot
 * order in the arrays is what ties a place to its spot in the bracket, so positions and indices
 * have to change together.
 */
#include <string>

#include "content/screens/MenuArt.h"
#include "content/screens/MenuScreens.h"
#include "content/screens/ScreenParts.h"
#include "content/ui/UiPalette.h"
#include "engine/render/ScreenPicture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/screens/career/UIChampionships.h"
#include "game/ui/MyButton.h"
#include "game/ui/UIChampionshipsSwiper.h"

namespace content::ui {

namespace {

// The bracket runs across the three pages, groups A and B on the left page, the final in
// the middle, groups C and D on the right; x is from the page's middle.
constexpr float kGroupColumns[4] = {-0.37f, -0.2f, 0.2f, 0.37f};
constexpr float kGroupRows[4] = {0.7f, 0.58f, 0.46f, 0.34f};
constexpr float kQuarterX = 0.03f;
constexpr float kQuarterRows[4] = {0.7f, 0.6f, 0.44f, 0.34f};
constexpr float kSemiX = 0.13f;
constexpr float kSemiRows[2] = {0.57f, 0.47f};
constexpr float kTitleY = 0.8f;
constexpr const char* kGroupNames[4] = {"GROUP A", "GROUP B", "GROUP C", "GROUP D"};

// Builds one team place, with its size in pixels. The number of result icons also selects the
// layout: three for a group place, one for a quarter-final, none for a semi-final or the final,
// where the logo is centred.
game::UIChampionshipsTeam* addPlace(eng::Object& page, const std::string& name, eng::Vec2 at, int width, int height, int resultIcons) {
  eng::Object* o = addNode(page, name, at, 0.0f);
  auto* place = o->addComponent<game::UIChampionshipsTeam>();
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  place->imgBack = addPicture(*o, "Back", placeBackTexture(width, height), {0.0f, 0.0f}, {-w * 0.5f, -h * 0.5f, w, h}, 0.0f);
  const float logoSize = h - 8.0f;
  // Pixels are divided by the 800-pixel screen width to give a position. A group place is 128 by
  // 44, so its logo is 36 wide and its middle lies at -64 + 4 + 18 = -42 pixels, leaving a margin
  // of 4 on the left.
  const float logoX = resultIcons > 0 ? (-w * 0.5f + 4.0f + logoSize * 0.5f) / 800.0f : 0.0f;
  place->imgTeamLogo = addPicture(*o, "Logo", nullLogoTexture(), {logoX, 0.0f}, {-logoSize * 0.5f, -logoSize * 0.5f, logoSize, logoSize}, 1.0f);
  for (int k = 0; k < resultIcons; ++k) {
    // Icons are 18 pixels wide at steps of 21, so gaps of 3 remain. In a group place their middles
    // fall at -10, 11 and 32 pixels.
    const float x = logoX + (logoSize * 0.5f + 14.0f + 21.0f * static_cast<float>(k)) / 800.0f;
    eng::ScreenPicture* icon = addPicture(*o, "Result" + std::to_string(k), resultTexture(0), {x, 0.0f}, {-9, -9, 18, 18}, 1.0f);
    // Three icons fill the list, one per group match; a lone icon goes to the single field
    // instead, so a count of two would keep just the last one.
    if (resultIcons == 3)
      place->imgGroupMatchResultList[static_cast<std::size_t>(k)] = icon;
    else
      place->imgMatchResult = icon;
  }
  return place;
}

void addTitle(eng::Object& page, const std::string& name, const std::string& text, float x) {
  addLabel(page, name, text, {x, kTitleY}, 1.0f, 13, eng::TextAnchor::MiddleCenter, kGoldText);
}

// One side of the bracket: two groups, their quarter-finals and semi-final. `side` is -1
// for the left page (A, B) and +1 for the right one (C, D).
void buildSidePage(eng::Object& page, game::UIChampionships& screen, int side) {
  // The left page takes groups 0 and 1, the right one 2 and 3. Each group owns four consecutive
  // slots, so group 2, row 1 is slot 4 * 2 + 1 = 9.
  const int firstGroup = side < 0 ? 0 : 2;
  for (int g = firstGroup; g < firstGroup + 2; ++g) {
    addTitle(page, std::string("Title") + kGroupNames[g], kGroupNames[g], kGroupColumns[g]);
    for (int j = 0; j < 4; ++j)
      screen.groupTeams[static_cast<std::size_t>(4 * g + j)] =
          addPlace(page, "Group" + std::to_string(g) + "_" + std::to_string(j), {kGroupColumns[g], kGroupRows[j]}, 128, 44, 3);
  }
  // Quarter-final places 0 to 3 belong to the left page and 4 to 7 to the right. Negating the side
  // mirrors the x: +0.03 on the left page, -0.03 on the right, so the rounds always run towards
  // the final.
  const int firstQuarter = side < 0 ? 0 : 4;
  addTitle(page, "TitleQuarter", "QUARTER", -side * kQuarterX);
  for (int k = 0; k < 4; ++k)
    screen.knockout8in4Teams[static_cast<std::size_t>(firstQuarter + k)] =
        addPlace(page, "Quarter" + std::to_string(firstQuarter + k), {-side * kQuarterX, kQuarterRows[k]}, 92, 44, 1);
  // Two semi-final places per side: slots 0 and 1 on the left, 2 and 3 on the right.
  const int firstSemi = side < 0 ? 0 : 2;
  addTitle(page, "TitleSemi", "SEMI", -side * kSemiX);
  for (int k = 0; k < 2; ++k)
    screen.knockout4in2Teams[static_cast<std::size_t>(firstSemi + k)] =
        addPlace(page, "Semi" + std::to_string(firstSemi + k), {-side * kSemiX, kSemiRows[k]}, 56, 44, 0);
}

void buildFinalPage(eng::Object& page, game::UIChampionships& screen) {
  addPicture(page, "Trophy", symbolTexture(Icon::Trophy, 84, kGold), {0.0f, 0.69f}, {-42, -42, 84, 84}, 1.0f);
  addTitle(page, "TitleFinal", "BRIMVALE BOWL", 0.0f);
  // The two finalists stand 0.05 to either side of the page's middle.
  for (int k = 0; k < 2; ++k)
    screen.superbowTeams[static_cast<std::size_t>(k)] = addPlace(page, "Final" + std::to_string(k), {(k == 0 ? -1.0f : 1.0f) * 0.05f, 0.52f}, 68, 60, 0);
}

}  // namespace

eng::Object* buildChampionships(eng::Scene& scene, eng::Object* parent) {
  eng::Object* root = addScreenRoot(scene, parent, "UIChampionships");
  auto* screen = root->addComponent<game::UIChampionships>();
  for (int i = 0; i < game::UIChampionshipsTeam::RESULT_ICON_COUNT; ++i) screen->textureMatchResultList[static_cast<std::size_t>(i)] = resultTexture(i);

  eng::Object* pages = addNode(*root, "Pages", {0.0f, 0.0f}, 1.0f);
  auto* swiper = pages->addComponent<game::UIChampionshipsSwiper>();
  // Keeps swipes off the strip with the buttons. The tallest, 56 of 480 pixels around 0.09,
  // reaches about 0.148, so 0.17 covers it with a little room.
  swiper->excludeInputRect = {0.0f, 0.0f, 1.0f, 0.17f};
  // Pages are 0.4 apart, less than a screen width, so neighbours overlap the view. With the final
  // in the middle, the semi-finals still show at 0.1 + 0.13 = 0.23 and 0.9 - 0.13 = 0.77, while
  // the outermost groups lie off the screen.
  eng::Object* left = addNode(*pages, "PageAB", {0.1f, 0.0f}, 0.0f);
  eng::Object* middle = addNode(*pages, "PageFinal", {0.5f, 0.0f}, 0.0f);
  eng::Object* right = addNode(*pages, "PageCD", {0.9f, 0.0f}, 0.0f);
  buildSidePage(*left, *screen, -1);
  buildFinalPage(*middle, *screen);
  buildSidePage(*right, *screen, 1);
  swiper->pager.swiperItems = {left, middle, right};
  screen->swiper = swiper;

  // Both flags are made once with a placeholder position and size, and stay hidden until they are
  // switched on.
  screen->imgUserTeamFlag = addPicture(*root, "UserFlag", placeFlagTexture(true), {0.0f, 0.0f}, {0, 0, 10, 10}, 0.0f);
  screen->imgOpponentTeamFlag = addPicture(*root, "OpponentFlag", placeFlagTexture(false), {0.0f, 0.0f}, {0, 0, 10, 10}, 0.0f);
  screen->imgUserTeamFlag->object().setActive(false);
  screen->imgOpponentTeamFlag->object().setActive(false);

  auto pageButton = [&](const char* name, const char* label, float x) {
    game::MyButton* b = addButton(*root, name, ButtonStyle::Secondary, label, {x, 0.09f}, {120, 48}, 4.0f);
    b->isDisableChangeFace = true;
    return b;
  };
  screen->btAB = pageButton("btAB", "A / B", 0.3f);
  screen->btSuperbowl = pageButton("btSuperbowl", "FINAL", 0.5f);
  screen->btCD = pageButton("btCD", "C / D", 0.7f);
  screen->btNext = addButton(*root, "btNext", ButtonStyle::Go, "NEXT", {0.885f, 0.09f}, {140, 56}, 4.0f);
  screen->btBack = addBackButton(*root);
  screen->buttons = {screen->btAB, screen->btSuperbowl, screen->btCD, screen->btNext, screen->btBack};
  return root;
}

}  // namespace content::ui
