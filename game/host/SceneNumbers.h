#pragma once
// The game's scenes by their number in the scene manager: what a screen fades to.
namespace game {

inline constexpr int MENU_SCENE = 0;
inline constexpr int MATCH_SCENE = 1;
inline constexpr int LOADING_SCENE = 2;

}  // namespace game
