#pragma once
// The match ball. It reports the events that end a play without a player's help (the ball
// on the ground, the ball out of the field, the ball through the posts) as broadcasts to
// everyone, at most one such event per play; it switches between free flight and being
// carried or guided by hands; and it sets the look of its trails by whose pass it is.
#include "engine/base/Math.h"
#include "game/core/MonoInstance.h"
#include "engine/base/Rect.h"

namespace eng {
class Collider;
class Rigidbody;
class TrailRenderer;
}  // namespace eng

namespace game {

class DontGoThroughThings;

class BallState : public MonoInstance<BallState> {
 public:
  static constexpr float TAIL_TIME_USER_PASS = 0.4f;
  static constexpr float TAIL_TIME_OPPOENT_PASS = 2.0f;
  static constexpr float TAIL_WIDTH_USER_PASS = 0.05f;
  static constexpr float TAIL_WIDTH_OPPONENT_PASS = 0.2f;
  // A ball this long at height 0 or below without a ground contact has landed all the same.
  static constexpr float GROUND_FALLBACK_TIME = 2.0f;
  // Below every catch height and just above the ball's own radius: a ball flying through
  // everything for its catcher gets its collider back before it would reach the turf.
  static constexpr float LOWEST_GUIDED_HEIGHT = 0.1f;

  eng::Vec3 originPos{0.0f};
  eng::Quat originRotation{1.0f, 0.0f, 0.0f, 0.0f};
  bool hasOffGround = false;
  bool hasOutBoundry = false;
  bool hasSendMessage = false;
  eng::TrailRenderer* tail1 = nullptr;
  eng::TrailRenderer* tail2 = nullptr;
  eng::Rect boundryForBall{-24.4f, -57.5f, 48.8f, 115.0f};
  float underGroudStartTime = 0.0f;

  // The registered ball, or null (logged when asked for one that is missing).
  static BallState* get();

  // Back to the spot it was made at, hidden, colliding, every flag of the play cleared.
  void reset();
  void setTail(bool isOpponentPass);
  // Held or moved by hands: no anti-tunnelling, no collider, no gravity, no motion.
  void setToNoCollisionBall();
  // A pass a chosen receiver will catch: flies through everything, gravity kept.
  void notFallGround();
  // Free flight again.
  void revertFromNoCollision();
  // The ball passed between the posts (the goal trigger or the anti-tunnelling ray).
  void onGoal();
  void onOutBoundryEnter();

  eng::Rigidbody* body() const { return body_; }

  void onCreate() override;
  void onEnable() override;
  void onUpdate(float deltaTime) override;
  void onCollisionEnter(const eng::Collision& collision) override;
  void onBecameVisible() override;

 private:
  void onGroundEvent();
  void setMotionFree(bool free);

  eng::Rigidbody* body_ = nullptr;
  eng::Collider* collider_ = nullptr;
  DontGoThroughThings* antiTunnel_ = nullptr;
};

}  // namespace game
