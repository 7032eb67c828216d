#pragma once
// The player pool: players handed back when a team is rebuilt wait hidden here and are
// shown again for the next team that needs one, before any new one is made.
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"

namespace eng {
class Object;
}

namespace game {

class Player;

class PlayerFactory {
 public:
  static std::vector<eng::Ref<Player>> playerList;

  // The oldest waiting player whose object still exists (shown again), else a new one
  // built from the template `prefab` under `parent`. Null when there is no such template.
  static Player* create(std::string_view prefab, eng::Object* parent = nullptr);
  // Hides the player and keeps it for later.
  static void recycle(Player* player);
  static void clear();
};

}  // namespace game
