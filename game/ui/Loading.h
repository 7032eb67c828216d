#pragma once
// The loading scene's one job: let go of what the scene before used and load the scene the
// screen controller's fade asked for (GameController::nextLevel).
#include "engine/scene/Component.h"

namespace game {

class Loading : public eng::Component {
 public:
  // Sets nextLevel and loads the loading scene, or the scene itself when there is no loading
  // scene; false (with an error) when neither exists.
  static bool goTo(int nextLevel);

  void onStart() override;
};

}  // namespace game
