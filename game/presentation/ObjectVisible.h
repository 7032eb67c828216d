#pragma once
// Tells a player whether a camera sees him: the tacklers only dive at what is on screen.
// Sits on the object of the player's body renderer, whose visibility events it hears
// (they come headless too, so a match plays the same with and without a window).
#include "engine/scene/Component.h"

namespace game {

class Player;

class ObjectVisible : public eng::Component {
 public:
  Player* player = nullptr;

  void onCreate() override;
  void onBecameVisible() override;
  void onBecameInvisible() override;
};

}  // namespace game
