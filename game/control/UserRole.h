#pragma once
// The role of the player under the user's thumb: the ball carrier he steers by tilt, the
// quarterback he throws with by a flick, or the defender he chases the carrier with and
// dives at. The role keeps the tilt and control state; what the player does from frame
// to frame is its current state (UserRunStates, UserPassStates, UserMoveStates,
// UserTackleStates), with GlobalUserState sampling the tilt after it.
#include "engine/base/Math.h"
#include "game/control/Gesture.h"
#include "game/core/FloatQueue.h"
#include "game/core/MessageType.h"
#include "engine/base/Rect.h"
#include "game/core/Regulator.h"
#include "game/core/StateMachine.h"
#include "game/players/BaseRole.h"

namespace game {

class UserRole : public BaseRole {
 public:
  static constexpr int TILT_SAMPLES = 16;
  static constexpr float MIN_PASS_DISTANCE = 7.0f;
  // A near miss turns into a stumble after this long without a real contact.
  static constexpr float DRUNK_DELAY = 0.2f;
  // A standing-up tackler trips the user only with contacts higher than this on average.
  static constexpr float STAND_UP_CONTACT_HEIGHT = 0.58f;
  // The stumble clip's own velocity in the frame the move started in.
  static constexpr eng::Vec3 STUMBLE_VELOCITY{-0.6859592f, 0.0f, 2.5830655f};

  UserRole();

  void start(Player& owner) override;
  void enter(Player& owner) override;
  void exit() override;
  void update(float deltaTime) override;
  void onMessage(const Telegram& telegram) override;
  void onTriggerEnter(eng::Collider& other) override;
  void onCollisionEnter(const eng::Collision& collision) override;
  eng::Vec3 getMoveAnimationVelocity() override;
  PlayerState getPlayerState() override;
  bool isInTackleDive() const override;

  // The message from the user's player to every tackler of the defence.
  void sendMessageToTackles(MessageType type);
  // On offence, a tackler is diving at the user right now.
  bool beTackling() const;
  // Room for a dive: nobody but the ball carrier within 0.5 m either side and 2 m ahead.
  bool canDash() const;
  // A defending user at `nextPosition` would be outside his area and still heading out.
  bool isFarAwaryStadiumDefensive(const eng::Vec3& nextPosition) const;
  // The tackled user is stumbling, falling or getting up.
  bool isStumblingOrDown() const;

  // The running pace while not sprinting: minSpeed with the phone upright, normalSpeed once
  // it is tipped forward by 0.3 g or more.
  float paceFromTilt() const;

  StateMachine<UserRole> stateMachine;
  float TURN_ANGLE_ONE_SECOND_NORMAL_OFFENSIVE = 90.0f;
  float TURN_ANGLE_ONE_SECOND_NORMAL_DEFENSIVE = 90.0f;
  float TURN_ANGLE_ONE_SECOND_HIGH = 8.0f;
  float TURN_ANGLE_ONE_SECOND_PREPARE_PASS = 120.0f;
  float minSpeed = 3.6f;
  float normalSpeed = 4.5f;
  float highSpeed = 6.5f;

  // --- tilt, filled by GlobalUserState ---
  FloatQueue gravityYQueue{TILT_SAMPLES};
  FloatQueue gravityXQueue{TILT_SAMPLES};
  float targetGravityYFactor = 0.0f;
  float factorGravityY = 0.0f;
  float gravityY = 0.0f;

  Gesture gesture;
  bool hasOutBoundry = false;
  bool hasInEndZone = false;
  bool isDash = false;
  bool isAutoDash = false;
  eng::Vec3 dashDirection{0.0f, 0.0f, 1.0f};
  bool isToBeDrunk = false;
  Regulator timeRegulatorForDrunk{DRUNK_DELAY};
  Player* playerLetMeDrunk = nullptr;
  bool isSpirit = false;
  eng::Rect boundryForDefensive{-25.5f, -57.0f, 51.0f, 114.0f};
  bool needFixDirecton = false;
  float fixDirectionStartTime = 0.0f;
  bool hasShowFlickToStart = false;
  bool isTouchDown = false;
  // The chase of a defending user: the carrier has got past him, and when he last had not.
  bool hasEnterBackOfBallHolder = false;
  float timeStartBackBallHolder = 0.0f;

 private:
  void takeTackle(Player& tackler);
  void chooseFirstState();
  void showFirstTimeHints();
};

}  // namespace game
