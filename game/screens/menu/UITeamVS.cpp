/*
 * Prepares a match in one of two layouts, chosen by the game mode on each show. In a quick match
 * the carousel's item index leads through opponentList to a team, which is stored as the opponent
 * when the carousel comes to rest. In a championship the carousel parts are hidden and the
 * scheduled opponent's badge is shown. The match length lives in timeIndex and reaches the game
 * controller only when play is clicked.
 */
#include "game/screens/menu/UITeamVS.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/base/Random.h"
#include "engine/render/ScreenPicture.h"
#include "engine/scene/Object.h"
#include "game/championship/ChampionshipsController.h"
#include "game/host/GameController.h"
#include "game/progress/GameData.h"
#include "game/screens/menu/TeamBadges.h"
#include "game/ui/BackKey.h"
#include "game/ui/MyButton.h"
#include "game/ui/SceneScreens.h"
#include "game/ui/TeamLogo.h"
#include "game/ui/UIAlignList.h"
#include "game/ui/UIController.h"

namespace game {

namespace {

void setActive(const eng::Ref<eng::Object>& o, bool active) {
  if (eng::Object* object = o.get()) object->setActive(active);
}

// Components are switched through the object that carries them. For a reference to an object
// itself, the plain overload above is chosen.
template <typename T>
void setActive(const eng::Ref<T>& c, bool active) {
  if (T* component = c.get()) component->object().setActive(active);
}

}  // namespace

// For user team 5 among sixteen, item 0 is team 15, item 9 is team 6 and item 10 is team 4: past
// the gap, items and teams shift by one.
std::vector<int> UITeamVS::opponentsOf(TeamName userTeam) {
  std::vector<int> teams;
  for (int t = GameController::TEAM_COUNT - 1; t >= 0; --t)
    if (t != toInt(userTeam)) teams.push_back(t);
  return teams;
}

// Spreads the items evenly down the gauge, the first at the top. The step is 0.3125 / 15, about
// 0.0208, so item 0 stands at 0.6479 and item 14 at 0.3563, one step above the minimum. Items out
// of range are clamped to the ends.
eng::Vec2 UITeamVS::powerIndexPos(int item) {
  const int i = std::clamp(item, 0, OPPONENT_COUNT - 1);
  const float step = (indexYpos_max - indexYpos_min) / static_cast<float>(OPPONENT_COUNT);
  return {indexXposList[i], indexYpos_min + step * static_cast<float>(OPPONENT_COUNT - i)};
}

void UITeamVS::onCreate() {
  MonoInstance::onCreate();
  if (UIAlignList* list = alignList.get()) list->registerEventListener(this);
}

void UITeamVS::show() {
  UIScreen::show();
  if (eng::ScreenPicture* user = imgUserTeamLogo.get(); user && TeamLogo::instance) user->texture = TeamLogo::instance->getLogo(GameData::userTeam);
  if (isChampionshipMode(GameController::gameMode))
    showChampionshipMatch();
  else
    showQuickMatch();
  GameController::showFeatureView(FeatureViewPosType::MIDDLE);
}

// opponentsOf leaves out the user's team, so finding it in the list means the list was built for
// another team.
bool UITeamVS::carouselHoldsUserTeam() const {
  return std::find(opponentList.begin(), opponentList.end(), toInt(GameData::userTeam)) != opponentList.end();
}

void UITeamVS::showQuickMatch() {
  setQuickMatchParts(true);
  UIAlignList* list = alignList.get();
  if (!list) return;
  // Rebuilt only when there is none yet or the user has changed team since.
  if (list->items.empty() || carouselHoldsUserTeam()) {
    // Stored before the badges are made from it, so that item i and opponentList[i] name the same
    // team.
    opponentList = opponentsOf(GameData::userTeam);
    fillTeamBadges(*list, itemTemplate, itemStandardPos, opponentList);
  }
  if (!opponentList.empty()) list->setItemToCenter(eng::Random::range(0, static_cast<int>(opponentList.size())));
  // The exact comparison of floats works because play copies the minutes out of this same list. If
  // they aren't found, the current index stays.
  const auto chosen = std::find(timeList.begin(), timeList.end(), GameController::totalMatchMinute);
  setTimeIndex(chosen == timeList.end() ? timeIndex : static_cast<int>(chosen - timeList.begin()));
}

void UITeamVS::showChampionshipMatch() {
  setQuickMatchParts(false);
  const ChampionshipsTeamData* opponent = ChampionshipsController::getCurrentUserOpponent();
  // With no scheduled opponent, the team stored last is shown.
  const TeamName shown = opponent ? opponent->name : GameController::userOpponetTeam;
  if (eng::ScreenPicture* logo = imgOpponetTeamLogo.get(); logo && TeamLogo::instance) logo->texture = TeamLogo::instance->getLogo(shown);
  setTimeIndex(0);
}

void UITeamVS::setQuickMatchParts(bool quick) {
  setActive(alignList, quick);
  setActive(ojUpDown, quick);
  setActive(ojPower, quick);
  setActive(ojTimer, quick);
  setActive(imgTitle, quick);
  setActive(imgOpponetTeamLogo, !quick);
}

// Clamping makes the steps stop at the ends: with three lengths, 3 becomes 2 and -1 becomes 0. An
// empty list leaves the index alone, and a length without a picture keeps the previous one.
void UITeamVS::setTimeIndex(int index) {
  if (timeList.empty()) return;
  timeIndex = std::clamp(index, 0, static_cast<int>(timeList.size()) - 1);
  if (eng::ScreenPicture* img = imgTime.get(); img && timeIndex < static_cast<int>(textureTimeList.size()))
    img->texture = textureTimeList[static_cast<std::size_t>(timeIndex)];
}

void UITeamVS::setArrowsAlpha(float alpha) {
  for (const auto& ref : imgUpDown)
    if (eng::ScreenPicture* p = ref.get()) p->colour.w = alpha;
}

void UITeamVS::onListEndMove(int index) {
  if (index < 0 || index >= static_cast<int>(opponentList.size())) return;
  // The list's order is not the team order, so the index has to go through opponentList.
  GameController::userOpponetTeam = static_cast<TeamName>(opponentList[static_cast<std::size_t>(index)]);
  setArrowsAlpha(0.5f);
  targetIndexPos = powerIndexPos(index);
  if (eng::Object* marker = transPowerIndex.get()) {
    eng::Transform& t = marker->transform();
    // Only x and y move; the marker keeps its depth.
    t.setLocalPosition({targetIndexPos.x, targetIndexPos.y, t.localPosition().z});
  }
}

void UITeamVS::onListStartMove() { setArrowsAlpha(0.1f); }

void UITeamVS::onUpdate(float) {
  if (!canReadInput()) return;
  if (BackKey::pressed() || takeClick(btBack)) {
    // Back leads to where the mode starts from: the championship screen or the main menu.
    switchToScreen(isChampionshipMode(GameController::gameMode) ? ScreenId::UIChampionships : ScreenId::UIMainMenu);
    return;
  }
  // Length steps come before play, so a step clicked in the same frame still counts for the match.
  if (takeClick(btAddTime)) setTimeIndex(timeIndex + 1);
  if (takeClick(btReduceTime)) setTimeIndex(timeIndex - 1);
  if (takeClick(btPlay) && !timeList.empty()) {
    GameController::totalMatchMinute = timeList[static_cast<std::size_t>(timeIndex)];
    eng::Log::debug("GameController.totalMatchMinute:" + eng::formatFloat(GameController::totalMatchMinute), eng::LogLevel::Info);
    if (UIController* ui = UIController::instance) ui->fadeToNextScene(UIController::MATCH_SCENE);
  }
}

}  // namespace game
