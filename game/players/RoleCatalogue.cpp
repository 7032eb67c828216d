// Which class serves each role type.
#include <memory>

#include "game/control/UserRole.h"
#include "game/players/RoleFactory.h"
#include "game/players/roles/BlockRoles.h"
#include "game/players/roles/CommandedRoles.h"
#include "game/players/roles/DeadBallRoles.h"
#include "game/players/roles/FakeReceiveRole.h"
#include "game/players/roles/IdleRoles.h"
#include "game/players/roles/KickRoles.h"
#include "game/players/roles/ManMarkRole.h"
#include "game/players/roles/PassingShowRole.h"
#include "game/players/roles/PursueRole.h"
#include "game/players/roles/QBRole.h"
#include "game/players/roles/ReceiveRole.h"
#include "game/players/roles/ResistRole.h"
#include "game/players/roles/RunDefenceRoles.h"
#include "game/players/roles/RunPosRole.h"
#include "game/players/roles/SnapRoles.h"
#include "game/players/roles/TackleRole.h"
#include "game/players/roles/TripRole.h"
#include "game/players/roles/ZoneDefenseRole.h"

namespace game {

// Maps a role type to a new, bare object of its class. RoleFactory::buildStarted calls it when no
// replacement maker is set, then fills in the role's type and calls start(), so an object taken
// straight from here has neither. recycle() files a role by that type field, which makes
// buildStarted the route to use for roles that go back to the pool. The cases need not follow the
// enum's order, since the switch goes by value.
std::unique_ptr<BaseRole> RoleFactory::buildRole(RoleType type) {
  switch (type) {
    // The fallback of other roles too: AttackRole comes here when its dive has played out,
    // ResistExtraRole when it has no target.
    case RoleType::WAIT: return std::make_unique<WaitRole>();
    case RoleType::USER: return std::make_unique<UserRole>();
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
    case RoleType::QB: return std::make_unique<QBRole>();
    case RoleType::TACKLE: return std::make_unique<TackleRole>();
    case RoleType::LB: return std::make_unique<LBRole>();
    case RoleType::LB_RUN_TO_POS: return std::make_unique<LBRunToPosRole>();
    case RoleType::BLITZ: return std::make_unique<BlitzRole>();
    case RoleType::PURSUE: return std::make_unique<PursueRole>();
    case RoleType::ZONE_DEFENSE_PURSUE: return std::make_unique<ZoneDefensePursueRole>();
    case RoleType::MOVE_TO_FORWARD: return std::make_unique<MoveToForwardRole>();
    case RoleType::PASS_AWAY_FROM_USER: return std::make_unique<PassAwayFromUserRole>();
    // Several roles end in this one: a blocker that was shaken off or shoved, a shadowing blocker
    // once the wave is complete, and the tight end at the start of play.
    case RoleType::RESIST: return std::make_unique<ResistRole>();
    case RoleType::BLOCKED: return std::make_unique<BlockedRole>();
    case RoleType::GET_RID_OF_RESIST: return std::make_unique<GetRidOfResistRole>();
    case RoleType::BE_GOTTEN_RID_OF_RESIST: return std::make_unique<BeGottenRidOfResistRole>();
    case RoleType::FAKE_RESIST: return std::make_unique<FakeResistRole>();
    case RoleType::TE: return std::make_unique<TERole>();
    case RoleType::ATTACK: return std::make_unique<AttackRole>();
    case RoleType::PUSH: return std::make_unique<PushRole>();
    case RoleType::BE_PUSHED: return std::make_unique<BePushRole>();
    case RoleType::RESIST_EXTRA: return std::make_unique<ResistExtraRole>();
    case RoleType::RUN_POSITION: return std::make_unique<RunPosRole>();
    case RoleType::MAN_MARK: return std::make_unique<ManMarkRole>();
    case RoleType::RECEIVE: return std::make_unique<ReceiveRole>();
    case RoleType::FAKE_RECEIVE: return std::make_unique<FakeReceiveRole>();
    case RoleType::ZONE_DEFENSE: return std::make_unique<ZoneDefenseRole>();
    case RoleType::AFTER_RECEIVE_SLOW_FOLLOW: return std::make_unique<AfterReceivedSlowFollowRole>();
    case RoleType::PASSING_SHOW: return std::make_unique<PassingShowRole>();
    // Each enumerator has a case above, so only a number cast from outside the enum gets here. A
    // new enumerator without a case would still compile because of this default, and its role
    // would then be null.
    default: break;
  }
  // Callers must expect null: createRole logs the type's name and passes the null on, while warmUp
  // gives up on that type and goes to the next.
  return nullptr;
}

}  // namespace game
