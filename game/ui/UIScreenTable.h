#pragma once
// Every screen of the game and what it asks of the screen controller: its background, its
// header, its header title and, for the large screens made on demand, the resource a
// creator builds it from. Screens and their creators answer from this one table.
#include <array>
#include <cstdint>
#include <string_view>

#include "game/ui/UITypes.h"

namespace game {

enum class ScreenId : std::int32_t {
  UIWelcome,
  UIMainMenu,
  UISelectTeam,
  UISetting,
  UITeamVS,
  UIChampionships,
  UIStoreSwiper,  // with its pages UIStore and UIUpgrade
  UIStatistics,
  UIAchievements,
  UIGuessCoin,
  UIPrepare,
  UIGameOver,
  UIPause,
  UIHalftime,
  UISetFormation,
  UISnap,
  UIPlaying,
  UIEndDown,
  Tutorial,
};
inline constexpr int SCREEN_COUNT = 19;
static_assert(static_cast<int>(ScreenId::Tutorial) == SCREEN_COUNT - 1);

// A title "by mode": the championship title in a championship match, else quick fire.
enum class TitleRule : std::int32_t { FIXED, BY_MODE };

struct ScreenLook {
  std::string_view name;
  BackgroundType background;
  UIHeadType head;
  TitleRule titleRule;
  HeadTitleType title;        // when FIXED
  std::string_view resource;  // empty: the screen lives in its scene
};

const std::array<ScreenLook, SCREEN_COUNT>& screenTable();
const ScreenLook& screenLook(ScreenId id);
// The title now, by the current game mode where the rule says so.
HeadTitleType screenTitle(ScreenId id);

}  // namespace game
