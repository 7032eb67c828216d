#pragma once
// The vocabulary screens use to tell the screen controller what they need around them.
#include <cstdint>

namespace game {

// The scene's shared background picture behind a screen; a non-negative value indexes the
// controller's background textures. (NULL is taken by the C library's macro.)
enum class BackgroundType : std::int32_t { NULL_TYPE = -1, HALF_BLACK = 0, STADIUM = 1 };
inline constexpr int BACKGROUND_TYPE_COUNT = 2;
static_assert(static_cast<int>(BackgroundType::STADIUM) == BACKGROUND_TYPE_COUNT - 1);

// How a switch happens: at once, or behind the fading curtain.
enum class UIChangeType : std::int32_t { NULL_TYPE = -1, FADE = 0 };

// Which header bar a screen wants over it.
enum class UIHeadType : std::int32_t { NULL_TYPE = 0, COIN = 1, VS_SCORE = 2 };

// The title picture the coins header shows.
enum class HeadTitleType : std::int32_t {
  GAME_NAME = 0,
  QUICK_FIRE = 1,
  CHAMPIONSHIPS = 2,
  STORE = 3,
  ACHIEVEMENTS = 4,
  STATS = 5,
  SETTING = 6,
};
inline constexpr int HEAD_TITLE_TYPE_COUNT = 7;
static_assert(static_cast<int>(HeadTitleType::SETTING) == HEAD_TITLE_TYPE_COUNT - 1);

// The screen the menu scene opens with.
enum class StartUIType : std::int32_t { MAIN_MENU = 0, CHAMPINSHIPS = 1, WELCOM = 2, TEAM_VS = 3 };

inline constexpr int toInt(BackgroundType t) { return static_cast<int>(t); }
inline constexpr int toInt(HeadTitleType t) { return static_cast<int>(t); }

}  // namespace game
