/*
 * Maps small ids to object pointers so that an id kept too long resolves to null instead of to a
 * dead or different object. Slots are reused through a free list, and a generation number tells
 * their successive owners apart. All handles share one table, which has no locking.
 */
#include "engine/scene/Handle.h"

#include <vector>

namespace eng {

namespace {
struct Slot {
  void* target = nullptr;
  std::uint32_t generation = 1;
};
struct Table {
  std::vector<Slot> slots{Slot{}};  // slot 0 stays empty
  std::vector<std::uint32_t> freeList;
  std::uint32_t live = 0;
};
Table& table() {
  static Table t;
  return t;
}
}  // namespace

HandleId HandleTable::acquire(void* target) {
  Table& t = table();
  std::uint32_t index;
  if (!t.freeList.empty()) {
    index = t.freeList.back();
    t.freeList.pop_back();
  } else {
    index = static_cast<std::uint32_t>(t.slots.size());
    t.slots.push_back(Slot{});
  }
  t.slots[index].target = target;
  ++t.live;
  return HandleId{index, t.slots[index].generation};
}

void HandleTable::release(HandleId id) {
  Table& t = table();
  if (id.index == 0 || id.index >= t.slots.size()) return;
  Slot& s = t.slots[id.index];
  // An outdated or repeated release stops here, so a slot cannot enter the free list twice.
  if (s.generation != id.generation) return;
  s.target = nullptr;
  // After handle {5, 1} is released, slot 5 is next handed out as {5, 2}, and the old handle no
  // longer matches.
  ++s.generation;
  t.freeList.push_back(id.index);
  --t.live;
}

void* HandleTable::resolve(HandleId id) {
  const Table& t = table();
  if (id.index == 0 || id.index >= t.slots.size()) return nullptr;
  const Slot& s = t.slots[id.index];
  return s.generation == id.generation ? s.target : nullptr;
}

std::uint32_t HandleTable::liveCount() { return table().live; }

}  // namespace eng
