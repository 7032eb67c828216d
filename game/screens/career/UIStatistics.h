#pragma once
// The statistics: the user's badge and team name, the twenty lifetime counters on a
// scrolling list, and the championship match history on another, newest season on top,
// each season under its header with its matches newest first.
#include <array>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/core/MonoInstance.h"
#include "game/progress/StatisticsType.h"
#include "game/ui/UIScreen.h"

namespace eng {
class ScreenPicture;
}

namespace game {

class MyButton;
class MyText;
class UIList;
class UIMatchStatItem;

class UIStatistics : public MonoInstance<UIStatistics, UIScreen> {
 public:
  // Rows of the history stand this far apart, in fractions of its window's height.
  static constexpr float ROW_SPACING = 0.168f;

  eng::Ref<MyButton> btBack;
  std::array<eng::Ref<MyText>, STATISTICS_TYPE_COUNT> txtDataStat;
  eng::Ref<UIList> dataList;
  eng::Ref<UIList> matchList;
  std::string itemTemplate;  // the history row prefab
  bool hasCreateMatchItems = false;
  eng::Ref<eng::ScreenPicture> imgLogo;
  eng::Ref<eng::ScreenPicture> imgName;
  // The history rows in the order they were made (bottom to top).
  std::vector<eng::Ref<UIMatchStatItem>> matchItems;

  UIStatistics() : MonoInstance(ScreenId::UIStatistics) {}

  static std::string seasonTitle(int season);

  void show() override;

  void onUpdate(float deltaTime) override;

 private:
  void createMatchItems();
  UIMatchStatItem* addRow(bool isSeason);
};

}  // namespace game
