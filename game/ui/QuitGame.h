#pragma once
// The device's back key (Escape on the desktop) saves everything and quits.
#include "engine/scene/Component.h"

namespace game {

class QuitGame : public eng::Component {
 public:
  // Tells the host the game ends, writes every saved value and quits. Before the saved data
  // is loaded memory holds only defaults, which must never replace the file.
  static void quitApplication();

  void onUpdate(float deltaTime) override;
};

}  // namespace game
