/*
 * Reuses players first in, first out: recycle appends one and hides him, and create takes from the
 * front before building from the template.
 */
#include "game/players/PlayerFactory.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "game/players/Player.h"

namespace game {

std::vector<eng::Ref<Player>> PlayerFactory::playerList;

Player* PlayerFactory::create(std::string_view prefab, eng::Object* parent) {
  // Entries whose objects went away with their scene are dropped on the way.
  while (!playerList.empty()) {
    Player* p = playerList.front().get();
    // Removed before the check, so a dead entry is not met again and a live player is not handed
    // out twice.
    playerList.erase(playerList.begin());
    if (!p) continue;
    if (parent) p->transform().setParent(&parent->transform(), true);
    p->showPlayer();
    return p;
  }
  if (prefab.empty()) return nullptr;
  eng::Object* body = eng::instantiate(prefab, parent);
  if (!body) return nullptr;
  Player* p = body->getComponent<Player>();
  // A template without a Player component gets one added.
  return p ? p : body->addComponent<Player>();
}

void PlayerFactory::recycle(Player* player) {
  if (!player) return;
  playerList.emplace_back(player);
  player->hidePlayer();
}

void PlayerFactory::clear() { playerList.clear(); }

}  // namespace game
