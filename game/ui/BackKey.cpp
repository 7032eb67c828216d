#include "game/ui/BackKey.h"

#include <cstdint>

#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "game/host/GameController.h"

namespace game {

namespace {
// The frame whose back key closed the advertisement: every reader that frame hears nothing,
// whoever asked first.
std::uint64_t g_takenFrame = 0;
bool g_taken = false;
}  // namespace

bool backKeyPressed() {
  if (!eng::Input::getKeyDown(eng::Key::Escape)) return false;
  const std::uint64_t frame = eng::Time::frameCount();
  if (g_taken && g_takenFrame == frame) return false;
  if (GameController::isFullScreenSmallShowing()) {
    GameController::hideFullScreenSmall();
    g_taken = true;
    g_takenFrame = frame;
    return false;
  }
  return true;
}

}  // namespace game
