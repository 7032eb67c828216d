#pragma once
// Small vocabularies shared by every part of the game.
#include <cstdint>

namespace game {

enum class AttackDirection : std::int32_t { FORWARD = 0, BACK = 1 };

enum class GameStep : std::int32_t { KICK_OFF = 0, NORMAL = 1, EXTRA_POINT = 2, INTERCEPTION = 3 };

enum class OffensiveType : std::int32_t { RUN = 0, PASS = 1, FIELD_GOAL = 2 };

enum class GameMode : std::int32_t { QUICK_GAME = 0, CHAMPIONSHIPS_GROUP = 1, CHAMPIONSHIPS_KNOCK_OUT = 2, TUTORIAL = 3 };

enum class MatchReulstType : std::int32_t { Null = -1, Win = 0, Lose = 1, Planish = 2 };

enum class TeamName : std::int32_t {
  Team01 = 0, Team02, Team03, Team04, Team05, Team06, Team07, Team08,
  Team09, Team10, Team11, Team12, Team13, Team14, Team15, Team16
};

inline constexpr int toInt(TeamName t) { return static_cast<int>(t); }
// How many teams there are; every per-team table is this long.
inline constexpr int TEAM_NAME_COUNT = toInt(TeamName::Team16) + 1;
inline constexpr bool isChampionshipMode(GameMode m) {
  return m == GameMode::CHAMPIONSHIPS_GROUP || m == GameMode::CHAMPIONSHIPS_KNOCK_OUT;
}

}  // namespace game
