/*
 * Lays out the statistics screen: a logo and name picture at the left, a scrolling list of
 * counters in the middle and a list of championship matches at the right. addListPanel makes the
 * panel, camera, list and scroll bar for both lists, and its result must exist before rows can be
 * added, because each counter row draws through that list's camera. The counter rows are all made
 * at once, while the match list gets only the name of a row template. buildMatchStatItem makes a
 * single match row, with placeholder texts and logos. Positions are fractions of the screen, or of
 * the window for things drawn by a window camera; picture rectangles are in layout pixels.
 */
#include <array>
#include <string>

#include "content/screens/MenuArt.h"
#include "content/screens/MenuScreens.h"
#include "content/screens/ScreenParts.h"
#include "content/ui/UiPalette.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenPicture.h"
#include "engine/render/ScreenText.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/progress/StatisticsType.h"
#include "game/screens/career/UIMatchStatItem.h"
#include "game/screens/career/UIStatistics.h"
#include "game/ui/MyButton.h"
#include "game/ui/UIHideSwitcher.h"
#include "game/ui/UIList.h"

namespace content::ui {

namespace {

// The index ties each name to the counter value at the same place in txtDataStat, so reordering
// names here puts them beside the wrong numbers. There are twenty: a smaller STATISTICS_TYPE_COUNT
// fails to compile, a larger one leaves null names at the end.
constexpr std::array<const char*, game::STATISTICS_TYPE_COUNT> kCounterNames{
    "Quick matches played", "Quick matches won",    "Quick match yards",   "Quick match jukes",  "Quick match spins",
    "Quick match scores",   "Quick match tackles",  "Championship games",  "Championship wins",  "Championship yards",
    "Championship jukes",   "Championship spins",   "Championship scores", "Championship tackles", "Coins earned",
    "Rushing yards",        "Jukes",                "Spins",               "Passes",             "Titles won",
};

// Both lists' panels, layout pixels: the panel, and the window its rows scroll in.
constexpr float kPanelWidth = 288.0f, kPanelHeight = 415.0f, kPanelBottom = 5.0f;
constexpr eng::Rect kWindowInPanel{8.0f, 43.0f, 272.0f, 322.0f};
// 0.115 of 322 pixels is about 37, so rows 34 pixels high stand with a gap of about 3 between
// them.
constexpr float kCounterSpacing = 0.115f;  // of the window's height
constexpr float kCounterHeight = 34.0f;
constexpr float kRowWidth = 256.0f, kRowHeight = 44.0f;

struct ListWindow {
  game::UIList* list = nullptr;
  eng::Camera* camera = nullptr;
};

// A panel with its scrolling list: the camera whose viewport is the window, the list's
// object the rows hang under, the scroll bar, and the frame that covers rows sticking out.
ListWindow addListPanel(eng::Object& root, const std::string& name, float panelLeft, const std::string& title) {
  const float sw = 800.0f, sh = 480.0f;
  // For the counters, panelLeft 204 gives a window at x 212, y 48, still 272 by 322. Dividing by
  // 800 and 480 below turns it into the viewport 0.265, 0.1, 0.34, 0.671.
  const eng::Rect window{panelLeft + kWindowInPanel.x, kPanelBottom + kWindowInPanel.y, kWindowInPanel.width, kWindowInPanel.height};
  const float cx = (panelLeft + kPanelWidth * 0.5f) / sw, cy = (kPanelBottom + kPanelHeight * 0.5f) / sh;
  addPicture(root, name + "Window", listWindowTexture(static_cast<int>(window.width), static_cast<int>(window.height)),
             {(window.x + window.width * 0.5f) / sw, (window.y + window.height * 0.5f) / sh},
             {-window.width * 0.5f, -window.height * 0.5f, window.width, window.height}, 0.0f);
  // Depth 6 puts the frame over the list at 2 and the scroll bar at 5; the title at 7 stays above
  // the frame. Lowering the frame below the list would let half-scrolled rows show outside the
  // window.
  addPicture(root, name + "Frame", listFrameTexture(static_cast<int>(kPanelWidth), static_cast<int>(kPanelHeight), kWindowInPanel), {cx, cy},
             {-kPanelWidth * 0.5f, -kPanelHeight * 0.5f, kPanelWidth, kPanelHeight}, 6.0f);
  addLabel(root, name + "Title", title, {cx, (window.y + window.height + 25.0f) / sh}, 7.0f, 16, eng::TextAnchor::MiddleCenter, kGoldText);

  ListWindow w;
  w.camera = addWindowCamera(root, name + "Camera", {window.x / sw, window.y / sh, window.width / sw, window.height / sh});
  eng::Object* listObject = addNode(root, name, {0.0f, 0.0f}, 2.0f);
  w.list = listObject->addComponent<game::UIList>();
  w.list->listCamera = w.camera;
  // Input is limited to the same area that the camera draws, so the two lists side by side don't
  // both answer one drag.
  w.list->relativeInputRect = w.camera->viewport;
  // The bar stands on the window's bottom while the list rests there; the list starts at
  // its top, which lifts the bar to the top.
  eng::Object* bar = addNode(root, name + "ScrollBar", {1.0f - 6.0f / window.width, 0.0f}, 5.0f);
  eng::ScreenPicture* barPicture = addPicture(*bar, "Bar", scrollBarTexture(), {0.0f, 0.0f}, {-3, 0, 6, 60}, 0.0f);
  // The bar is a child of the screen root, but this camera makes its position a fraction of the
  // window: x is 1 - 6 / 272, about 0.978, which leaves 3 pixels between bar and window edge.
  barPicture->renderCamera = w.camera;
  w.list->ojScrollBar = bar;
  w.list->imgScrollBar = barPicture;
  return w;
}

void addCounters(eng::Object& listObject, const ListWindow& w, game::UIStatistics& screen) {
  for (int i = 0; i < game::STATISTICS_TYPE_COUNT; ++i) {
    const float y = kCounterSpacing * static_cast<float>(game::STATISTICS_TYPE_COUNT - 1 - i);
    eng::Object* row = addNode(listObject, "Counter" + std::to_string(i), {0.5f, y}, 0.0f);
    eng::ScreenPicture* back = addPicture(*row, "Back", counterRowTexture(264, static_cast<int>(kCounterHeight), i % 2 == 0), {0.0f, 0.0f},
                                          {-132, 0, 264, kCounterHeight}, 0.0f);
    back->renderCamera = w.camera;
    // Half the row's height as a fraction of the window, 17 / 322 or about 0.053, because the
    // texts are placed from the row's bottom edge.
    const float mid = kCounterHeight * 0.5f / kWindowInPanel.height;
    game::MyText* label = addLabel(*row, "Label", kCounterNames[static_cast<std::size_t>(i)], {-0.46f, mid}, 1.0f, 14, eng::TextAnchor::MiddleLeft);
    game::MyText* value = addLabel(*row, "Value", "0", {0.46f, mid}, 1.0f, 16, eng::TextAnchor::MiddleRight, kGoldText);
    for (game::MyText* t : {label, value}) {
      t->text()->renderCamera = w.camera;
      // The shadow is a text of its own and needs the window camera too, or it would not be
      // clipped and moved with its label.
      if (eng::ScreenText* shadow = t->txtShadow.get()) shadow->renderCamera = w.camera;
    }
    row->addComponent<game::UIHideSwitcher>()->renderCamera = w.camera;
    screen.txtDataStat[static_cast<std::size_t>(i)] = value;
    // The first and last rows' pictures give the list its two ends; with other rows here it would
    // take the wrong extent for its content.
    if (i == 0) w.list->topItem = back;
    if (i == game::STATISTICS_TYPE_COUNT - 1) w.list->bottomItem = back;
  }
}

}  // namespace

// Builds one match row with its origin at the bottom centre. No list is passed in, so unlike
// addCounters it sets no render camera on its pictures and texts.
eng::Object* buildMatchStatItem(eng::Scene& scene, eng::Object* parent) {
  eng::Object* row = scene.createObject("MatchRow", parent);
  row->transform().setLocalPosition({0.5f, 0.0f, 0.0f});
  auto* item = row->addComponent<game::UIMatchStatItem>();
  item->imgBack = addPicture(*row, "Back", historyRowTexture(false, static_cast<int>(kRowWidth), static_cast<int>(kRowHeight)), {0.0f, 0.0f},
                             {-kRowWidth * 0.5f, 0, kRowWidth, kRowHeight}, 0.0f);
  // The second background is kept beside the one in use, so a row can turn into a season heading
  // by swapping textures.
  item->seasonBackTexture = historyRowTexture(true, static_cast<int>(kRowWidth), static_cast<int>(kRowHeight));
  const float mid = kRowHeight * 0.5f / kWindowInPanel.height;
  item->userTeamLogo = addPicture(*row, "UserLogo", nullLogoTexture(), {-0.36f, mid}, {-18, -18, 36, 36}, 1.0f);
  item->opponentTeamLogo = addPicture(*row, "OpponentLogo", nullLogoTexture(), {0.36f, mid}, {-18, -18, 36, 36}, 1.0f);
  item->score = addLabel(*row, "Score", "0:0", {0.0f, mid}, 1.0f, 20);
  // Season and score share the same centre point and would print over each other if both were
  // visible. The season text is dark, and its shadow is switched off below.
  item->season = addLabel(*row, "Season", "SEASON 1", {0.0f, mid}, 1.0f, 18, eng::TextAnchor::MiddleCenter, {0.06f, 0.1f, 0.18f, 1.0f});
  if (game::MyText* season = item->season.get()) season->txtShadow->object().setActive(false);
  row->addComponent<game::UIHideSwitcher>();
  return row;
}

eng::Object* buildStatistics(eng::Scene& scene, eng::Object* parent) {
  eng::Object* root = addScreenRoot(scene, parent, "UIStatistics");
  auto* screen = root->addComponent<game::UIStatistics>();
  addPicture(*root, "LogoPanel", panelTexture(180, 300), {0.13f, 0.55f}, {-90, -150, 180, 300}, 0.0f);
  screen->imgLogo = addPicture(*root, "Logo", nullLogoTexture(), {0.13f, 0.63f}, {-64, -64, 128, 128}, 1.0f);
  // The name picture starts without a texture; only its place and size are settled here.
  screen->imgName = addPicture(*root, "Name", nullptr, {0.13f, 0.42f}, {-84, -13, 168, 26}, 1.0f);

  const ListWindow data = addListPanel(*root, "DataList", 204.0f, "CAREER");
  // The counters hang under the list's own object, so moving that object scrolls them all
  // together.
  addCounters(data.list->object(), data, *screen);
  screen->dataList = data.list;
  const ListWindow matches = addListPanel(*root, "MatchList", 500.0f, "CHAMPIONSHIP MATCHES");
  screen->matchList = matches.list;
  screen->itemTemplate = kMatchRowPrefab;
  screen->btBack = addBackButton(*root);
  screen->buttons = {screen->btBack};
  return root;
}

}  // namespace content::ui
