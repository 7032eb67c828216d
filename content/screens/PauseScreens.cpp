// The breaks in a match: the pause screen and half time, which shows the pause screen's
// figures under its own title.
#include "content/screens/MatchScreenParts.h"
#include "content/screens/MatchScreens.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/screens/match/UIHalftime.h"
#include "game/screens/match/UIPause.h"
#include "game/ui/MyButton.h"

namespace content::ui {

namespace {
using K = eng::Key;
// Depth of the title, the table and the button nodes above their screen's root. Buttons inside
// PauseButtons pass 0 instead, because their parent already stands at this depth.
constexpr float kOn = 2.0f;
constexpr float kButtonsY = 0.13f;
}  // namespace

// The screen comes back switched off but with its fields filled. buildHalftimeScreen reads two of
// them, so this has to run first.
game::UIPause* buildPauseScreen(eng::Scene& scene, eng::Object* parent) {
  eng::Object* root = addScreenRoot(scene, parent, "UIPause");
  auto* screen = root->addComponent<game::UIPause>();
  game::MyText* title = addLabel(*root, "imgPauseTitle", "PAUSED", {0.5f, 0.78f}, kOn, 34, eng::TextAnchor::MiddleCenter, kGoldText);
  screen->imgPauseTitle = &title->object();
  addStatsTable(*root, screen->user, screen->opponent, 0.5f, kOn);

  eng::Object* buttons = addNode(*root, "PauseButtons", {0.0f, 0.0f}, kOn);
  screen->ojPauseButtons = buttons;
  // Two layouts for the same buttons. In the quick game one, restart, resume and menu stand at
  // 0.2, 0.5 and 0.8. The championship one closes resume and menu up to 0.35 and 0.65 and has no
  // room for restart: a button 200 wide on a layout of 800 takes 0.25, so restart would end at
  // 0.325 while resume begins at 0.225.
  screen->posResume_QuickGame = {0.5f, kButtonsY};
  screen->posMenu_QuickGame = {0.8f, kButtonsY};
  screen->posResume_Championships = {0.35f, kButtonsY};
  screen->posMenu_Championships = {0.65f, kButtonsY};
  game::MyButton* restart = addButton(*buttons, "btRestart", ButtonStyle::Secondary, "RESTART", {0.2f, kButtonsY}, {200, 60}, 0.0f);
  game::MyButton* resume = addButton(*buttons, "btResume", ButtonStyle::Go, "RESUME", screen->posResume_QuickGame, {200, 60}, 0.0f);
  game::MyButton* menu = addButton(*buttons, "btMenu", ButtonStyle::Danger, "MENU", screen->posMenu_QuickGame, {200, 60}, 0.0f);
  setHotKeys(*resume, {K::Return, K::Space});
  setHotKeys(*restart, {K::R});
  setHotKeys(*menu, {K::M});
  screen->btResume = resume;
  screen->btRestart = restart;
  screen->btMenu = menu;
  screen->buttons = {resume, restart, menu};
  root->setActive(false);
  return screen;
}

game::UIHalftime* buildHalftimeScreen(eng::Scene& scene, eng::Object* parent, game::UIPause& pause) {
  eng::Object* root = addScreenRoot(scene, parent, "UIHalftime");
  auto* screen = root->addComponent<game::UIHalftime>();
  screen->uiPause = &pause;
  // Both point at the pause screen's own objects, not at copies, so a change made through this
  // screen shows on the pause screen too.
  screen->imgPauseTitle = pause.imgPauseTitle;
  screen->ojPauseButtons = pause.ojPauseButtons;
  addLabel(*root, "Title", "HALF TIME", {0.5f, 0.78f}, kOn, 34, eng::TextAnchor::MiddleCenter, kGoldText);
  game::MyButton* resume = addButton(*root, "btResume", ButtonStyle::Go, "SECOND HALF", {0.5f, kButtonsY}, {260, 60}, kOn);
  setHotKeys(*resume, {K::Return, K::Space});
  screen->btResume = resume;
  screen->buttons = {resume};
  root->setActive(false);
  return screen;
}

}  // namespace content::ui
