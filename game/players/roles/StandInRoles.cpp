#include "game/players/roles/StandInRoles.h"

#include <algorithm>
#include <array>

#include "game/players/Player.h"
#include "game/presentation/AnimationController.h"

namespace game {

namespace {

constexpr std::array kStandIns{
    RoleType::USER,                       // the user's control
    RoleType::TACKLE,                     // run defence
    RoleType::RUN_POSITION,               // route running
    RoleType::MAN_MARK,                   // pass coverage
    RoleType::RECEIVE,                    // catching
    RoleType::FAKE_RECEIVE,               // catching
    RoleType::RESIST,                     // blocking
    RoleType::BLOCKED,                    // blocking
    RoleType::QB,                         // the computer's ball carrier
    RoleType::GET_RID_OF_RESIST,          // blocking
    RoleType::BE_GOTTEN_RID_OF_RESIST,    // blocking
    RoleType::SNAP_READY,                 // snap and kicking
    RoleType::SNAP_RECEIVE,               // snap and kicking
    RoleType::KICK,                       // snap and kicking
    RoleType::CENTER,                     // snap and kicking
    RoleType::HOLDER,                     // snap and kicking
    RoleType::ZONE_DEFENSE,               // pass coverage
    RoleType::RB_RECEIVE,                 // snap and kicking
    RoleType::LB,                         // run defence
    RoleType::PURSUE,                     // run defence
    RoleType::PUSH,                       // blocking
    RoleType::BE_PUSHED,                  // blocking
    RoleType::ATTACK,                     // blocking
    RoleType::RESIST_EXTRA,               // blocking
    RoleType::LB_RUN_TO_POS,              // run defence
    RoleType::ZONE_DEFENSE_PURSUE,        // run defence
    RoleType::TE,                         // blocking
    RoleType::BLITZ,                      // run defence
    RoleType::FAKE_RESIST,                // blocking
    RoleType::AFTER_RECEIVE_SLOW_FOLLOW,  // catching
    RoleType::PASSING_SHOW,               // catching
    RoleType::MOVE_TO_FORWARD,            // run defence
    RoleType::PASS_AWAY_FROM_USER,        // run defence
};

}  // namespace

void StandInRole::enter(Player& owner) {
  WaitRole::enter(owner);
  // The line-up pose the formation gives, so a waiting side still looks ready to play.
  animationCtrl().blendIdle(owner.readyIdleType);
}

std::span<const RoleType> StandInRoles::types() { return kStandIns; }

bool StandInRoles::covers(RoleType type) {
  return std::find(kStandIns.begin(), kStandIns.end(), type) != kStandIns.end();
}

}  // namespace game
