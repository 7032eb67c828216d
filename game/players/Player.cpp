#include "game/players/Player.h"

#include "engine/scene/Transform.h"
#include "game/core/Telegram.h"
#include "game/players/BaseRole.h"
#include "game/team/Team.h"

namespace game {

void Player::handleMessage(const Telegram& telegram) {
  if (currentRole) currentRole->onMessage(telegram);
}

void Player::changeRole(RoleType type) {
  BaseRole* old = currentRole;
  if (old) {
    old->exit();
    if (roleSource) roleSource->recycle(old);
  }
  preRole = old;
  currentRole = roleSource ? roleSource->createRole(type, *this) : nullptr;
  currentType = type;
  if (currentRole) currentRole->enter(*this);
}

void Player::pause() {
  isPaused = true;
  setEnabled(false);
}

void Player::exitPause() {
  isPaused = false;
  setEnabled(true);
}

float Player::getPosZ() const { return transform().position().z; }

bool Player::isHoldBall() const { return team && team->ballHolder == this; }
bool Player::canPass() const { return team && team->canPass; }
bool Player::isOffensive() const { return team && team->isOffensive; }
bool Player::isUser() const { return team && team->userCtrl == this; }

}  // namespace game
