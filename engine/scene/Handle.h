#pragma once
// Generation-checked slots behind Ref<T>: a slot is reused only with a new generation,
// so a handle to a destroyed object or component reads as null for ever.
#include <cstdint>

namespace eng {

struct HandleId {
  std::uint32_t index = 0;  // 0 is the null handle
  std::uint32_t generation = 0;
  bool operator==(const HandleId&) const = default;
};

class HandleTable {
 public:
  static HandleId acquire(void* target);
  static void release(HandleId id);
  static void* resolve(HandleId id);
  static std::uint32_t liveCount();
};

}  // namespace eng
