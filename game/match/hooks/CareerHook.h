#pragma once
// What the rules read from the user's career: which team the user plays, how many
// championships the user has won, and what the user's pass skills allow; and what they
// report to it: the match end and the user's perfect moves. The default answers are those
// of a fresh career (first team, nothing won, every skill at level 0) and the reports do
// nothing.
#include "engine/base/Math.h"
#include "game/core/GameTypes.h"
#include "game/progress/EventManager.h"
#include "game/progress/SkillType.h"

namespace game {

class CareerHook {
 public:
  virtual ~CareerHook() = default;
  virtual TeamName userTeam() const { return TeamName::Team01; }
  virtual int championCount() const { return 0; }
  // The user's upgrade level of a skill, 0..5.
  virtual int userSkillLevel(SkillType /*skill*/) const { return 0; }
  // Catch speed of the user's receivers, by the pass skill.
  virtual float userReceiveMaxSpeed() const { return 5.5f; }
  // Longest pass of the user's quarterback, by the pass-distance skill (metres).
  virtual float userMaxPassDistance() const { return 15.0f; }
  // (near, far) edge of the user's receivers' route area ahead of the line (yards).
  virtual eng::Vec2 userRouteAreaYards() const { return {5.0f, 12.0f}; }
  // Chance that the user's receiver wins a contested pass, by the pass skill.
  virtual float userCatchProbability() const { return 0.85f; }
  // The user's kick skill level, 0..5.
  virtual int userKickLevel() const { return 0; }

  // The game-over sequence, before the championship records the match: statistics,
  // rewards and achievements in their fixed order; returns the coins and fans earned. It
  // writes nothing: the sequence saves everything at its end.
  virtual MatchRewards onMatchEnd(const MatchEndReport& /*report*/) { return {}; }
  // A juke or spin of the user's runner ended while a defender was tackling him.
  virtual void onJuke() {}
  virtual void onSpin() {}
  // The user threw a pass.
  virtual void onPass() {}
  // The user's defender brought the quarterback down.
  virtual void onTackle() {}
};

}  // namespace game
