#pragma once
// Role types whose own classes have not been written yet (the carrier, the passer, the
// tacklers and the blockers). Until a type's class lands, a
// player given that role plays the down in the simplest way that still ends it:
//  - holding the ball he runs for the end zone, stepping aside from the nearest defender
//    (a passer first drops back and throws to a route runner);
//  - on defence he chases the carrier and brings him down once he reaches him (the carrier
//    falls through the trip role and ends the play), or runs under a ball in the air;
//  - on offence without the ball he runs his route, or jogs along with the carrier.
// So every play ends with a tackle, a touchdown, a ball on the ground or out of bounds, or
// a kick. Each role that lands deletes its entry from the list in StandInRoles.cpp and gets
// its own line in RoleCatalogue.cpp.
#include <span>

#include "game/players/RoleType.h"
#include "game/players/roles/IdleRoles.h"

namespace game {

// Like a waiting player it joins the tackle when its wave is called and accepts a block.
class StandInRole : public WaitRole {
 public:
  static constexpr float TACKLE_REACH = 1.0f;   // metres between the two
  static constexpr float CATCH_HEIGHT = 1.2f;   // a ball in the air is met at this height
  static constexpr float PASS_RUSH_SPEED = 1.5f;
  static constexpr float DROP_BACK_SPEED = 1.5f;

  void enter(Player& owner) override;
  void update(float deltaTime) override;
  PlayerState getPlayerState() override;

 private:
  bool isPlayLive() const;
  void carry(float deltaTime);
  void throwPass();
  void defend();
  void support();
  void runTowards(const eng::Vec3& point, float speed);
  void stand();

  float throwDelay_ = 0.0f;
  float heldTime_ = 0.0f;
  float pace_ = 1.0f;
  std::size_t routePoint_ = 0;
  bool hasEndedPlay_ = false;
  bool isRunning_ = false;
};

namespace StandInRoles {
// The types still served by StandInRole.
std::span<const RoleType> types();
bool covers(RoleType type);
}  // namespace StandInRoles

}  // namespace game
