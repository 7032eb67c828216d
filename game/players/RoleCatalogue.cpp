// Which class serves each role type.
#include <memory>

#include "game/players/RoleFactory.h"
#include "game/players/roles/DeadBallRoles.h"
#include "game/players/roles/IdleRoles.h"
#include "game/players/roles/KickRoles.h"
#include "game/players/roles/SnapRoles.h"
#include "game/players/roles/StandInRoles.h"
#include "game/players/roles/TripRole.h"

namespace game {

std::unique_ptr<BaseRole> RoleFactory::buildRole(RoleType type) {
  switch (type) {
    case RoleType::WAIT: return std::make_unique<WaitRole>();
    case RoleType::HAPPY: return std::make_unique<HappyRole>();
    case RoleType::SAD: return std::make_unique<SadRole>();
    case RoleType::TOUCH_DOWN_HAPPY: return std::make_unique<TouchDownHappyRole>();
    case RoleType::WALK_AROUND: return std::make_unique<WalkAroundRole>();
    case RoleType::TRIP: return std::make_unique<TripRole>();
    case RoleType::MOVE_TO_POS: return std::make_unique<MoveToPosRole>();
    case RoleType::SNAP_READY: return std::make_unique<SnapReadyRole>();
    case RoleType::CENTER: return std::make_unique<CenterRole>();
    case RoleType::SNAP_RECEIVE: return std::make_unique<SnapReceiveRole>();
    case RoleType::RB_RECEIVE: return std::make_unique<RBReceiveRole>();
    case RoleType::HOLDER: return std::make_unique<HolderRole>();
    case RoleType::KICK: return std::make_unique<KickRole>();
    default: break;
  }
  if (StandInRoles::covers(type)) return std::make_unique<StandInRole>();
  return nullptr;
}

}  // namespace game
