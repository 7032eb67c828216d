#pragma once
// The field markers: player shadows, the scrimmage and target lines, route lines, the
// route runners' flags, the user's marker, the ball holder's flag and the blocked players'
// markers. The default draws nothing and has no route flag to give.
#include <vector>

#include "engine/base/Math.h"
#include "game/presentation/PathLine.h"

namespace game {

class Player;

class FieldMarkersHook {
 public:
  virtual ~FieldMarkersHook() = default;
  // Both teams exist now: pick up their players.
  virtual void init() {}
  // One player's shadow, by side and slot.
  virtual void showShadow(bool /*isUserTeam*/, int /*indexInTeam*/) {}
  virtual void hideShadow(bool /*isUserTeam*/, int /*indexInTeam*/) {}
  // A route line through points (x, z) on the field, at least two.
  virtual void createPath(const std::vector<eng::Vec2>& /*points*/, PathHeadType /*head*/) {}
  // Every route line drawn so far.
  virtual void clearPaths() {}
  // The scrimmage and target lines at the match's lines.
  virtual void showLine() {}
  virtual void hideLine() {}
  // A route runner's flag: its slot, or -1 when there is none to give (hiding -1 does nothing).
  virtual int showRunPosFlag(Player& /*runner*/) { return -1; }
  virtual void hideRunPosFlag(int /*slot*/) {}
  // Green: the runner is open; red: covered.
  virtual void setRunPosFlagState(int /*slot*/, bool /*green*/) {}
  // The marker under the user's player; without a player, the formation's user slot.
  virtual void showUserFlag(Player& /*user*/) {}
  virtual void showUserFlag() {}
  virtual void hideUserFlag() {}
  virtual void showBallHolderFlag(Player& /*holder*/) {}
  virtual void hideBallHolderFlag() {}
  // Route flags, lines, the user marker and the ball-holder flag off (the play is over).
  virtual void reset() {}
  // A blocked player's marker in front of him.
  virtual void showMask(Player& /*blocked*/) {}
  virtual void hideMask(Player& /*blocked*/) {}
};

}  // namespace game
