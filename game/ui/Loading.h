#pragma once
// The loading scene's one job: let go of what the scene before used and load the scene the
// screen controller's fade asked for (GameController::nextLevel).
#include "engine/scene/Component.h"

namespace game {

class Loading : public eng::Component {
 public:
  void onStart() override;
};

}  // namespace game
