#pragma once
// A line-up as authored, in yards relative to the line of scrimmage (x across, y along the
// attack direction of the team in possession).
#include <array>
#include <optional>
#include <string>

#include "engine/base/Math.h"
#include "game/team/MyPath.h"

namespace game {

struct PresetFormation {
  static constexpr int SLOT_COUNT = 6;

  int userIndex = -1;
  std::array<std::string, SLOT_COUNT> roleType{};
  std::array<int, SLOT_COUNT> readyIdleType{};
  std::array<eng::Vec2, SLOT_COUNT> posList{};
  // Empty: no preset of this kind clamps its spots.
  std::array<std::optional<PointType>, SLOT_COUNT> pointTypeList{};
  std::array<int, SLOT_COUNT> targetIndexList = std::to_array<int>({-1, -1, -1, -1, -1, -1});
  std::array<std::optional<MyPath>, SLOT_COUNT> pathList{};
  std::array<std::optional<MyPath>, SLOT_COUNT> drawPathList{};
};

}  // namespace game
