#include "game/team/Team.h"

#include "game/core/Telegram.h"

namespace game {

Team::Team() : stateMachine(*this) {}

void Team::handleMessage(const Telegram& telegram) { stateMachine.handleMessage(telegram); }

}  // namespace game
