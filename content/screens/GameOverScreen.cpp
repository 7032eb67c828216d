// The game-over screen: the result over both teams' scores and figures, the rewards line,
// restart or next, menu and upgrade (with a badge counting the upgrades the coins pay for),
// the championship's end dialog and the rating invitation.
#include <string>

#include "content/screens/MatchScreenParts.h"
#include "content/screens/MatchScreens.h"
#include "content/teams/Canvas.h"
#include "content/ui/ArtTools.h"
#include "content/ui/UiPalette.h"
#include "engine/render/ScreenPicture.h"
#include "engine/render/ScreenText.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "game/screens/match/UIGameOver.h"
#include "game/ui/MyButton.h"

namespace content::ui {

namespace {

using K = eng::Key;
// Depth shared by the main parts of the screen; the scores are placed one above it and the upgrade
// badge two.
constexpr float kOn = 2.0f;

// Draws a result word at kDetail times its shown size of 360 by 70, with the outline scaled alike.
// The cache key holds the word but not the colour, so a word has to be asked for in the same
// colour each time.
std::shared_ptr<eng::Texture> resultWord(const char* word, Rgba fill) {
  return cached(std::string("match_result_") + word, [=] {
    PixelImage image = blankImage(360 * kDetail, 70 * kDetail);
    drawWord(image, word, fill, kInk, 0.72f, 3.0f * kDetail);
    return image;
  });
}

// Builds the end dialog under the normal view, so hiding that view hides the dialog too. Its node
// sits at the origin, which lets the children use plain screen positions, and its depth of 20
// lifts it over the table and buttons.
void buildDialog(eng::Object& root, game::UIGameOver& screen) {
  eng::Object* dialog = addNode(root, "ojDialog", {0.0f, 0.0f}, 20.0f);
  screen.ojDialog = dialog;
  // The shade reaches 400 and 240 pixels from the centre, which covers the full 800 by 480 screen.
  addPicture(*dialog, "Shade", halfBlack(), {0.5f, 0.5f}, {-400, -240, 800, 480}, 0.0f);
  addPicture(*dialog, "Panel", panelTexture(460, 270), {0.5f, 0.5f}, {-230, -135, 460, 270}, 1.0f);
  game::MyText* text = addLabel(*dialog, "txtDialogDescribe", "", {0.5f, 0.56f}, 2.0f, 21);
  if (eng::ScreenText* t = text->text()) t->lineSpacing = 1.15f;
  screen.txtDialogDescribe = text;
  game::MyButton* ok = addButton(*dialog, "btOk", ButtonStyle::Go, "OK", {0.5f, 0.31f}, {160, 56}, 2.0f);
  setHotKeys(*ok, {K::Return, K::Space});
  screen.btOk = ok;
  // Appends to the screen's button list, so the list must have been assigned before this runs.
  screen.buttons.emplace_back(ok);
}

// Builds the rating invitation beside the normal view, directly under the root, so it can show
// while that view is hidden. Like the dialog, it appends its buttons to a list that must already
// be assigned.
void buildRating(eng::Object& root, game::UIGameOver& screen) {
  eng::Object* panel = addNode(root, "UIRate5Star", {0.0f, 0.0f}, kOn);
  auto* rate = panel->addComponent<game::UIRate5Star>();
  addPicture(*panel, "Panel", panelTexture(480, 250), {0.5f, 0.48f}, {-240, -125, 480, 250}, 0.0f);
  addLabel(*panel, "Title", "ENJOYING THE GAME?", {0.5f, 0.64f}, 1.0f, 26, eng::TextAnchor::MiddleCenter, kGoldText);
  addLabel(*panel, "Text", "Give it five stars in the store!", {0.5f, 0.53f}, 1.0f, 19);
  game::MyButton* back = addButton(*panel, "btBack", ButtonStyle::Secondary, "LATER", {0.38f, 0.36f}, {170, 56}, 1.0f);
  game::MyButton* rateButton = addButton(*panel, "btRate", ButtonStyle::Primary, "RATE", {0.62f, 0.36f}, {170, 56}, 1.0f);
  // Return is also a key of NEXT and OK, just as Space serves both MENU and OK; consider all of
  // them when changing one.
  setHotKeys(*rateButton, {K::Return});
  rate->btBack = back;
  rate->btRate = rateButton;
  screen.uiRating5Star = rate;
  screen.buttons.emplace_back(back);
  screen.buttons.emplace_back(rateButton);
}

eng::Object* buildGameOver(eng::Scene& scene, eng::Object* parent) {
  eng::Object* root = addScreenRoot(scene, parent, "UIGameOver");
  auto* screen = root->addComponent<game::UIGameOver>();
  eng::Object* normal = addNode(*root, "Normal", {0.0f, 0.0f}, 0.0f);
  screen->ojNormal = normal;

  screen->imgMatchResult = addPicture(*normal, "imgMatchResult", resultWord("VICTORY", kGold), {0.5f, 0.8f}, {-180, -35, 360, 70}, kOn);
  // The order is victory, defeat, draw, and the code that picks a picture by index depends on it.
  // The picture above starts with the victory word as a placeholder.
  screen->textureResultList = {resultWord("VICTORY", kGold), resultWord("DEFEAT", kRed), resultWord("DRAW", {200, 210, 225, 255})};
  addStatsTable(*normal, screen->user, screen->opponent, 0.5f, kOn);
  screen->txtScore_user = addLabel(*normal, "txtScore_user", "0", {0.13f, 0.8f}, kOn + 1.0f, 48);
  screen->txtScore_opponent = addLabel(*normal, "txtScore_opponent", "0", {0.87f, 0.8f}, kOn + 1.0f, 48);
  screen->txtInfo = addLabel(*normal, "txtInfo", "", {0.5f, 0.245f}, kOn, 22, eng::TextAnchor::MiddleCenter, kGoldText);

  constexpr float y = 0.1f;
  // RESTART and NEXT are both built at the same spot with the same size, so one of them has to be
  // hidden whenever the other shows.
  game::MyButton* restart = addButton(*normal, "btRestart", ButtonStyle::Secondary, "RESTART", {0.2f, y}, {190, 60}, kOn);
  game::MyButton* next = addButton(*normal, "btNext", ButtonStyle::Go, "NEXT", {0.2f, y}, {190, 60}, kOn);
  game::MyButton* menu = addButton(*normal, "btMenu", ButtonStyle::Danger, "MENU", {0.5f, y}, {190, 60}, kOn);
  game::MyButton* upgrade = addButton(*normal, "btUpgrade", ButtonStyle::Primary, "UPGRADE", {0.8f, y}, {190, 60}, kOn);
  setHotKeys(*restart, {K::R});
  setHotKeys(*next, {K::N, K::Return});
  setHotKeys(*menu, {K::M, K::Space});
  setHotKeys(*upgrade, {K::U});
  screen->btRestart = restart;
  screen->btNext = next;
  screen->btMenu = menu;
  screen->btUpgrade = upgrade;
  // Puts the badge on the upgrade button's upper right corner: 88 and 26 pixels from its middle,
  // where the button's own half size is 95 by 30. That comes to x = 0.91 and y of about 0.154.
  eng::Object* badge = addNode(*normal, "ojUpgrade", {0.8f + 88.0f / 800.0f, y + 26.0f / 480.0f}, kOn + 2.0f);
  screen->ojUpgrade = badge;
  addPicture(*badge, "Badge", badgeTexture(), {0.0f, 0.0f}, {-16, -16, 32, 32}, 0.0f);
  screen->txtUpgradeCount = addLabel(*badge, "txtUpgradeCount", "0", {0.0f, 0.0f}, 1.0f, 16);
  // This assignment replaces the whole list, so it has to come before the two calls below, which
  // add OK, LATER and RATE. Done after them, it would drop those three buttons.
  screen->buttons = {restart, next, menu, upgrade};

  buildDialog(*normal, *screen);
  buildRating(*root, *screen);
  return root;
}

}  // namespace

// Takes the resource name from the screen table, so the prefab is registered under the same name
// that the table gives for this screen.
void registerGameOverPrefab(eng::Resources& resources) {
  resources.registerPrefab(std::string(game::screenLook(game::ScreenId::UIGameOver).resource), buildGameOver);
}

}  // namespace content::ui
