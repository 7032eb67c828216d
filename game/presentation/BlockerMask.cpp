/*
 * Hands a fixed set of ground markers out to players and takes them back. The two lists run in
 * parallel: slot i of blockerList names the holder of marker i, and a null holder means the marker
 * is free.
 */
#include "game/presentation/BlockerMask.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "game/players/Player.h"

namespace game {

void BlockerMask::onCreate() {
  if (!registerInstance()) return;
  // Gives both lists the same length; showMask and hideMask index the marker list with a slot
  // found in the holder list.
  blockerList.assign(blockerMaskList.size(), eng::Ref<Player>{});
  for (const eng::Ref<eng::Object>& mask : blockerMaskList)
    if (eng::Object* o = mask.get()) o->setActive(false);
}

int BlockerMask::slotOf(const Player& player) const {
  for (std::size_t i = 0; i < blockerList.size(); ++i)
    if (blockerList[i].get() == &player) return static_cast<int>(i);
  return -1;
}

void BlockerMask::showMask(Player& player) {
  int slot = slotOf(player);
  for (std::size_t i = 0; slot < 0 && i < blockerList.size(); ++i)
    if (!blockerList[i].get()) slot = static_cast<int>(i);
  if (slot < 0) return eng::Log::debug("BlockerMask: no free marker for " + player.object().name());
  const auto i = static_cast<std::size_t>(slot);
  blockerList[i] = &player;
  eng::Object* mask = blockerMaskList[i].get();
  if (!mask) return;
  const eng::Vec3 at = player.transform().position() + player.transform().forward() * MASK_DISTANCE;
  eng::Transform& t = mask->transform();
  // Only x and z come from the player; the marker keeps its own height.
  t.setPosition({at.x, t.position().y, at.z});
  mask->setActive(true);
}

void BlockerMask::hideMask(Player& player) {
  const int slot = slotOf(player);
  // A player without a marker is ignored, so hiding twice does no harm.
  if (slot < 0) return;
  const auto i = static_cast<std::size_t>(slot);
  blockerList[i].reset();
  if (eng::Object* mask = blockerMaskList[i].get()) mask->setActive(false);
}

}  // namespace game
