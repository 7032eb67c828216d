#include "game/players/roles/TripRole.h"

#include "engine/base/Random.h"
#include "engine/scene/Transform.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/players/PlayEndMessages.h"
#include "game/players/Player.h"
#include "game/presentation/AnimationController.h"

namespace game {

namespace {
// The end-of-play shots of a fall, one drawn at random.
constexpr int kFirstFallShot = 3;
constexpr int kLastFallShot = 4;
}  // namespace

TripRole::TripRole() : stateMachine(*this) {}

void TripRole::enter(Player& owner) {
  BaseRole::enter(owner);
  animationCtrl().recoverFromAnimationMove();
  isTouchDown = false;
  stateMachine.initState(TripState::getInstance());
}

void TripRole::update(float deltaTime) { stateMachine.update(deltaTime); }

void TripState::enter(TripRole& role) {
  role.speed() = 0.0f;
  if (Player* hitter = role.target()) role.animationCtrl().trip(*hitter);
  MatchHooks::sound().playSound(AudioName::TRIP);
  role.fallTimer.reset();
}

void TripState::update(TripRole& role, float deltaTime) {
  if (!role.fallTimer.isReady(deltaTime)) return;
  Player& p = *role.player;
  MatchHooks::camera().openEndCamera(eng::Random::range(kFirstFallShot, kLastFallShot + 1), p.transform());
  role.isTouchDown = false;
  role.stateMachine.changeState(TripStandUpState::getInstance());
  if (p.isOffensive() && role.isInEndZone(p.transform().position())) {
    role.isTouchDown = true;
    broadcastTouchDown(&p);
  } else {
    broadcastTackled(&p);
  }
}

void TripStandUpState::enter(TripRole& role) {
  role.animationCtrl().standUp();
  role.animationCtrl().blendIdle();
}

void TripStandUpState::update(TripRole& role, float /*deltaTime*/) {
  if (role.animationCtrl().isPlaying()) return;
  role.player->changeRole(role.isTouchDown ? RoleType::TOUCH_DOWN_HAPPY : RoleType::SAD);
}

}  // namespace game
