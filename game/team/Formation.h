#pragma once
// A line-up for the coming play, in field coordinates (metres, y = 0).
#include <array>
#include <optional>

#include "engine/base/Math.h"
#include "game/players/RoleType.h"
#include "game/team/RoutePoints.h"

namespace game {

struct Formation {
  static constexpr int SLOT_COUNT = 6;

  std::array<RoleType, SLOT_COUNT> roleTypeList{};
  std::array<eng::Vec3, SLOT_COUNT> rolePosList{};
  std::array<int, SLOT_COUNT> readyIdleType{};
  std::array<int, SLOT_COUNT> targetIndexList = std::to_array<int>({-1, -1, -1, -1, -1, -1});
  std::array<std::optional<RoutePoints>, SLOT_COUNT> pathList{};
  std::array<std::optional<RoutePoints>, SLOT_COUNT> drawPathList{};
  int userIndex = -1;
};

}  // namespace game
