/*
 * Keeps a fixed table whose index is the finger number and whose entry is the platform's
 * identifier, searched linearly.
 */
#include "engine/input/TouchSlots.h"

namespace eng {

int TouchSlots::find(std::int64_t id) const {
  for (int i = 0; i < kMaxTouches; ++i)
    if (slots_[static_cast<std::size_t>(i)] == id) return i;
  return -1;
}

int TouchSlots::acquire(std::int64_t id) {
  // Looking for the identifier first keeps a repeated acquire from taking a second slot.
  if (const int known = find(id); known >= 0) return known;
  for (int i = 0; i < kMaxTouches; ++i) {
    auto& slot = slots_[static_cast<std::size_t>(i)];
    if (!slot) {
      slot = id;
      return i;
    }
  }
  return -1;
}

int TouchSlots::release(std::int64_t id) {
  const int i = find(id);
  if (i >= 0) slots_[static_cast<std::size_t>(i)] = std::nullopt;
  return i;
}

}  // namespace eng
