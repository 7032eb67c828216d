#pragma once
// Platforms name touches by identifiers that may be large or reused; the game numbers its
// fingers 0, 1, 2 … as a phone does. A new touch takes the lowest free number and gives it
// back when it ends.
#include <array>
#include <cstdint>
#include <optional>

namespace eng {

class TouchSlots {
 public:
  static constexpr int kMaxTouches = 10;

  // The finger number of `id`, a new one (the lowest free) when `id` is not down yet;
  // -1 when every number is taken.
  int acquire(std::int64_t id);
  // The finger number of `id`, or -1 when it is not down.
  int find(std::int64_t id) const;
  // Ends `id`; returns the number it had (-1 when it was not down).
  int release(std::int64_t id);
  void clear() { slots_.fill(std::nullopt); }

 private:
  std::array<std::optional<std::int64_t>, kMaxTouches> slots_{};
};

}  // namespace eng
