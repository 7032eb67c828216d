// The screen before the kick-off: the six skills, each with its level, its next step, its
// price and a button that buys it, and the big play button beside them.
#include <string>

#include "content/screens/MatchScreenParts.h"
#include "content/screens/MatchScreens.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "game/screens/match/UIPrepare.h"
#include "game/ui/MyButton.h"
#include "game/ui/PropertyTextures.h"

namespace content::ui {

namespace {

using K = eng::Key;
constexpr float kOn = 2.0f;
// The panel of upgrades, layout pixels from the bottom left.
constexpr float kPanelX = 24.0f, kPanelY = 36.0f, kPanelW = 580.0f, kPanelH = 372.0f;

eng::Object* buildPrepare(eng::Scene& scene, eng::Object* parent) {
  eng::Object* root = addScreenRoot(scene, parent, "UIPrepare");
  auto* screen = root->addComponent<game::UIPrepare>();
  eng::Object* panel = addNode(*root, "ojUpgrade", {0.0f, 0.0f}, kOn);
  screen->ojUpgrade = panel;
  addPicture(*panel, "Panel", panelTexture(static_cast<int>(kPanelW), static_cast<int>(kPanelH)),
             {(kPanelX + kPanelW * 0.5f) / 800.0f, (kPanelY + kPanelH * 0.5f) / 480.0f},
             {-kPanelW * 0.5f, -kPanelH * 0.5f, kPanelW, kPanelH}, 0.0f);
  addLabel(*panel, "Title", "UPGRADE YOUR TEAM", {(kPanelX + kPanelW * 0.5f) / 800.0f, (kPanelY + kPanelH - 28.0f) / 480.0f}, 1.0f, 22,
           eng::TextAnchor::MiddleCenter, kGoldText);
  screen->exclusiveTouchContinueRect = {kPanelX / 800.0f, kPanelY / 480.0f, kPanelW / 800.0f, kPanelH / 480.0f};

  // A skill's words above its level and price, so the words have the panel's width: the
  // texts grow with the screen's height and the panel with its width, and on a 4:3 screen
  // the longest would run into the level beside it.
  for (int i = 0; i < game::SKILL_TYPE_COUNT; ++i) {
    const auto slot = static_cast<std::size_t>(i);
    const std::string n = std::to_string(i);
    const float rowY = kPanelY + kPanelH - 78.0f - 52.0f * static_cast<float>(i);
    const float y = rowY / 480.0f, wordsY = (rowY + 11.0f) / 480.0f, levelY = (rowY - 12.0f) / 480.0f;
    screen->txtDescribeUpgradeList[slot] =
        addLabel(*panel, "txtDescribeUpgrade" + n, "", {(kPanelX + 22.0f) / 800.0f, wordsY}, 1.0f, 17, eng::TextAnchor::MiddleLeft);
    screen->propertyList[slot] = addPips(*panel, "Level" + n, game::MAX_UPGRADE_LEVEL, {(kPanelX + 31.0f) / 800.0f, levelY}, 1.0f);
    addPicture(*panel, "Coin" + n, coinTexture(), {(kPanelX + 160.0f) / 800.0f, levelY}, {-10, -10, 20, 20}, 1.0f);
    screen->txtCoinList[slot] =
        addLabel(*panel, "txtCoin" + n, "", {(kPanelX + 174.0f) / 800.0f, levelY}, 1.0f, 17, eng::TextAnchor::MiddleLeft, kGoldText);
    game::MyButton* buy = addButton(*panel, "btUpgrade" + n, ButtonStyle::Go, "BUY", {(kPanelX + 522.0f) / 800.0f, y}, {84, 48}, 1.0f);
    setHotKeys(*buy, {static_cast<K>(static_cast<int>(K::Alpha1) + i)});
    screen->btUpgradeList[slot] = buy;
    screen->buttons.emplace_back(buy);
  }

  game::MyButton* play = addButton(*root, "btPlay", ButtonStyle::Primary, "PLAY", {(kPanelX + kPanelW + 98.0f) / 800.0f, 0.45f}, {164, 96}, kOn);
  setHotKeys(*play, {K::Return, K::Space});
  screen->btPlay = play;
  screen->buttons.emplace_back(play);
  return root;
}

}  // namespace

void registerPreparePrefab(eng::Resources& resources) {
  resources.registerPrefab(std::string(game::screenLook(game::ScreenId::UIPrepare).resource), buildPrepare);
}

}  // namespace content::ui
