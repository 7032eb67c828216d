/*
 * Builds the screen before a match: the user's logo against an opponent picked from a vertical
 * carousel, with a strength gauge and a choice of match length. buildTeamVersus creates the
 * UITeamVS component first, and three helpers then each add one group and store its parts in that
 * component. The match length group must come before the button list, which includes its plus and
 * minus buttons. The finished screen is returned switched off.
 */
#include <string>

#include "content/screens/MenuArt.h"
#include "content/screens/MenuScreens.h"
#include "content/screens/ScreenParts.h"
#include "content/ui/UiPalette.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenPicture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/match/MatchLengths.h"
#include "game/screens/menu/UITeamVS.h"
#include "game/ui/MyButton.h"
#include "game/ui/UIAlignList.h"

namespace content::ui {

namespace {

// Shared by the opponent logo, the title, the arrows and the carousel window, so the whole column
// moves together when this changes.
constexpr float kOpponentX = 0.62f;
constexpr float kCentreY = 0.52f;

void buildOpponentCarousel(eng::Object& root, game::UITeamVS& screen) {
  eng::Object* listObject = addNode(root, "OpponentList", {0.0f, 0.0f}, 3.0f);
  auto* list = listObject->addComponent<game::UIAlignList>();
  list->isDynamicAddItem = true;
  list->moveType = 1;
  // The opponents turn in a window of their own column, so none is drawn over the title
  // or the match length.
  const eng::Rect window{kOpponentX - 0.13f, 0.22f, 0.26f, 0.6f};
  list->renderCamera = addWindowCamera(root, "OpponentListCamera", window);
  // List distances are fractions of the window, not of the screen: 0.236 / 0.6 is about 0.393 of
  // the window between badges.
  list->space = 0.236f / window.height;
  // Puts the chosen badge level with the user's logo: (0.52 - 0.22) / 0.6 = 0.5, the middle of the
  // window. Moving the window without this would break the line-up.
  list->textureOffset = (kCentreY - window.y) / window.height;
  list->relativeInputRect = window;
  screen.alignList = list;
  screen.itemTemplate = kTeamBadgePrefab;
  // Half the window's width, which on screen is 0.49 + 0.13 = 0.62, the same as kOpponentX.
  screen.itemStandardPos = {0.5f, 0.0f, 0.0f};

  eng::Object* arrows = addNode(root, "UpDown", {0.0f, 0.0f}, 4.0f);
  // Up goes in first, so index 0 is up and 1 is down. The common parent lets both be shown or
  // hidden in one step.
  screen.imgUpDown.emplace_back(addPicture(*arrows, "Up", symbolTexture(Icon::Up, 36, kGold), {kOpponentX + 0.11f, kCentreY + 0.1f}, {-18, -18, 36, 36}, 0.0f));
  screen.imgUpDown.emplace_back(addPicture(*arrows, "Down", symbolTexture(Icon::Down, 36, kGold), {kOpponentX + 0.11f, kCentreY - 0.1f}, {-18, -18, 36, 36}, 0.0f));
  screen.ojUpDown = arrows;
}

void buildStrengthGauge(eng::Object& root, game::UITeamVS& screen) {
  eng::Object* power = addNode(root, "Power", {0.0f, 0.0f}, 4.0f);
  const float top = game::UITeamVS::indexYpos_max, bottom = game::UITeamVS::indexYpos_min;
  // The gauge is centred between the marker's limits, but its 164 pixel height is fixed: other
  // limits would move it without stretching it.
  addPicture(*power, "Gauge", gaugeTexture(), {0.945f, (top + bottom) * 0.5f}, {-9, -82, 18, 164}, 0.0f);
  addLabel(*power, "Label", "STRENGTH", {0.93f, top + 0.1f}, 0.0f, 13, eng::TextAnchor::MiddleCenter, kPaleText);
  // The marker starts at the top limit. Its object is handed over below so that it can be moved
  // along the gauge.
  eng::ScreenPicture* marker = addPicture(*power, "Marker", symbolTexture(Icon::Play, 26, kWhite), {0.9f, top}, {-13, -13, 26, 26}, 1.0f);
  screen.transPowerIndex = &marker->object();
  screen.ojPower = power;
}

void buildMatchLength(eng::Object& root, game::UITeamVS& screen) {
  eng::Object* timer = addNode(root, "Timer", {0.0f, 0.0f}, 4.0f);
  addLabel(*timer, "Label", "MATCH LENGTH", {0.5f, 0.2f}, 0.0f, 14, eng::TextAnchor::MiddleCenter, kPaleText);
  screen.btReduceTime = addIconButton(*timer, "btReduceTime", Icon::Minus, {0.39f, 0.1f}, 48, 0.0f);
  screen.btAddTime = addIconButton(*timer, "btAddTime", Icon::Plus, {0.61f, 0.1f}, 48, 0.0f);
  // Both lists grow together, so one index gives a length and its picture; a length of 5 would add
  // 5.0 and "5 MIN". MATCH_LENGTHS may not be empty, because front() is read right after.
  for (int minutes : game::MATCH_LENGTHS) {
    screen.timeList.push_back(static_cast<float>(minutes));
    screen.textureTimeList.push_back(wordTexture(std::to_string(minutes) + " MIN", 140, 44));
  }
  screen.imgTime = addPicture(*timer, "Time", screen.textureTimeList.front(), {0.5f, 0.1f}, {-70, -22, 140, 44}, 0.0f);
  screen.ojTimer = timer;
}

}  // namespace

game::UITeamVS* buildTeamVersus(eng::Scene& scene) {
  eng::Object* root = addScreenRoot(scene, nullptr, "UITeamVS");
  auto* screen = root->addComponent<game::UITeamVS>();
  const float s = kTeamBadgeSize;
  screen->imgUserTeamLogo = addPicture(*root, "UserTeamLogo", nullLogoTexture(), {0.22f, kCentreY}, {-s * 0.5f, -s * 0.5f, s, s}, 2.0f);
  addLabel(*root, "You", "YOU", {0.22f, kCentreY - 0.17f}, 2.0f, 16, eng::TextAnchor::MiddleCenter, kPaleText);
  addPicture(*root, "Versus", wordTexture("VS", 90, 64), {0.42f, kCentreY}, {-45, -32, 90, 64}, 2.0f);
  // Stands in the same spot as the carousel's chosen badge but at depth 2, behind the list at 3.
  screen->imgOpponetTeamLogo = addPicture(*root, "OpponentTeamLogo", nullLogoTexture(), {kOpponentX, kCentreY}, {-s * 0.5f, -s * 0.5f, s, s}, 2.0f);
  eng::ScreenPicture* title = addPicture(*root, "Title", wordTexture("CHOOSE YOUR OPPONENT", 300, 26), {kOpponentX, 0.855f}, {-150, -13, 300, 26}, 5.0f);
  screen->imgTitle = title;
  buildOpponentCarousel(*root, *screen);
  buildStrengthGauge(*root, *screen);
  buildMatchLength(*root, *screen);
  screen->btPlay = addButton(*root, "btPlay", ButtonStyle::Go, "PLAY", {0.86f, 0.1f}, {150, 56}, 5.0f);
  screen->btBack = addBackButton(*root);
  // btAddTime and btReduceTime are set by buildMatchLength, so this line has to follow that call.
  screen->buttons = {screen->btPlay, screen->btBack, screen->btAddTime, screen->btReduceTime};
  // Switched off last, once everything is in place; the screen stays hidden until it is activated.
  root->setActive(false);
  return screen;
}

}  // namespace content::ui
