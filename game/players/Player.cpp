#include "game/players/Player.h"

#include "game/core/Telegram.h"
#include "game/players/BaseRole.h"
#include "game/team/Team.h"

namespace game {

void Player::handleMessage(const Telegram& telegram) {
  if (currentRole) currentRole->onMessage(telegram);
}

bool Player::isHoldBall() const { return team && team->ballHolder == this; }
bool Player::canPass() const { return team && team->canPass; }
bool Player::isOffensive() const { return team && team->isOffensive; }
bool Player::isUser() const { return team && team->userCtrl == this; }

}  // namespace game
