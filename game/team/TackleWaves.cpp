/*
 * Builds the table of tackler release orders and answers which slots a wave or a list holds.
 * Unused places in the fixed arrays stay 0, which is also a valid slot, so the counts alone tell
 * what is filled. The table is shared and constant; a run to the left works on the copy that
 * mirrored() returns.
 */
#include "game/team/TackleWaves.h"

#include <initializer_list>

namespace game {

namespace {

// Nothing checks the sizes: at most 4 waves of at most 2 slots fit.
TackleWaveList list(std::initializer_list<std::initializer_list<int>> waves) {
  TackleWaveList l;
  for (const auto& wave : waves) {
    TackleWave& w = l.waves[static_cast<std::size_t>(l.count++)];
    for (int slot : wave) w.slots[static_cast<std::size_t>(w.count++)] = slot;
  }
  return l;
}

}  // namespace

// Stops at count, since an unused place would otherwise pass for slot 0.
bool TackleWave::contains(int slot) const {
  for (int i = 0; i < count; ++i)
    if (slots[static_cast<std::size_t>(i)] == slot) return true;
  return false;
}

bool TackleWaveList::contains(int slot) const {
  for (int i = 0; i < count; ++i)
    if (waves[static_cast<std::size_t>(i)].contains(slot)) return true;
  return false;
}

// Order and wave sizes stay: {5, 1}, {3}, {0} becomes {0, 4}, {3}, {5}.
TackleWaveList TackleWaveList::mirrored() const {
  TackleWaveList m = *this;
  for (int i = 0; i < m.count; ++i) {
    TackleWave& w = m.waves[static_cast<std::size_t>(i)];
    for (int j = 0; j < w.count; ++j) {
      int& slot = w.slots[static_cast<std::size_t>(j)];
      // The map holds 5 for both 2 and 3, so without this test they would turn into slot 5.
      if (slot != 2 && slot != 3) slot = TackleWaves::mirrorMap[static_cast<std::size_t>(slot)];
    }
  }
  return m;
}

// Built on the first call and alive until the program ends. Lists are chosen by position, so
// inserting one shifts the ranges that ONE_TACKLE_START_INDEX and twoTacklesStartIndex mark; a
// number of lists other than LIST_COUNT does not compile.
const std::array<TackleWaveList, TackleWaves::LIST_COUNT>& TackleWaves::waveLists() {
  static const std::array<TackleWaveList, LIST_COUNT> lists = std::to_array<TackleWaveList>({
      list({{4}, {3}, {1}}),         list({{4}, {3}, {1}, {0}}),   list({{2}, {3}, {1}}),
      list({{2}, {3}, {1}, {0}}),    list({{5}, {3}, {1}}),        list({{5}, {3}, {1}, {0}}),
      list({{4}, {1}, {3}, {0}}),    list({{4}, {1}, {3}}),        list({{2}, {1}, {3}}),
      list({{2}, {1}, {3}, {0}}),    list({{5}, {1}, {3}}),        list({{5}, {1}, {3}, {0}}),
      list({{4}, {3}, {1, 0}}),      list({{2}, {3}, {1, 0}}),     list({{5}, {3}, {1, 0}}),
      list({{4}, {1}, {3, 0}}),      list({{2}, {1}, {3, 0}}),     list({{5}, {1}, {3, 0}}),
      list({{2}, {3, 1}, {0}}),      list({{5}, {3, 1}, {0}}),     list({{4}, {3, 1}, {0}}),
      list({{2, 3}, {1}, {0}}),      list({{4, 3}, {1}, {0}}),     list({{5, 3}, {1}, {0}}),
      list({{5, 1}, {3}, {0}}),      list({{4, 1}, {3}, {0}}),     list({{3, 1}, {0}}),
      list({{5, 2}, {3}, {1}, {0}})});
  return lists;
}

}  // namespace game
