#pragma once
// Base of every role a player can play. The pool builds a role once (start) and hands it
// to whichever player needs that kind next (enter), so a role keeps no per-player data
// across enter: every enter re-initialises what the role uses.
//
// Besides the life cycle it carries the reaction to the end of a play that most roles
// share (celebrate or despair), and the facing, arrival, field and ball helpers the
// concrete roles are built from.
#include "engine/base/Math.h"
#include "engine/scene/Collision.h"
#include "game/players/RoleType.h"

namespace eng {
class Collider;
class Transform;
}  // namespace eng

namespace game {

class AnimationController;
class Player;
struct Telegram;

class BaseRole {
 public:
  static constexpr int ROLE_COUNT = ROLE_TYPE_COUNT;

  virtual ~BaseRole() = default;

  // Once, when the pool builds the object (one-time set-up such as a state machine).
  virtual void start(Player& owner) { player = &owner; }
  // Every activation, for whichever player draws the object from the pool.
  virtual void enter(Player& owner) { player = &owner; }
  // Before the object goes back to the pool.
  virtual void exit() {}
  virtual void update(float /*deltaTime*/) {}
  // The common end-of-play reactions; roles that add their own run these first.
  virtual void onMessage(const Telegram& telegram);
  virtual void onTriggerEnter(eng::Collider& /*other*/) {}
  virtual void onCollisionEnter(const eng::Collision& /*collision*/) {}
  virtual int getRoleState() { return 0; }
  // The velocity others should assume for this player (tacklers lead their dive by it).
  virtual eng::Vec3 getMoveAnimationVelocity();
  virtual PlayerState getPlayerState() { return PlayerState::MOVING; }
  bool isFree() const { return true; }

  // In the middle of a tackling dive (the user's dash, a tackler's tackle): a tackle that
  // ends the play lets the dive finish before the celebration.
  virtual bool isInTackleDive() const { return false; }

  // --- the driven player's state ---
  AnimationController& animationCtrl() const;
  eng::Transform& transform() const;
  float& speed() const;
  eng::Vec2& direction() const;
  Player*& target() const;

  // --- facing (the heading used for motion is set separately) ---
  // Turns the body at once to look along d on the ground; a (near) zero d is ignored.
  void faceDirection(const eng::Vec2& d);
  void faceDirection(const eng::Vec3& d);
  void facePlayer(const Player& other);
  void faceTransform(const eng::Transform& point);
  // Turns part of the way (t clamped to 0..1) towards looking along d.
  void smoothFaceDirection(const eng::Vec3& d, float t);
  void smoothFaceCurrentDirection(float t);

  // --- arrival ---
  // The player would reach destination within this frame at its speed.
  bool isArriveDestination(const eng::Vec3& destination, float deltaTime) const;
  // The player has crossed the plane through destination square to the way from startPos.
  bool isArriveDestination(const eng::Vec3& startPos, const eng::Vec3& destination) const;

  // --- field ---
  bool isInStadium(const eng::Vec3& pos) const;
  // Inside the end zone the player's team attacks.
  bool isInEndZone(const eng::Vec3& pos) const;
  // The tutorial drives this match.
  bool isTutorialRunning() const;
  // This role still drives its player (a handler may have switched it away).
  bool isCurrent() const;
  // With nobody at the controls (the computer playing both sides) the camera follows a new
  // carrier, as it follows the user's own player otherwise: who is on screen may dive.
  void followCarrierWithoutUser();

  // --- the ball ---
  // The free ball takes over from the held one at the hand.
  void swapBallWhenThrow();
  // The held ball takes over from the free one.
  void swapBallWhenReceive();
  void throwBall(const eng::Vec3& direction, float speed);
  void kickBall(const eng::Vec3& direction, float speed, float angleDegrees);

  // Launch velocity: `speed` along the normalised ground part of the direction and
  // speed * upFactor upwards, whatever the direction's own height.
  static eng::Vec3 launchVelocity(const eng::Vec3& direction, float speed, float upFactor);

  RoleType type = RoleType::WAIT;
  Player* player = nullptr;

 private:
  void launchBall(const eng::Vec3& direction, float speed, float upFactor, float spin);
};

}  // namespace game
