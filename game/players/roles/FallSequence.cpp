/*
 * Keeps no state of its own: the calling role runs the steps in order and asks afterGettingUp
 * again each frame until the get-up clip is over.
 */
#include "game/players/roles/FallSequence.h"

#include "engine/base/Random.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/players/BaseRole.h"
#include "game/players/Player.h"
#include "game/presentation/AnimationController.h"

namespace game::FallSequence {

namespace {
// The end-of-play shots of a fall.
constexpr int kFirstFallShot = 3;
constexpr int kLastFallShot = 4;
}  // namespace

void fall(BaseRole& role, Player* hitter) {
  role.speed() = 0.0f;
  if (hitter) role.animationCtrl().trip(*hitter);
  MatchHooks::sound().playSound(AudioName::TRIP);
}

void openFallShot(const eng::Transform& at) {
  // The upper bound of the integer range is left out, so the + 1 is what lets the last shot be
  // drawn.
  MatchHooks::camera().openEndCamera(eng::Random::range(kFirstFallShot, kLastFallShot + 1), at);
}

void getUp(BaseRole& role) {
  role.animationCtrl().standUp();
  role.animationCtrl().blendIdle();
}

bool afterGettingUp(BaseRole& role, bool isTouchDown) {
  if (role.animationCtrl().isPlaying()) return false;
  // On true the player already has his new role, so the caller should stop there.
  role.player->changeRole(isTouchDown ? RoleType::TOUCH_DOWN_HAPPY : RoleType::SAD);
  return true;
}

}  // namespace game::FallSequence
