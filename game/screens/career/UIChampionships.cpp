/*
 * Draws the season held by ChampionshipsController onto the bracket and leads into the user's next
 * match. show starts a season when one is due and calls updateState unless the picture is still
 * current; updateState hands the teams to their places, picks the page and puts down the two
 * flags. widgetOf must number the places just as updateState fills them, or a flag lands on the
 * wrong team. onChangeSwiperPos keeps the page buttons matched to the swiper.
 */
#include "game/screens/career/UIChampionships.h"

#include "engine/render/ScreenPicture.h"
#include "engine/scene/Object.h"
#include "game/championship/ChampionshipsController.h"
#include "game/championship/ChampionshipsSchedule.h"
#include "game/host/GameController.h"
#include "game/progress/GameData.h"
#include "game/ui/BackKey.h"
#include "game/ui/GUITextureScaler.h"
#include "game/ui/MyButton.h"
#include "game/ui/SceneScreens.h"

namespace game {

namespace {

using CC = ChampionshipsController;

// Null for an index outside the array as well as for an unset place, so callers need one test.
template <std::size_t N>
UIChampionshipsTeam* at(const std::array<eng::Ref<UIChampionshipsTeam>, N>& widgets, int index) {
  return index >= 0 && index < static_cast<int>(N) ? widgets[static_cast<std::size_t>(index)].get() : nullptr;
}

// The flag sits a little above the place's background and below its badge.
constexpr float kFlagAboveBack = 0.5f;

}  // namespace

void UIChampionships::onCreate() {
  MonoInstance::onCreate();
  if (UIChampionshipsSwiper* s = swiper.get()) s->screen = this;
}

void UIChampionships::show() {
  UIScreen::show();
  if (!GameData::hasStartChampionships) {
    GameData::hasStartChampionships = true;
    CC::startNewChampionships();
  } else if (CC::isSesonOver()) {
    CC::startNewChampionships();
  } else if (!isDataDirt) {
    // With isDataDirt clear, the places, page and flags stay as they were. Code that alters the
    // season must set it for the change to show.
    GameController::showFeatureView(FeatureViewPosType::MIDDLE);
    return;
  }
  updateState();
  isDataDirt = false;
  GameController::showFeatureView(FeatureViewPosType::MIDDLE);
}

void UIChampionships::updateState() {
  for (int g = 0; g < CC::GROUP_COUNT; ++g)
    for (int j = 0; j < CC::GROUP_TEAM_COUNT; ++j)
      if (UIChampionshipsTeam* w = at(groupTeams, 4 * g + j)) w->setTeam(CC::groups[g].teamsData[j], ScheduleType::Group, textureMatchResultList);
  auto showPairs = [this](const auto& pairs, const auto& widgets, ScheduleType type) {
    // Pair j fills places 2j and 2j + 1, so pair 3 goes to 6 and 7.
    for (std::size_t j = 0; j < pairs.size(); ++j) {
      if (UIChampionshipsTeam* w = at(widgets, static_cast<int>(2 * j))) w->setTeam(pairs[j].team1, type, textureMatchResultList);
      if (UIChampionshipsTeam* w = at(widgets, static_cast<int>(2 * j + 1))) w->setTeam(pairs[j].team2, type, textureMatchResultList);
    }
  };
  showPairs(CC::knockout8in4Pairs, knockout8in4Teams, ScheduleType::Knockout_8_in_4);
  showPairs(CC::knockout4in2Pairs, knockout4in2Teams, ScheduleType::Knockout_4_in_2);
  showPairs(std::array<ChampionshipsMatchPair, 1>{CC::superbowlPair}, superbowTeams, ScheduleType::SuperBowl);

  const ChampionshipsTeamData& user = CC::userTeamData();
  if (UIChampionshipsSwiper* s = swiper.get()) {
    const bool inFinal = user.getCurrentSchedule() == ScheduleType::SuperBowl;
    const bool leftSide = user.getGroupType() == GroupType::A || user.getGroupType() == GroupType::B;
    s->setTo(inFinal ? PAGE_FINAL : (leftSide ? PAGE_AB : PAGE_CD));
  }
  placeFlag(imgUserTeamFlag, userWidget());
  placeFlag(imgOpponentTeamFlag, opponentWidget());
}

// Finds the place a team holds in one step of the season; null if it has no match there.
UIChampionshipsTeam* UIChampionships::widgetOf(const ChampionshipsTeamData& team, int slot) const {
  const MatchData* m = team.getMatch(slot);
  if (!m) return nullptr;
  switch (scheduleOfSlot(slot)) {
    // The rank counts from 1: group type 1 with rank 3 gives 4 * 1 + 3 - 1 = 6. This agrees with
    // updateState as long as teamsData is in rank order.
    case ScheduleType::Group: return at(groupTeams, 4 * static_cast<int>(team.getGroupType()) + team.getGroupRank() - 1);
    case ScheduleType::Knockout_8_in_4:
      // The position in the pair weighs 1, the vertical type 2 and the horizontal type 4: all
      // three at 1 give 7, the second place of pair 3.
      return at(knockout8in4Teams, static_cast<int>(m->pairPositionType) + 2 * static_cast<int>(m->verticalType) +
                                       4 * static_cast<int>(m->horizontalType));
    case ScheduleType::Knockout_4_in_2:
      return at(knockout4in2Teams, static_cast<int>(m->pairPositionType) + 2 * static_cast<int>(m->horizontalType));
    case ScheduleType::SuperBowl: return at(superbowTeams, static_cast<int>(m->pairPositionType));
  }
  return nullptr;
}

UIChampionshipsTeam* UIChampionships::userWidget() const {
  const ChampionshipsTeamData& user = CC::userTeamData();
  return widgetOf(user, user.getCurrentMatchIndex());
}

UIChampionshipsTeam* UIChampionships::opponentWidget() const {
  const ChampionshipsTeamData* opponent = CC::getCurrentUserOpponent();
  // The user's step is used for the opponent too, since the flag marks the match the two share.
  return opponent ? widgetOf(*opponent, CC::userTeamData().getCurrentMatchIndex()) : nullptr;
}

void UIChampionships::placeFlag(const eng::Ref<eng::ScreenPicture>& ref, UIChampionshipsTeam* widget) {
  eng::ScreenPicture* flag = ref.get();
  if (!flag) return;
  eng::ScreenPicture* back = widget ? widget->imgBack.get() : nullptr;
  flag->object().setActive(back != nullptr);
  if (!back) return;
  const GUITextureScaler* scaler = back->object().getComponent<GUITextureScaler>();
  const eng::Vec2 centre = scaler ? scaler->getCenterPos() : eng::Vec2(back->transform().position());
  // Parented first and positioned afterwards, so the flag belongs to the place yet ends at the
  // scaler's centre, or at the background's own position without a scaler.
  flag->transform().setParent(&widget->transform(), false);
  flag->transform().setPosition({centre.x, centre.y, back->transform().position().z + kFlagAboveBack});
  const float w = back->pixelInset.width, h = back->pixelInset.height;
  // Centred on that position: an 80 by 60 background gives {-40, -30, 80, 60}.
  flag->pixelInset = {-w * 0.5f, -h * 0.5f, w, h};
}

void UIChampionships::onChangeSwiperPos(int position) {
  MyButton* ab = btAB.get();
  MyButton* final = btSuperbowl.get();
  MyButton* cd = btCD.get();
  // An unknown position leaves the buttons as they are; otherwise the current page's button is
  // disabled and the other two return to normal.
  if (position < PAGE_AB || position > PAGE_CD) return;
  if (ab) ab->setState(position == PAGE_AB ? ButtonState::Disable : ButtonState::Normal);
  if (final) final->setState(position == PAGE_FINAL ? ButtonState::Disable : ButtonState::Normal);
  if (cd) cd->setState(position == PAGE_CD ? ButtonState::Disable : ButtonState::Normal);
}

void UIChampionships::enableButtons() {
  UIScreen::enableButtons();
  // The centred page's button stays down.
  if (const UIChampionshipsSwiper* s = swiper.get()) onChangeSwiperPos(s->currentPosType);
}

void UIChampionships::startNextMatch() {
  // Mode and opponent are set before the switch, ready for the next screen; a random opponent
  // stands in when the season names none.
  GameController::gameMode = ChampionshipsSchedule::isGroupOver() ? GameMode::CHAMPIONSHIPS_KNOCK_OUT : GameMode::CHAMPIONSHIPS_GROUP;
  if (const ChampionshipsTeamData* opponent = CC::getCurrentUserOpponent())
    GameController::userOpponetTeam = opponent->name;
  else
    GameController::setRandomOpponet(GameData::userTeam);
  switchToScreen(ScreenId::UITeamVS);
}

void UIChampionships::onUpdate(float) {
  if (!canReadInput()) return;
  if (BackKey::pressed()) {
    switchToScreen(ScreenId::UIMainMenu);
    return;
  }
  UIChampionshipsSwiper* s = swiper.get();
  // takeClick stands first, so it runs even when there is no swiper to move.
  if (takeClick(btAB) && s) s->moveTo(PAGE_AB);
  if (takeClick(btCD) && s) s->moveTo(PAGE_CD);
  if (takeClick(btSuperbowl) && s) s->moveTo(PAGE_FINAL);
  if (takeClick(btBack))
    switchToScreen(ScreenId::UIMainMenu);
  else if (takeClick(btNext))
    startNextMatch();
}

}  // namespace game
