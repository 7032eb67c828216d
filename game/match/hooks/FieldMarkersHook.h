#pragma once
// The field markers (player shadows, the scrimmage and target lines, the marker under the
// user's player, the ball carrier's flag, route lines on the field, the route runners' flags,
// the blocked players' markers). The default draws nothing and has no route flag to give.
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
  // The scrimmage and target lines at the match controller's lines, or hidden.
  virtual void showLine() {}
  virtual void hideLine() {}
  // The marker under the user's designated player of the coming play.
  virtual void showUserFlag() {}
  virtual void hideUserFlag() {}
  virtual void hideBallHolderFlag() {}
  // Every marker of a play hidden and forgotten (between two plays).
  virtual void reset() {}
  // A route runner's flag: its slot, or -1 when there is none to give (hiding -1 does nothing).
  virtual int showRunPosFlag(Player& /*runner*/) { return -1; }
  virtual void hideRunPosFlag(int /*slot*/) {}
  // Green: the runner is open; red: covered.
  virtual void setRunPosFlagState(int /*slot*/, bool /*green*/) {}
  // The marker under this player (turning to the ball carrier when he defends).
  virtual void showUserFlag(Player& /*user*/) {}
  virtual void showBallHolderFlag(Player& /*holder*/) {}
  // A blocked player's marker in front of him.
  virtual void showMask(Player& /*blocked*/) {}
  virtual void hideMask(Player& /*blocked*/) {}
};

}  // namespace game
