#pragma once
// The markers in front of blocked players: a blocked player takes the first free marker,
// shown on the ground just in front of him, and gives it back when he is free again.
#include <vector>

#include "engine/scene/Ref.h"
#include "game/core/MonoInstance.h"

namespace eng {
class Object;
}

namespace game {

class Player;

class BlockerMask : public MonoInstance<BlockerMask> {
 public:
  static constexpr float MASK_DISTANCE = 0.615f;  // metres in front of the player

  // --- authored by the scene ---
  std::vector<eng::Ref<eng::Object>> blockerMaskList;
  // Who holds each marker (one slot per marker, made on creation).
  std::vector<eng::Ref<Player>> blockerList;

  // Shows a free marker in front of `player` (his own again if he already holds one);
  // with every marker taken he goes unmarked.
  void showMask(Player& player);
  void hideMask(Player& player);

  void onCreate() override;

 private:
  int slotOf(const Player& player) const;
};

}  // namespace game
