#pragma once
// The host's launch screen, as the screens shown at launch (the welcome screen and the
// team selection) see it: they do nothing until it is over. The first time one runs after
// it, the host's loading cover comes down, the menu music starts and, once per process, the
// host shows its small full-screen advertisement.
namespace game {

class LaunchWait {
 public:
  // Whether the wait is over; call it every frame the screen runs.
  static bool isOver();
};

}  // namespace game
