#pragma once
// The orders in which a run defence releases its tacklers. A wave is a set of slots
// (0..5) released together; a wave list is the waves in order. The lists are written for
// a run to the right; a run to the left uses a mirrored copy.
#include <array>

namespace game {

struct TackleWave {
  static constexpr int MAX_SLOTS = 2;
  std::array<int, MAX_SLOTS> slots{};
  int count = 0;

  bool contains(int slot) const;
  bool operator==(const TackleWave&) const = default;
};

struct TackleWaveList {
  static constexpr int MAX_WAVES = 4;
  std::array<TackleWave, MAX_WAVES> waves{};
  int count = 0;

  bool contains(int slot) const;
  // Slots 0<->5 and 1<->4 swapped, 2 and 3 kept: the same defence for a run to the left.
  TackleWaveList mirrored() const;
  bool operator==(const TackleWaveList&) const = default;
};

namespace TackleWaves {
inline constexpr int LIST_COUNT = 28;
// Lists 0..4 are never drawn; 5..17 send one tackler at a time, 18..27 start with two.
inline constexpr int ONE_TACKLE_START_INDEX = 5;
inline constexpr int twoTacklesStartIndex = 18;
// Which slot each slot becomes in the mirror (only 0, 1, 4 and 5 are looked up).
inline constexpr std::array<int, 6> mirrorMap = std::to_array<int>({5, 4, 5, 5, 1, 0});

const std::array<TackleWaveList, LIST_COUNT>& waveLists();
}  // namespace TackleWaves

}  // namespace game
