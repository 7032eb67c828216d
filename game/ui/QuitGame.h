#pragma once
// The device's back key (Escape on the desktop) saves everything and quits.
#include "engine/scene/Component.h"

namespace game {

class QuitGame : public eng::Component {
 public:
  void onUpdate(float deltaTime) override;
};

}  // namespace game
