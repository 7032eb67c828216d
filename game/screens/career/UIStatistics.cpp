/*
 * Shows the user's badge, counters and match history. show builds the history on its first call,
 * before the lists are shown, and refreshes the counters and badge each time. createMatchItems
 * walks the parallel match lists in GameData from oldest to newest, and addRow stacks each row
 * above the one before, so the order of calls is the order on screen from the bottom up.
 */
#include "game/screens/career/UIStatistics.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/ScreenPicture.h"
#include "engine/render/ScreenText.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "game/host/GameController.h"
#include "game/progress/GameData.h"
#include "game/screens/career/UIMatchStatItem.h"
#include "game/ui/BackKey.h"
#include "game/ui/MyButton.h"
#include "game/ui/MyText.h"
#include "game/ui/SceneScreens.h"
#include "game/ui/TeamLogo.h"
#include "game/ui/UIHideSwitcher.h"
#include "game/ui/UIList.h"

namespace game {

std::string UIStatistics::seasonTitle(int season) { return "SEASON " + std::to_string(season); }

UIMatchStatItem* UIStatistics::addRow(bool isSeason) {
  UIList* list = matchList.get();
  if (!list) return nullptr;
  eng::Object* row = eng::Engine::current().resources().instantiate(itemTemplate, &list->object());
  UIMatchStatItem* item = row ? row->getComponent<UIMatchStatItem>() : nullptr;
  if (!item) {
    eng::Log::warning("the history row resource \"" + itemTemplate + "\" is not available");
    return nullptr;
  }
  // Taken before the row is added, so the first row has slot 0 and the sixth stands at 5 * 0.168 =
  // 0.84.
  const int slot = static_cast<int>(matchItems.size());
  eng::Transform& t = row->transform();
  t.setLocalPosition({t.localPosition().x, ROW_SPACING * static_cast<float>(slot), t.localPosition().z});
  // Laid out in the list's window, and switched off outside it.
  std::vector<eng::ScreenPicture*> pictures;
  row->getComponentsInChildren(pictures, true);
  for (eng::ScreenPicture* p : pictures) p->renderCamera = list->listCamera;
  std::vector<eng::ScreenText*> texts;
  row->getComponentsInChildren(texts, true);
  for (eng::ScreenText* text : texts) text->renderCamera = list->listCamera;
  if (auto* switcher = row->getComponent<UIHideSwitcher>()) switcher->renderCamera = list->listCamera;
  // Comes after the camera loops, since it destroys parts whose pictures and texts those loops
  // use.
  item->setFace(isSeason);
  matchItems.emplace_back(item);
  return item;
}

void UIStatistics::createMatchItems() {
  // Set before any early return, so a build that stops short is not tried again at the next show.
  hasCreateMatchItems = true;
  UIList* list = matchList.get();
  if (!list) return;
  // The shortest list sets the count, so an entry is used only if all four lists hold it.
  const std::size_t n = std::min({GameData::matchUserTeamList.size(), GameData::matchOpponentList.size(),
                                  GameData::matchResultList.size(), GameData::matchSeasonList.size()});
  TeamLogo* logos = TeamLogo::instance;
  if (n == 0) {
    // An empty history still gets one header row, its text left as the prefab has it, serving as
    // both ends of the list.
    if (UIMatchStatItem* only = addRow(true)) list->topItem = list->bottomItem = only->imgBack;
    return;
  }
  auto header = [&](std::size_t entry) {
    UIMatchStatItem* h = addRow(true);
    if (h && h->season) h->season->setText(seasonTitle(GameData::matchSeasonList[entry]));
    return h;
  };
  for (std::size_t i = 0; i < n; ++i) {
    UIMatchStatItem* match = addRow(false);
    if (!match) return;
    if (i == 0) list->bottomItem = match->imgBack;
    if (logos) {
      if (eng::ScreenPicture* user = match->userTeamLogo.get()) user->texture = logos->getSmallLogo(static_cast<TeamName>(GameData::matchUserTeamList[i]));
      if (eng::ScreenPicture* other = match->opponentTeamLogo.get()) other->texture = logos->getSmallLogo(static_cast<TeamName>(GameData::matchOpponentList[i]));
    }
    if (MyText* score = match->score.get()) score->setText(GameData::matchResultList[i]);
    // A header is made after its season's last match so that it stands above it: seasons 1, 1, 2
    // give match, match, SEASON 1, match, SEASON 2. The last entry is tested first because reading
    // i + 1 there would pass the n entries.
    if (i + 1 == n) {
      if (UIMatchStatItem* top = header(i)) list->topItem = top->imgBack;
    } else if (GameData::matchSeasonList[i + 1] != GameData::matchSeasonList[i]) {
      header(i);
    }
  }
}

void UIStatistics::show() {
  GameController::showFeatureView(FeatureViewPosType::RIGHT);
  if (!hasCreateMatchItems) createMatchItems();
  UIScreen::show();
  if (UIList* list = dataList.get()) list->show();
  if (UIList* list = matchList.get()) list->show();
  for (int i = 0; i < STATISTICS_TYPE_COUNT; ++i)
    if (MyText* t = txtDataStat[static_cast<std::size_t>(i)].get()) t->setText(std::to_string(GameData::statistics[static_cast<std::size_t>(i)]));
  if (TeamLogo* logos = TeamLogo::instance) {
    if (eng::ScreenPicture* logo = imgLogo.get()) logo->texture = logos->getLogo(GameData::userTeam);
    if (eng::ScreenPicture* name = imgName.get()) name->texture = logos->getName(GameData::userTeam);
  }
}

void UIStatistics::onUpdate(float) {
  if (!canReadInput()) return;
  if (BackKey::pressed() || takeClick(btBack)) switchToScreen(ScreenId::UIMainMenu);
}

}  // namespace game
