#pragma once
// What players do once a play is over: celebrate (HappyRole), despair (SadRole), drift
// around (WalkAroundRole, about half of the computer's players), and the scorer's own
// celebration (TouchDownHappyRole).
#include "game/core/Regulator.h"
#include "game/players/BaseRole.h"

namespace game {

// Celebration and despair share their rhythm: a pause, the clip, a pause, the clip ...
class ReactionRole : public BaseRole {
 public:
  static constexpr float MAX_PAUSE = 1.5f;

  void enter(Player& owner) override;
  void update(float deltaTime) override;

  Regulator timeToDelay{1.0f};
  bool willChangeToWalkAround = false;

 protected:
  // Plays the role's clip once.
  virtual void playReaction() = 0;
};

class HappyRole : public ReactionRole {
 protected:
  void playReaction() override;
};

class SadRole : public ReactionRole {
 protected:
  void playReaction() override;
};

// The scorer slows to a stop over a second, then celebrates once.
class TouchDownHappyRole : public BaseRole {
 public:
  // The clip in which the scorer throws the ball away.
  static constexpr int BALL_AWAY_HAPPY_TYPE = 1;
  static constexpr float STANDING_SPEED = 0.5f;

  void enter(Player& owner) override;
  void update(float deltaTime) override;

  Regulator timeRegulator{1.0f};
  float enterSpeed = 0.0f;
  bool hasPlayHappy = false;
  int happyType = 0;

 private:
  void blendBySpeed();
};

// Wanders: every 1 to 3 s it walks off somewhere or stands.
class WalkAroundRole : public BaseRole {
 public:
  void enter(Player& owner) override;
  void update(float deltaTime) override;

  Regulator timeRegulator{1.0f};
  bool hasOnceAnimationOver = false;

 private:
  void chooseAnew();
};

}  // namespace game
