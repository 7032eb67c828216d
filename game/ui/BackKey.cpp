#include "game/ui/BackKey.h"

#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "game/host/GameController.h"

namespace game {

bool BackKey::pressed() {
  if (!eng::Input::getKeyDown(eng::Key::Escape)) return false;
  // Every reader in the frame whose key closed the advertisement hears nothing, whoever
  // asked first.
  const std::uint64_t frame = eng::Time::frameCount();
  if (takenFrame_ == frame) return false;
  if (GameController::isFullScreenSmallShowing()) {
    GameController::hideFullScreenSmall();
    takenFrame_ = frame;
    return false;
  }
  return true;
}

}  // namespace game
