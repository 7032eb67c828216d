#pragma once
// One of the twelve players of a match. The player holds its motion state (ground speed and
// heading), moves its body once per physics step, keeps its role history and answers the
// queries roles need; everything it decides is done by its current role.
//
// The current role is this player's while it drives it; on every switch it goes back to
// the role pool (RoleFactory), which may hand the same object to any player next.
#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/base/Math.h"
#include "engine/base/Rect.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "game/core/GameTypes.h"
#include "game/core/Regulator.h"
#include "game/players/ReceiveAnimTable.h"
#include "game/players/RoleType.h"
#include "game/team/RoutePoints.h"

namespace eng {
class Collider;
struct Material;
class MeshRenderer;
class Rigidbody;
class SkinnedRenderer;
class Transform;
}  // namespace eng

namespace game {

class AnimationController;
class BaseRole;
class Team;
class TeamParameter;
struct Telegram;

class Player : public eng::Component {
 public:
  // Off the field once outside outSideRect; back on once inside inSideRect (bounds
  // inclusive). The metre between them keeps a player on the line from flickering.
  static const eng::Rect outSideRect;
  static const eng::Rect inSideRect;
  static constexpr int NUMBERS_PER_SHEET = 11;
  static constexpr float OFF_FIELD_TEST_PERIOD = 0.5f;

  Player();
  ~Player() override;

  // --- fields, in the order of the design ---
  RoleType currentType = RoleType::WAIT;  // the current role's type, refreshed every frame
  std::unique_ptr<BaseRole> currentRole;
  // The type of the role current before the last switch (its object may be in use elsewhere).
  std::optional<RoleType> preRole;
  AnimationController* animationCtrl = nullptr;
  Team* team = nullptr;
  float maxSpeed = 6.0f;
  float midSpeed = 4.0f;
  float slowSpeed = 2.0f;
  Player* target = nullptr;
  eng::Vec3 targetPos{0.0f};
  float speed = 0.0f;
  eng::Vec2 direction{0.0f, 1.0f};
  eng::MeshRenderer* ballRender = nullptr;
  eng::Transform* ballTransform = nullptr;
  eng::Collider* colliderHolder = nullptr;
  eng::Collider* triggerHolder = nullptr;
  eng::FloatCurve flickCurve;
  std::optional<RoutePoints> runPath;
  int indexInTeam = 0;
  RoleType originType = RoleType::WAIT;
  int readyIdleType = 0;
  eng::Vec3 originPos{0.0f};
  eng::Quat originRotation{1.0f, 0.0f, 0.0f, 0.0f};
  Player* originTarget = nullptr;
  eng::SkinnedRenderer* skinRender = nullptr;
  // The head, which the cameras keep out of: a ball of headRadius round headCentre in the
  // frame of headBone (authored by the player template; null: no head).
  eng::Object* headBone = nullptr;
  eng::Vec3 headCentre{0.0f};
  float headRadius = 0.0f;
  // Number sheets: [0] worn on the user's team, [1] on the computer's.
  std::array<std::shared_ptr<eng::Texture>, 2> clothNumTextures{};
  std::vector<std::shared_ptr<eng::Texture>> skinTextures;
  int receiveDistanceType = 0;
  std::vector<bool> canReceiveList = std::vector<bool>(ReceiveAnimTable::RECEIVE_COUNT, false);
  bool isVisible = false;
  bool isActive = false;
  eng::Vec2 preDirection{0.0f, 1.0f};
  float preSpeed = 0.0f;
  bool isStoping = false;
  PosType posType = PosType::MIDDLE;
  int passingShowType = 0;
  float minReceiveTime = 100.0f;
  bool isLastOneTackle = false;
  bool isPlayerLayer = true;
  bool isOutSide = false;
  Regulator timeRegulator{OFF_FIELD_TEST_PERIOD};
  float passWaitTime = 0.0f;
  bool hasPassTackled = false;
  bool isInMoveAnimation = false;
  bool hasRunPosInRect = false;
  eng::Vec3 offsetForPursue{0.0f};

  // The match pause: no per-frame or per-step work while set.
  bool isPaused = false;

  // The driver on this object, looked up (or, missing, made inert) on first need.
  AnimationController& ensureAnimationCtrl();

  // --- role switching ---
  // The first role of a play: the role current before gets neither exit nor recycling.
  void initRole(RoleType type);
  // The old role exits and goes back to the pool, then a role of `type` is entered.
  void changeRole(RoleType type);
  // changeRole after `delay` seconds of game time. Several may wait at once.
  void delayChangeRole(RoleType type, float delay);
  // Forgets every delayed change still waiting.
  void cancelDelayedRoleChanges();
  int pendingRoleChangeCount() const { return static_cast<int>(pendingRoleChanges_.size()); }
  void revertToOrigeRole();
  RoleType getPreRole() const { return preRole.value_or(RoleType::WAIT); }
  void revertToPreRole();
  // Switches a group at once: every listed player leaves its role first, then each enters
  // its new one in list order.
  static void changeRoleOrdinal(std::span<Player* const> players, std::span<const RoleType> types);
  static void changeRoleOrdinal(Player& p1, RoleType type1, Player& p2, RoleType type2);
  bool isRole(RoleType type) const;
  // Gives the role back to the pool without exit or successor (the scene is going away).
  void dropRole();

  // The commanded operations: target := other, then the role.
  void pursue(Player& other);
  void pushOther(Player& other);
  void bePushed(Player& other);
  void attack(Player& other);
  void resistOther(Player& other);
  void moveToPos(const eng::Vec3& position);

  // --- events, forwarded to the current role ---
  void handleMessage(const Telegram& telegram);
  void onCollisionEnter(const eng::Collision& collision) override;
  void onTriggerEnter(eng::Collider& other) override;
  PlayerState getPlayerState() const;
  int getCurrentRoleState() const;
  eng::Vec3 getMoveAnimationVelocity() const;

  // --- queries used by roles ---
  bool isHoldBall() const;
  bool isOffensive() const;
  bool isUser() const;
  // The user's team while the user plays it (not handed to the computer roles).
  bool isUserControlled() const;
  // The role that carries the ball for this player's team: the user's, or the computer's.
  RoleType carrierRole() const;
  Player* getUser() const;
  Player* getBallHolder() const;
  void setAsBallHolder();
  Player* getWhoResistMe() const;
  // The opponent team's player array (empty without an opponent).
  std::span<Player* const> getAllOpponents() const;
  std::vector<Player*> getAllTackles() const;
  // The same list without a copy: valid until a tackler joins or leaves it.
  std::span<Player* const> defendingTackles() const;
  void addAsTackle();
  void removeAsTackle();
  const TeamParameter* getParameter() const;
  eng::Rigidbody* getBall() const;
  AttackDirection getAttackDireciton() const;
  eng::Vec3 getAttackDirectionVector3() const;
  bool isBeyongScrimmageLine() const;
  bool canPass() const;
  // Who can reach which of the nine catch points in time; fills canReceiveList and
  // minReceiveTime and is true when any can be reached.
  bool canReceive(const std::array<eng::Vec3, ReceiveAnimTable::RECEIVE_COUNT>& points,
                  const std::array<float, ReceiveAnimTable::RECEIVE_COUNT>& flyTimes);
  eng::Vec3 getNextPathPoint() const;
  float getPosZ() const;
  // The middle of the head in the world (none without a head bone).
  std::optional<eng::Vec3> headPosition() const;

  // (direction.x * speed, 0, direction.y * speed).
  eng::Vec3 velocity() const { return {direction.x * speed, 0.0f, direction.y * speed}; }
  // Sets the speed to the length of v; the heading stays.
  void setVelocity(const eng::Vec3& v);
  // The speed, and the body's velocity for this step.
  void setMoveVelocity(float s);

  // --- body, appearance and pause ---
  void enableCollider();
  void disableCollider();
  void enableTrigger();
  void disableTrigger();
  // The body on the layer "Player" (true) or "Player_OutSide" (false).
  void setColliderLayer(bool isPlayer);
  void hidePlayer();
  void showPlayer();
  void setCloth(const std::shared_ptr<eng::Material>& kit);
  void setSkin(int index);
  void setNum(int index);
  void pause();
  void exitPause();
  // Ready for a new play.
  void reset();
  // Back to the recorded origin (the playing screen's replay).
  void reset_2();

  void onCreate() override;
  void onUpdate(float deltaTime) override;
  void onPhysicsStep(float fixedDeltaTime) override;
  void onDestroy() override;

 private:
  void changeRoleAgainst(Player& other, RoleType type);
  void applyRunStopRule();
  void testOffField();
  void showHeldBallWhenHolding();
  Team* opponentTeam() const;

  eng::Rigidbody* body_ = nullptr;
  std::vector<eng::TaskId> pendingRoleChanges_;
};

}  // namespace game
