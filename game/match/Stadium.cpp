#include "game/match/Stadium.h"

#include "engine/base/Log.h"
#include "game/core/GameController.h"
#include "game/core/Telegram.h"

namespace game {

Stadium::Stadium() : stateMachine(*this) {}

Stadium* Stadium::getInstance() {
  if (!instance) eng::Log::debug("forget instance Stadium");
  return instance;
}

void Stadium::handleMessage(const Telegram& telegram) {
  if (!GameController::isDemo) stateMachine.handleMessage(telegram);
  if (tutorial && tutorial->isTutorialRunning()) tutorial->handleMessage(telegram);
}

}  // namespace game
