/*
 * Copies the renderer's visibility events into the player's isVisible flag, looking the player up
 * among the parents when none is set.
 */
#include "game/presentation/ObjectVisible.h"

#include "engine/scene/Object.h"
#include "game/players/Player.h"

namespace game {

void ObjectVisible::onCreate() {
  if (!player) player = object().getComponentInParent<Player>();
}

void ObjectVisible::onBecameVisible() {
  if (player) player->isVisible = true;
}

void ObjectVisible::onBecameInvisible() {
  if (player) player->isVisible = false;
}

}  // namespace game
