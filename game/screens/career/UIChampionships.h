#pragma once
// The championship screen: the season of the user's team on three pages (groups A and B
// with their side of the bracket, the final, groups C and D with theirs), flags on the
// user's place and the next opponent's, page buttons, and "next", which goes to the
// team-versus screen for the coming championship match. The first visit starts the first
// season, and a visit after a finished season starts the next one.
#include <array>
#include <memory>

#include "engine/scene/Ref.h"
#include "game/core/MonoInstance.h"
#include "game/screens/career/UIChampionshipsTeam.h"
#include "game/ui/UIChampionshipsSwiper.h"
#include "game/ui/UIScreen.h"

namespace eng {
class ScreenPicture;
}

namespace game {

class MyButton;

class UIChampionships : public MonoInstance<UIChampionships, UIScreen>, public ChampionshipsSwiperScreen {
 public:
  static constexpr int PAGE_AB = -1;
  static constexpr int PAGE_FINAL = 0;
  static constexpr int PAGE_CD = 1;

  std::array<eng::Ref<UIChampionshipsTeam>, 16> groupTeams;
  std::array<eng::Ref<UIChampionshipsTeam>, 8> knockout8in4Teams;
  std::array<eng::Ref<UIChampionshipsTeam>, 4> knockout4in2Teams;
  std::array<eng::Ref<UIChampionshipsTeam>, 2> superbowTeams;
  eng::Ref<MyButton> btAB;
  eng::Ref<MyButton> btSuperbowl;
  eng::Ref<MyButton> btCD;
  eng::Ref<MyButton> btBack;
  eng::Ref<MyButton> btNext;
  eng::Ref<UIChampionshipsSwiper> swiper;
  bool isDataDirt = true;
  UIChampionshipsTeam::ResultIcons textureMatchResultList;
  eng::Ref<eng::ScreenPicture> imgUserTeamFlag;
  eng::Ref<eng::ScreenPicture> imgOpponentTeamFlag;

  UIChampionships() : MonoInstance(ScreenId::UIChampionships) {}

  void show() override;
  void enableButtons() override;
  void updateState();
  void onChangeSwiperPos(int position) override;

  // The user's place and the opponent's for the user's current step (null when there is
  // none, or no opponent yet).
  UIChampionshipsTeam* userWidget() const;
  UIChampionshipsTeam* opponentWidget() const;

  void onCreate() override;
  void onUpdate(float deltaTime) override;

 private:
  UIChampionshipsTeam* widgetOf(const ChampionshipsTeamData& team, int slot) const;
  void placeFlag(const eng::Ref<eng::ScreenPicture>& flag, UIChampionshipsTeam* widget);
  void startNextMatch();
};

}  // namespace game
