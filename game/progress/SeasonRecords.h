#pragma once
// The saved records of a championship season: one MatchData per team and schedule slot,
// and the vocabularies of groups and bracket positions they use.
#include <cstdint>
#include <utility>

#include "game/core/GameTypes.h"

namespace game {

enum class GroupType : std::int32_t { A = 0, B = 1, C = 2, D = 3 };
enum class HorizontalPositionType : std::int32_t { Left = 0, Right = 1 };
enum class VerticalPositionType : std::int32_t { Up = 0, Down = 1 };
enum class PairPositionType : std::int32_t { Forward = 0, Back = 1 };

struct MatchData {
  int opponent = 0;
  MatchReulstType matchResult = MatchReulstType::Null;
  HorizontalPositionType horizontalType = HorizontalPositionType::Left;
  VerticalPositionType verticalType = VerticalPositionType::Up;
  PairPositionType pairPositionType = PairPositionType::Forward;
  // Own points, opponent's points.
  std::pair<float, float> score{0.0f, 0.0f};

  bool isPlayed() const { return matchResult != MatchReulstType::Null; }
};

}  // namespace game
