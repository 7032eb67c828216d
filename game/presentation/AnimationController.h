#pragma once
// The player model's animation driver. Roles never name clips: they ask for a move (run,
// juke, trip, dive, pass, celebrate ...) and poll isPlaying to learn when it is over. Moves
// that travel play a second clip on the move node, which carries the player (root motion).
//
// Scene layout (content::buildCharacterRig): the player object holds this component and
// its Player; charactorHolder (the model, with an Animation of the body clips) and the two
// helpers animationMoveHelper (with an Animation of the move clips) and positionFanstener
// hang under it.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace eng {
class Object;
}

namespace game {

class Player;

enum class DashType : int { MIDDLE = 0, HOLD = 1 };
enum class TripType : int { FORWARD = 0, BACK = 1, LEFT = 2, RIGHT = 3 };

class AnimationController : public eng::Component {
 public:
  static constexpr int DASH_TYPE_COUNT = 2;
  static constexpr int TRIP_TYPE_COUNT = 4;
  static_assert(DASH_TYPE_COUNT == static_cast<int>(DashType::HOLD) + 1, "DASH_TYPE_COUNT follows the last DashType");
  static_assert(TRIP_TYPE_COUNT == static_cast<int>(TripType::RIGHT) + 1, "TRIP_TYPE_COUNT follows the last TripType");

  static const std::array<std::array<std::string_view, DASH_TYPE_COUNT>, TRIP_TYPE_COUNT> trips;
  static const std::array<std::array<std::string_view, DASH_TYPE_COUNT>, TRIP_TYPE_COUNT> moveTrips;
  static const std::array<std::array<bool, DASH_TYPE_COUNT>, TRIP_TYPE_COUNT> tripIsUpStandUpList;
  static const std::array<std::string_view, DASH_TYPE_COUNT> dashes;
  static const std::array<std::string_view, DASH_TYPE_COUNT> moveDashes;
  static const std::array<eng::Vec3, TRIP_TYPE_COUNT> tripOffsetFromTackler;
  static const std::array<std::string_view, 3> holdBallHappyList;
  static const std::array<std::string_view, 2> noBallHappyList;
  static const std::array<std::string_view, 2> holdBallSadList;
  static const std::array<std::string_view, 2> noBallSadList;
  static const std::array<std::string_view, 9> receiveList;
  static const std::array<std::string_view, 4> receiveFarMoveList;

  // --- scene references, looked up on creation ---
  Player* player = nullptr;
  eng::Object* charactorHolder = nullptr;
  eng::Object* animationMoveHelper = nullptr;
  eng::Object* positionFanstener = nullptr;
  eng::Object* upperBody = nullptr;
  eng::Object* rightArm = nullptr;
  eng::Object* pelvis = nullptr;
  eng::Object* spine = nullptr;
  eng::Object* lThigh = nullptr;
  eng::Object* rThigh = nullptr;
  eng::Object* point01 = nullptr;
  eng::Object* bip01 = nullptr;
  eng::Object* spine1 = nullptr;
  eng::Object* spine2 = nullptr;
  eng::Object* spine3 = nullptr;
  eng::Object* neck = nullptr;
  eng::Object* head = nullptr;

  // --- state ---
  std::string currentLoopAnimName;
  std::string currentOnceAnimName;
  std::string currentOnceMoveAnimName;
  std::string currentStopAnimName;
  DashType dashType = DashType::MIDDLE;
  TripType tripType = TripType::FORWARD;
  bool isTriping = false;
  bool isHoldTrip = false;
  eng::Vec3 tripTargetDirection{0.0f, 0.0f, 1.0f};
  eng::Ref<Player> tripTarget;

  void onCreate() override;
  // The trip's settling runs after the animation step, so it wins over the move clip.
  void onLateUpdate(float deltaTime) override;
  void onDestroy() override;

  // --- loop clips ---
  void blendIdle();
  void blendIdle(int idleType);
  void blendWalk();
  bool blendRun();
  void blendSlowRun();
  void blendRunTurn(bool toTheRight, float weight);
  void blendResist();
  void stopResist();
  void blendBlocked();
  void stopBlocked();
  void runStop(bool bigStop);
  bool isRunStopPlaying();
  void stopRunStopAnim();
  void pauseAnim();
  void resumeAnim();

  // --- one-shot clips ---
  void jukeLeft();
  void jukeRight();
  void idleJukeLeft();
  void idleJukeRight();
  void spinLeft();
  void spinRight();
  void stumble();
  void trip(Player& tackler);
  void standUp();
  void dash(bool hold);
  void dash(bool hold, int dashIndex, bool isNear);
  // The holding dive brought the carrier down: lie on him (held for ever).
  void dashHoldOver();
  void setDashSpeed(float speed);
  void pass();
  void receive(int index);
  void snapReceive();
  void kick();
  int happy();
  void sad();
  void snap();
  void putBallDown();
  void snapGoBack(bool toTheRight);
  void handPass(bool toTheRight);
  void RBReceive();
  void getRidOf(bool toTheRight);
  void beGetRidOf();

  // --- queries and helpers ---
  bool isPlaying();
  void stopOnceAnim();
  bool isOnceAnimClampForever() const;
  bool isPlayMoveAnim() const { return !currentOnceMoveAnimName.empty(); }
  bool isInAnimationMove() const;
  eng::AnimationState* getAnimationState(std::string_view name) const;
  void samplePutBallDown();
  void sampleSnapReceiver();
  void setAnimCullingType(eng::CullingType type);
  eng::CullingType animCullingType() const;
  void reset();
  void startAnimationMove(std::string_view moveClip);
  void recoverFromAnimationMove();

  eng::Animation* modelAnimation() const { return model_; }
  eng::Animation* moveAnimation() const { return mover_; }

 private:
  bool holdsBall() const;
  void crossFade(std::string_view clip);
  void blendIn(std::string_view clip);
  void blendOut(std::string_view clip);
  void playLoop(std::string_view clip);
  void playOnce(std::string_view clip, std::string_view moveClip);
  void setUpClipSet();
  void leanOut();

  eng::Animation* model_ = nullptr;
  eng::Animation* mover_ = nullptr;
  bool moveIsTrip_ = false;
};

}  // namespace game
