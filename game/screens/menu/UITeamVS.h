#pragma once
// The last stop before a match: the user's badge against the opponent's. In a quick match
// the opponent is chosen on a carousel of the fifteen other teams (strongest first) beside a
// strength gauge, and the match length is stepped through a short list; in a championship
// match the opponent is the scheduled one and the length the first of the list. "Play"
// fades to the match scene.
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Texture.h"
#include "engine/scene/Ref.h"
#include "game/core/GameTypes.h"
#include "game/core/MonoInstance.h"
#include "game/ui/UIListEventBase.h"
#include "game/screens/menu/CarouselScreen.h"

namespace eng {
class Object;
class ScreenPicture;
}  // namespace eng

namespace game {

class MyButton;
class UIAlignList;

class UITeamVS : public MonoInstance<UITeamVS, CarouselScreen>, public UIListEventBase {
 public:
  static constexpr int OPPONENT_COUNT = 15;
  // Where the strength marker stands for each carousel item, in screen fractions.
  static constexpr float indexXposList[OPPONENT_COUNT] = {0.88875f, 0.89625f, 0.9025f, 0.90625f, 0.91f,  0.9125f, 0.915f,  0.91625f,
                                                          0.91625f, 0.915f,   0.9125f, 0.91f,    0.90625f, 0.9025f, 0.89625f};
  static constexpr float indexYpos_min = 0.3354167f;
  static constexpr float indexYpos_max = 0.6479167f;

  eng::Ref<MyButton> btBack;
  eng::Ref<MyButton> btPlay;
  eng::Vec3 itemStandardPos{0.0f};
  std::string itemTemplate;  // the badge prefab
  std::vector<int> opponentList;  // team numbers, by carousel item
  eng::Ref<eng::ScreenPicture> imgUserTeamLogo;
  eng::Ref<eng::ScreenPicture> imgOpponetTeamLogo;  // the scheduled opponent in a championship
  eng::Ref<eng::Object> ojUpDown;
  std::vector<eng::Ref<eng::ScreenPicture>> imgUpDown;
  eng::Ref<eng::Object> ojTimer;
  eng::Ref<MyButton> btAddTime;
  eng::Ref<MyButton> btReduceTime;
  eng::Ref<eng::ScreenPicture> imgTime;
  std::vector<std::shared_ptr<eng::Texture>> textureTimeList;
  std::vector<float> timeList;  // match lengths in minutes
  eng::Ref<eng::ScreenPicture> imgTitle;
  int timeIndex = 0;
  eng::Ref<eng::Object> ojPower;
  eng::Ref<eng::Object> transPowerIndex;  // the marker on the gauge
  eng::Vec2 targetIndexPos{0.0f};

  UITeamVS() : MonoInstance(ScreenId::UITeamVS) {}

  // The opponents of a user's team, by carousel item: every other team, highest number first.
  static std::vector<int> opponentsOf(TeamName userTeam);
  // The strength marker's place for carousel item i.
  static eng::Vec2 powerIndexPos(int item);

  void show() override;

  void onListEndMove(int index) override;
  void onListStartMove() override;
  void onListMoveChangeCenter(int, int) override {}

  void onCreate() override;
  void onUpdate(float deltaTime) override;

 private:
  void showQuickMatch();
  void showChampionshipMatch();
  // The carousel, its arrows, the gauge, the length controls and the title, or the scheduled
  // opponent's badge.
  void setQuickMatchParts(bool quick);
  void setTimeIndex(int index);
  void setArrowsAlpha(float alpha);
  bool carouselHoldsUserTeam() const;
};

}  // namespace game
