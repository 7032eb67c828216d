/*
 * Holds one constant row per screen and answers lookups from it. screenLook turns a ScreenId into
 * a row index, and screenTitle goes through screenLook before it applies the row's title rule. The
 * one input that changes is GameController::gameMode, read at call time.
 */
#include "game/ui/UIScreenTable.h"

#include "game/host/GameController.h"

namespace game {

namespace {

using B = BackgroundType;
using H = UIHeadType;
using T = HeadTitleType;
constexpr TitleRule FIXED = TitleRule::FIXED;
constexpr TitleRule BY_MODE = TitleRule::BY_MODE;

// Rows must stand in the order of ScreenId, because lookup goes by enum value and not by name:
// UIStoreSwiper is 6, so the seventh row is its look. A missing or extra row fails to compile, as
// to_array takes its size from the list, but two swapped rows would still build.
constexpr std::array<ScreenLook, SCREEN_COUNT> kScreens = std::to_array<ScreenLook>({
    {"UIWelcome", B::NULL_TYPE, H::NULL_TYPE, FIXED, T::GAME_NAME, "UIWelcome"},
    {"UIMainMenu", B::STADIUM, H::COIN, FIXED, T::GAME_NAME, ""},
    {"UISelectTeam", B::STADIUM, H::COIN, FIXED, T::SETTING, "UISelectTeam"},
    {"UISetting", B::STADIUM, H::COIN, FIXED, T::SETTING, "UISetting"},
    {"UITeamVS", B::STADIUM, H::COIN, BY_MODE, T::QUICK_FIRE, ""},
    {"UIChampionships", B::STADIUM, H::COIN, FIXED, T::CHAMPIONSHIPS, "UIChampionships"},
    {"UIStoreSwiper", B::STADIUM, H::COIN, FIXED, T::STORE, "UIStoreSwiper"},
    {"UIStatistics", B::STADIUM, H::COIN, FIXED, T::STATS, "UIStatistics"},
    {"UIAchievements", B::STADIUM, H::COIN, FIXED, T::ACHIEVEMENTS, "UIAchievements"},
    {"UIGuessCoin", B::STADIUM, H::COIN, BY_MODE, T::QUICK_FIRE, "UIGuessCoin"},
    {"UIPrepare", B::STADIUM, H::COIN, BY_MODE, T::QUICK_FIRE, "UIPrepare"},
    {"UIGameOver", B::STADIUM, H::COIN, BY_MODE, T::QUICK_FIRE, "UIGameOver"},
    {"UIPause", B::HALF_BLACK, H::VS_SCORE, BY_MODE, T::QUICK_FIRE, ""},
    {"UIHalftime", B::HALF_BLACK, H::VS_SCORE, BY_MODE, T::QUICK_FIRE, ""},
    {"UISetFormation", B::NULL_TYPE, H::VS_SCORE, BY_MODE, T::QUICK_FIRE, ""},
    {"UISnap", B::NULL_TYPE, H::VS_SCORE, BY_MODE, T::QUICK_FIRE, ""},
    {"UIPlaying", B::NULL_TYPE, H::VS_SCORE, BY_MODE, T::QUICK_FIRE, ""},
    {"UIEndDown", B::NULL_TYPE, H::VS_SCORE, BY_MODE, T::QUICK_FIRE, ""},
    {"Tutorial", B::NULL_TYPE, H::VS_SCORE, BY_MODE, T::QUICK_FIRE, ""},
});

}  // namespace

const std::array<ScreenLook, SCREEN_COUNT>& screenTable() { return kScreens; }

const ScreenLook& screenLook(ScreenId id) {
  const int i = static_cast<int>(id);
  // An id outside 0 to 18 falls back to row 0, the welcome screen, which keeps the index in
  // bounds.
  return kScreens[static_cast<std::size_t>(i >= 0 && i < SCREEN_COUNT ? i : 0)];
}

HeadTitleType screenTitle(ScreenId id) {
  const ScreenLook& look = screenLook(id);
  // The title stored in a BY_MODE row is not read here.
  if (look.titleRule == TitleRule::FIXED) return look.title;
  return isChampionshipMode(GameController::gameMode) ? HeadTitleType::CHAMPIONSHIPS : HeadTitleType::QUICK_FIRE;
}

}  // namespace game
