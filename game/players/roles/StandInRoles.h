#pragma once
// Role types whose own classes have not been written yet. Until a type's class lands, a
// player given that role stands in his line-up pose like a waiting player (he still joins
// the tackle when his wave is called and accepts a block). Each role that lands deletes its
// entry from the list in StandInRoles.cpp and gets its own line in RoleCatalogue.cpp.
#include <span>

#include "game/players/RoleType.h"
#include "game/players/roles/IdleRoles.h"

namespace game {

class StandInRole : public WaitRole {
 public:
  void enter(Player& owner) override;
};

namespace StandInRoles {
// The types still served by StandInRole.
std::span<const RoleType> types();
bool covers(RoleType type);
}  // namespace StandInRoles

}  // namespace game
