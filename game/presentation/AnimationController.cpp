#include "game/presentation/AnimationController.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Object.h"
#include "game/core/GameTypes.h"
#include "game/core/MathHelper.h"
#include "game/match/Stadium.h"
#include "game/players/BaseRole.h"
#include "game/players/Player.h"

namespace game {

namespace {

constexpr std::string_view kIdleHoldPass = "footballer_ballcarrier_idle";
constexpr std::string_view kIdleHold = "footballer_ballcarrier_s_idle";
constexpr std::string_view kIdleDefender = "footballer_defender_idle_02";
constexpr std::string_view kIdleDefender1 = "footballer_defender_idle_01";
constexpr std::string_view kIdleReceiver = "footballer_defender_wr_idle";
constexpr std::string_view kIdleReady = "footballer_ballcarrier_ready";
constexpr std::string_view kWalkHold = "footballer_ballcarrier_walk";
constexpr std::string_view kWalk = "footballer_defender_walk";
constexpr std::string_view kRunHold = "footballer_ballcarrier_run";
constexpr std::string_view kRun = "footballer_defender_run";
constexpr std::string_view kLeanLeft = "footballer_defender_run_TL";
constexpr std::string_view kLeanRight = "footballer_defender_run_TR";
constexpr std::string_view kRunStopSmall = "footballer_defender_runstop_1";
constexpr std::string_view kRunStopBig = "footballer_defender_runstop_2";
constexpr std::string_view kResist = "footballer_defender_defend";
constexpr std::string_view kBlocked = "footballer_defender_bedefended";
constexpr std::string_view kArmJukeLeft = "footballer_defender_juke left";
constexpr std::string_view kArmJukeRight = "footballer_defender_juke right";
constexpr std::string_view kArmSpinLeft = "footballer_defender_spin left";
constexpr std::string_view kArmSpinRight = "footballer_defender_spin right";
constexpr std::string_view kJukeLeft = "footballer_ballcarrier_juke left";
constexpr std::string_view kJukeRight = "footballer_ballcarrier_juke right";
constexpr std::string_view kMoveJukeLeft = "Move_footballer_juke left";
constexpr std::string_view kMoveJukeRight = "Move_footballer_juke right";
constexpr std::string_view kIdleJukeLeft = "footballer_ballcarrier_idle_juke left";
constexpr std::string_view kIdleJukeRight = "footballer_ballcarrier_idle_juke right";
constexpr std::string_view kMoveIdleJukeLeft = "Move_footballer_idle_juke left_";
constexpr std::string_view kMoveIdleJukeRight = "Move_footballer_idle_juke right_";
constexpr std::string_view kSpinLeft = "footballer_ballcarrier_spin left";
constexpr std::string_view kSpinRight = "footballer_ballcarrier_spin right";
constexpr std::string_view kMoveSpinLeft = "Move_footballer_spin left";
constexpr std::string_view kMoveSpinRight = "Move_footballer_spin right";
constexpr std::string_view kStumble = "bandao";
constexpr std::string_view kMoveStumble = "Move_footballer_stumble_left";
constexpr std::string_view kStandUpFromBack = "chaoshangstandup";
constexpr std::string_view kStandUpFromFront = "chaoxiastandup";
constexpr std::string_view kDashHold = "footballer_defender_dash_middle_hold";
constexpr std::string_view kThrow = "footballer_ballcarrier_throwing";
constexpr std::string_view kSnapReceive = "footballer_ballcarrier_receiving_near_02";
constexpr std::string_view kKick = "footballer_ballcarrier_kick";
constexpr std::string_view kMoveKick = "Move_footballer_kick_";
constexpr std::string_view kSnap = "footballer_ballcarrier_letsgo";
constexpr std::string_view kPutDown = "footballer_ballcarrier_put down_";
constexpr std::string_view kGoBack = "footballer_ballcarrier_getballgoback";
constexpr std::string_view kMoveGoBack = "Move_footballer_getballgoback";
constexpr std::string_view kGoBackPassRight = "footballer_ballcarrier_getballgoback_pass_right";
constexpr std::string_view kGoBackPassLeft = "footballer_ballcarrier_getballgoback_pass_left";
constexpr std::string_view kMoveGoBackPass = "Move_footballer_getballgoback_pass";
constexpr std::string_view kHandPassRight = "footballer_ballcarrier_pass_right";
constexpr std::string_view kHandPassLeft = "footballer_ballcarrier_pass_left";
constexpr std::string_view kMoveHandPassLeft = "Move_footballer_pass_left";
constexpr std::string_view kRunCatch = "footballer_ballcarrier_run_catchballl";
constexpr std::string_view kBreakLooseRight = "footballer_defender_breakloose_right";
constexpr std::string_view kBreakLooseLeft = "footballer_defender_breakloose_left";
constexpr std::string_view kMoveBreakLooseRight = "Move_footballer_breakloose_right_";
constexpr std::string_view kMoveBreakLooseLeft = "Move_footballer_breakloose_left_";
constexpr std::string_view kMissDefend = "footballer_defender_missdefend";
constexpr std::string_view kMoveMissDefend = "Move_footballer_missdefend";

constexpr float kCrossFadeTime = 0.1f;
constexpr float kBlendTime = 0.3f;
constexpr float kDashClipSpeed = 0.8f;
constexpr float kNearDashClipSpeed = 1.2f;
constexpr float kTripSettleRate = 10.0f;
constexpr float kOnceHandOver = 0.12f;

eng::Vec3 flat(const eng::Vec3& v) { return eng::Vec3{v.x, 0.0f, v.z}; }

// The rotation's heading only.
eng::Quat yawOnly(const eng::Quat& q) {
  const eng::Vec3 f = flat(q * eng::kForward);
  if (glm::length(f) < 1e-5f) return eng::kIdentity;
  return eng::lookRotation(glm::normalize(f));
}

bool isRunClip(std::string_view name) { return name == kRunHold || name == kRun; }

}  // namespace

const std::array<std::array<std::string_view, AnimationController::DASH_TYPE_COUNT>, AnimationController::TRIP_TYPE_COUNT>
    AnimationController::trips{{
        {"footballer_ballcarrier_trip_front_middle_", "footballer_ballcarrier_trip_back_middle_hold"},
        {"footballer_ballcarrier_trip_back_middle_", "footballer_ballcarrier_trip_front_middle_hold"},
        {"footballer_ballcarrier_trip_left_middle_", "footballer_ballcarrier_trip_left_middle_hold"},
        {"footballer_ballcarrier_trip_right_middle_", "footballer_ballcarrier_trip_right_middle_hold"},
    }};
const std::array<std::array<std::string_view, AnimationController::DASH_TYPE_COUNT>, AnimationController::TRIP_TYPE_COUNT>
    AnimationController::moveTrips{{
        {"Move_footballer_trip_front_middle_", "Move_footballer_trip_front_middle_hold"},
        {"Move_footballer_trip_back_middle_", "Move_footballer_trip_back_middle_hold"},
        {"Move_footballer_trip_left_middle_", "Move_footballer_trip_left_middle_hold"},
        {"Move_footballer_trip_right_middle_", "Move_footballer_trip_right_middle_hold"},
    }};
const std::array<std::array<bool, AnimationController::DASH_TYPE_COUNT>, AnimationController::TRIP_TYPE_COUNT>
    AnimationController::tripIsUpStandUpList{{{true, true}, {false, false}, {true, true}, {true, true}}};
const std::array<std::string_view, AnimationController::DASH_TYPE_COUNT> AnimationController::dashes{
    "footballer_defender_dash_middle", "footballer_defender_dash_middle_hold_up"};
const std::array<std::string_view, AnimationController::DASH_TYPE_COUNT> AnimationController::moveDashes{
    "Move_footballer_dash_middle_", "Move_footballer_dash_middle_hold"};
const std::array<eng::Vec3, AnimationController::TRIP_TYPE_COUNT> AnimationController::tripOffsetFromTackler{
    eng::Vec3{0.0f, 0.0f, 0.962f}, eng::Vec3{0.0f, 0.0f, 0.986f}, eng::Vec3{0.0f, 0.0f, 1.048f}, eng::Vec3{0.0f, 0.0f, 1.139f}};
const std::array<std::string_view, 3> AnimationController::holdBallHappyList{
    "footballer_ballcarrier_happy_01", "footballer_ballcarrier_happy_02", "footballer_ballcarrier_happy_03"};
const std::array<std::string_view, 2> AnimationController::noBallHappyList{"footballer_defender_happy_01",
                                                                           "footballer_defender_happy_02"};
const std::array<std::string_view, 2> AnimationController::holdBallSadList{"footballer_ballcarrier_sad_01",
                                                                           "footballer_ballcarrier_sad_02"};
const std::array<std::string_view, 2> AnimationController::noBallSadList{"footballer_defender_sad_01",
                                                                         "footballer_defender_sad_02"};
const std::array<std::string_view, 9> AnimationController::receiveList{
    "footballer_ballcarrier_receiving_near_01", "footballer_ballcarrier_receiving_near_02",
    "footballer_ballcarrier_receiving_near_03", "footballer_ballcarrier_receiving_near_04",
    "footballer_ballcarrier_receiving_near_05", "footballer_ballcarrier_receiving_far_01",
    "footballer_ballcarrier_receiving_far_02",  "footballer_ballcarrier_receiving_far_03",
    "footballer_ballcarrier_receiving_far_04"};
const std::array<std::string_view, 4> AnimationController::receiveFarMoveList{
    "Move_footballer_receiving_far_01_", "Move_footballer_receiving_far_02_", "Move_footballer_receiving_far_03_",
    "Move_footballer_receiving_far_04_"};

std::vector<std::string_view> AnimationController::clipNames() {
  std::vector<std::string_view> names{
      kIdleHoldPass, kIdleHold, kIdleDefender, kIdleDefender1, kIdleReceiver, kIdleReady, kWalkHold, kWalk, kRunHold, kRun,
      kLeanLeft, kLeanRight, kRunStopSmall, kRunStopBig, kResist, kBlocked, kArmJukeLeft, kArmJukeRight, kArmSpinLeft,
      kArmSpinRight, kJukeLeft, kJukeRight, kMoveJukeLeft, kMoveJukeRight, kIdleJukeLeft, kIdleJukeRight,
      kMoveIdleJukeLeft, kMoveIdleJukeRight, kSpinLeft, kSpinRight, kMoveSpinLeft, kMoveSpinRight, kStumble,
      kMoveStumble, kStandUpFromBack, kStandUpFromFront, kDashHold, kThrow, kSnapReceive, kKick, kMoveKick, kSnap,
      kPutDown, kGoBack, kMoveGoBack, kGoBackPassRight, kGoBackPassLeft, kMoveGoBackPass, kHandPassRight,
      kHandPassLeft, kMoveHandPassLeft, kRunCatch, kBreakLooseRight, kBreakLooseLeft, kMoveBreakLooseRight,
      kMoveBreakLooseLeft, kMissDefend, kMoveMissDefend};
  for (const auto& row : trips) names.insert(names.end(), row.begin(), row.end());
  for (const auto& row : moveTrips) names.insert(names.end(), row.begin(), row.end());
  names.insert(names.end(), dashes.begin(), dashes.end());
  names.insert(names.end(), moveDashes.begin(), moveDashes.end());
  names.insert(names.end(), holdBallHappyList.begin(), holdBallHappyList.end());
  names.insert(names.end(), noBallHappyList.begin(), noBallHappyList.end());
  names.insert(names.end(), holdBallSadList.begin(), holdBallSadList.end());
  names.insert(names.end(), noBallSadList.begin(), noBallSadList.end());
  names.insert(names.end(), receiveList.begin(), receiveList.end());
  names.insert(names.end(), receiveFarMoveList.begin(), receiveFarMoveList.end());
  return names;
}

// ---------------------------------------------------------------- set-up

void AnimationController::onCreate() {
  eng::Object& self = object();
  player = self.getComponent<Player>();
  if (!player) eng::Log::debug(self.name() + " hasn't been added Player to.");
  const auto bone = [&self](std::string_view name) { return self.findDeep(name); };
  charactorHolder = bone("charactorHolder");
  animationMoveHelper = self.findChild("animationMoveHelper");
  positionFanstener = self.findChild("positionFanstener");
  upperBody = bone("upperBody");
  rightArm = bone("rightArm");
  pelvis = bone("pelvis");
  spine = bone("spine");
  lThigh = bone("lThigh");
  rThigh = bone("rThigh");
  point01 = bone("point01");
  bip01 = bone("bip01");
  spine1 = bone("spine1");
  spine2 = bone("spine2");
  spine3 = bone("spine3");
  neck = bone("neck");
  head = bone("head");
  model_ = charactorHolder ? charactorHolder->getComponent<eng::Animation>() : nullptr;
  mover_ = animationMoveHelper ? animationMoveHelper->getComponent<eng::Animation>() : nullptr;
  if (!model_ || !mover_ || !positionFanstener)
    eng::Log::error(self.name() + ": the animation controller needs charactorHolder, animationMoveHelper and positionFanstener with their clips");
  setUpClipSet();
  reset();
}

void AnimationController::setUpClipSet() {
  if (!model_) return;
  for (std::string_view n : {kArmJukeLeft, kArmJukeRight, kArmSpinLeft, kArmSpinRight}) {
    model_->setLayer(n, 1);
    model_->addMixingTransform(n, "rightArm", true);
  }
  for (std::string_view n : {kLeanLeft, kLeanRight}) {
    model_->setLayer(n, -1);
    model_->addMixingTransform(n, "lThigh", true);
    model_->addMixingTransform(n, "rThigh", true);
    for (std::string_view b : {"pelvis", "spine", "point01", "bip01", "spine1", "spine2", "spine3", "neck", "head"})
      model_->addMixingTransform(n, b, false);
  }
  model_->setLayer(kRunStopSmall, -1);
  model_->setLayer(kRunStopBig, -1);
  for (std::string_view n : {kWalkHold, kRunHold, kWalk, kRun}) model_->setLayer(n, -2);
  model_->setLayerSynchronized(-2);
  for (std::string_view n : {kIdleHold, kIdleHoldPass, kIdleDefender, kIdleDefender1, kIdleReceiver, kIdleReady})
    model_->setLayer(n, -3);
  model_->addMixingTransform(kRunCatch, "upperBody", true);
  for (const auto& row : trips)
    for (std::string_view n : row)
      if (eng::AnimationState* s = model_->state(n)) s->setWrapMode(eng::WrapMode::ClampForever);
  for (std::string_view n : {kDashHold, kPutDown})
    if (eng::AnimationState* s = model_->state(n)) s->setWrapMode(eng::WrapMode::ClampForever);
  // One-shots hand the body back to the loop beneath over their last moments, so the end
  // of a move does not snap. Move clips keep full weight: they carry the body to the end.
  for (const auto& s : model_->states())
    if (s->wrapMode() == eng::WrapMode::Once) s->setBlendOutAtEnd(kOnceHandOver);
}

void AnimationController::onDestroy() {
  // A player destroyed in the middle of a move hangs under its own helpers: take them too.
  if (isInAnimationMove() && !positionFanstener->isDestroying()) positionFanstener->destroy();
}

// ---------------------------------------------------------------- fades

bool AnimationController::holdsBall() const { return player && player->isHoldBall(); }

void AnimationController::crossFade(std::string_view clip) {
  if (model_ && !model_->crossFade(clip, kCrossFadeTime)) eng::Log::warning("no animation clip " + std::string(clip));
}

void AnimationController::blendIn(std::string_view clip) {
  if (model_ && !clip.empty()) model_->blend(clip, 1.0f, kBlendTime);
}

void AnimationController::blendOut(std::string_view clip) {
  if (model_ && !clip.empty()) model_->blend(clip, 0.0f, kBlendTime);
}

void AnimationController::leanOut() {
  blendOut(kLeanLeft);
  blendOut(kLeanRight);
}

void AnimationController::playLoop(std::string_view clip) {
  if (currentLoopAnimName == clip) return;
  if (isRunClip(currentLoopAnimName)) leanOut();
  blendOut(currentLoopAnimName);
  blendIn(clip);
  currentLoopAnimName = std::string(clip);
}

void AnimationController::playOnce(std::string_view clip, std::string_view moveClip) {
  crossFade(clip);
  currentOnceAnimName = std::string(clip);
  currentOnceMoveAnimName = std::string(moveClip);
  if (!moveClip.empty()) startAnimationMove(moveClip);
}

// ---------------------------------------------------------------- loops

void AnimationController::blendIdle() {
  if (holdsBall())
    playLoop(player->canPass() ? kIdleHoldPass : kIdleHold);
  else
    playLoop(kIdleDefender);
}

void AnimationController::blendIdle(int idleType) {
  switch (idleType) {
    case 0: playLoop(kIdleDefender); break;
    case 1: playLoop(kIdleDefender1); break;
    case 2: playLoop(kIdleReceiver); break;
    default: playLoop(kIdleReady); break;
  }
}

void AnimationController::blendWalk() { playLoop(holdsBall() ? kWalkHold : kWalk); }

bool AnimationController::blendRun() {
  const std::string_view clip = holdsBall() ? kRunHold : kRun;
  if (clip == kRunHold && currentLoopAnimName == clip) return false;
  // Only the loop clip is blended out here; the leans stay as they are.
  if (currentLoopAnimName != clip) blendOut(currentLoopAnimName);
  blendIn(clip);
  currentLoopAnimName = std::string(clip);
  return true;
}

void AnimationController::blendSlowRun() { playLoop(holdsBall() ? kRunHold : kRun); }

void AnimationController::blendRunTurn(bool toTheRight, float weight) {
  if (!model_) return;
  const std::string_view lean = toTheRight ? kLeanRight : kLeanLeft;
  model_->setWeight(lean, weight);
  blendOut(toTheRight ? kLeanLeft : kLeanRight);
  if (!currentLoopAnimName.empty()) model_->alignCycle(lean, currentLoopAnimName);
}

// Resisting and being blocked cover the loop clip; stopping them brings it back, so the
// player is never left without a pose.
void AnimationController::blendResist() {
  blendIn(kResist);
  blendOut(currentLoopAnimName);
}

void AnimationController::stopResist() {
  blendOut(kResist);
  blendIn(currentLoopAnimName);
}

void AnimationController::blendBlocked() {
  blendIn(kBlocked);
  blendOut(currentLoopAnimName);
}

void AnimationController::stopBlocked() {
  blendOut(kBlocked);
  blendIn(currentLoopAnimName);
}

void AnimationController::runStop(bool bigStop) {
  const std::string_view clip = bigStop ? kRunStopBig : kRunStopSmall;
  crossFade(clip);
  currentStopAnimName = std::string(clip);
}

bool AnimationController::isRunStopPlaying() {
  if (currentStopAnimName.empty()) return false;
  if (model_ && model_->isPlaying(currentStopAnimName)) return true;
  currentStopAnimName.clear();
  return false;
}

void AnimationController::stopRunStopAnim() {
  // Blending to nothing stops the clip once its weight is gone.
  blendOut(currentStopAnimName);
  currentStopAnimName.clear();
}

void AnimationController::pauseAnim() {
  if (model_) model_->stopAll();
}

void AnimationController::resumeAnim() { blendIn(currentLoopAnimName); }

// ---------------------------------------------------------------- one-shots

void AnimationController::jukeLeft() {
  if (!holdsBall()) crossFade(kArmJukeLeft);
  playOnce(kJukeLeft, kMoveJukeLeft);
}

void AnimationController::jukeRight() {
  if (!holdsBall()) crossFade(kArmJukeRight);
  playOnce(kJukeRight, kMoveJukeRight);
}

void AnimationController::idleJukeLeft() { playOnce(kIdleJukeLeft, kMoveIdleJukeLeft); }
void AnimationController::idleJukeRight() { playOnce(kIdleJukeRight, kMoveIdleJukeRight); }

void AnimationController::spinLeft() {
  if (!holdsBall()) crossFade(kArmSpinLeft);
  playOnce(kSpinLeft, kMoveSpinLeft);
}

void AnimationController::spinRight() {
  if (!holdsBall()) crossFade(kArmSpinRight);
  playOnce(kSpinRight, kMoveSpinRight);
}

void AnimationController::stumble() { playOnce(kStumble, kMoveStumble); }

void AnimationController::trip(Player& tackler) {
  const eng::Transform& me = object().transform();
  const eng::Transform& him = tackler.transform();
  const eng::Vec3 f = flat(me.forward());
  const eng::Vec3 g = flat(him.forward());
  const float angle = eng::angleBetween(f, -g);
  if (angle < 45.0f || glm::length(f) < 1e-5f || glm::length(g) < 1e-5f)
    tripType = TripType::FORWARD;
  else if (angle > 135.0f)
    tripType = TripType::BACK;
  else
    tripType = MathHelper::isDirectionAtDirecitonRight(f, g) ? TripType::RIGHT : TripType::LEFT;

  const auto* hisDriver = tackler.object().getComponent<AnimationController>();
  const DashType hisDash = hisDriver ? hisDriver->dashType : DashType::MIDDLE;
  isTriping = true;
  isHoldTrip = hisDash == DashType::HOLD;
  int column = static_cast<int>(hisDash);
  if (tackler.currentRole && tackler.currentRole->getPlayerState() == PlayerState::STAND_UP) {
    tripType = TripType::FORWARD;
    column = 0;
  }
  switch (tripType) {
    case TripType::FORWARD: tripTargetDirection = -g; break;
    case TripType::BACK: tripTargetDirection = g; break;
    case TripType::LEFT: tripTargetDirection = -flat(him.right()); break;
    case TripType::RIGHT: tripTargetDirection = flat(him.right()); break;
  }
  tripTargetDirection = eng::safeNormalize(tripTargetDirection);
  if (glm::length(tripTargetDirection) < 0.5f) tripTargetDirection = eng::safeNormalize(f);

  const int row = static_cast<int>(tripType);
  crossFade(trips[row][column]);
  recoverFromAnimationMove();
  isTriping = true;  // leaving the previous move cleared it
  currentOnceAnimName = std::string(trips[row][column]);
  currentOnceMoveAnimName = std::string(moveTrips[row][column]);
  moveIsTrip_ = true;
  startAnimationMove(moveTrips[row][column]);
  moveIsTrip_ = false;
  tripTarget = &tackler;
}

void AnimationController::standUp() {
  DashType hisDash = DashType::MIDDLE;
  if (Player* t = tripTarget.get())
    if (const auto* d = t->object().getComponent<AnimationController>()) hisDash = d->dashType;
  const bool faceUp = tripIsUpStandUpList[static_cast<int>(tripType)][static_cast<int>(hisDash)];
  recoverFromAnimationMove();
  playOnce(faceUp ? kStandUpFromBack : kStandUpFromFront, "");
}

void AnimationController::dash(bool hold) {
  dashType = hold ? DashType::HOLD : DashType::MIDDLE;
  const int i = static_cast<int>(dashType);
  playOnce(dashes[i], moveDashes[i]);
  setDashSpeed(kDashClipSpeed);
}

void AnimationController::dash(bool hold, int dashIndex, bool isNear) {
  if (!hold && (dashIndex < 0 || dashIndex >= DASH_TYPE_COUNT)) {
    eng::Log::error("dash: no dash type " + std::to_string(dashIndex));
    dashIndex = 0;
  }
  dashType = hold ? DashType::HOLD : static_cast<DashType>(dashIndex);
  const int i = static_cast<int>(dashType);
  playOnce(dashes[i], moveDashes[i]);
  setDashSpeed(isNear ? kNearDashClipSpeed : kDashClipSpeed);
}

void AnimationController::dashHoldOver() { playOnce(kDashHold, ""); }

void AnimationController::setDashSpeed(float speed) {
  if (model_ && !currentOnceAnimName.empty()) model_->setSpeed(currentOnceAnimName, speed);
  if (mover_ && !currentOnceMoveAnimName.empty()) mover_->setSpeed(currentOnceMoveAnimName, speed);
}

void AnimationController::pass() { playOnce(kThrow, ""); }

void AnimationController::receive(int index) {
  if (index < 0 || index >= static_cast<int>(receiveList.size())) {
    eng::Log::error("receive: no catch " + std::to_string(index));
    return;
  }
  playOnce(receiveList[static_cast<std::size_t>(index)],
           index >= 5 ? receiveFarMoveList[static_cast<std::size_t>(index - 5)] : std::string_view{});
}

void AnimationController::snapReceive() { playOnce(kSnapReceive, ""); }
void AnimationController::kick() { playOnce(kKick, kMoveKick); }

int AnimationController::happy() {
  if (holdsBall()) {
    const int i = eng::Random::range(0, static_cast<int>(holdBallHappyList.size()));
    playOnce(holdBallHappyList[static_cast<std::size_t>(i)], "");
    return i;
  }
  const int i = eng::Random::range(0, static_cast<int>(noBallHappyList.size()));
  playOnce(noBallHappyList[static_cast<std::size_t>(i)], "");
  return i;
}

void AnimationController::sad() {
  if (holdsBall())
    playOnce(holdBallSadList[static_cast<std::size_t>(eng::Random::range(0, static_cast<int>(holdBallSadList.size())))], "");
  else
    playOnce(noBallSadList[static_cast<std::size_t>(eng::Random::range(0, static_cast<int>(noBallSadList.size())))], "");
}

void AnimationController::snap() { playOnce(kSnap, ""); }
void AnimationController::putBallDown() { playOnce(kPutDown, ""); }

void AnimationController::snapGoBack(bool toTheRight) {
  const Stadium* stadium = Stadium::getInstance();
  if (stadium && stadium->offensiveType == OffensiveType::PASS)
    playOnce(kGoBack, kMoveGoBack);
  else
    playOnce(toTheRight ? kGoBackPassRight : kGoBackPassLeft, kMoveGoBackPass);
}

void AnimationController::handPass(bool toTheRight) {
  if (toTheRight)
    playOnce(kHandPassRight, "");
  else
    playOnce(kHandPassLeft, kMoveHandPassLeft);
}

void AnimationController::RBReceive() { playOnce(kRunCatch, ""); }

void AnimationController::getRidOf(bool toTheRight) {
  playOnce(toTheRight ? kBreakLooseRight : kBreakLooseLeft, toTheRight ? kMoveBreakLooseRight : kMoveBreakLooseLeft);
}

void AnimationController::beGetRidOf() { playOnce(kMissDefend, kMoveMissDefend); }

// ---------------------------------------------------------------- queries

bool AnimationController::isPlaying() {
  if (currentOnceAnimName.empty()) return false;
  if (model_ && model_->isPlaying(currentOnceAnimName)) return true;
  if (!currentOnceMoveAnimName.empty() && mover_ && mover_->isPlaying(currentOnceMoveAnimName)) return true;
  currentOnceAnimName.clear();
  recoverFromAnimationMove();
  currentOnceMoveAnimName.clear();
  return false;
}

void AnimationController::stopOnceAnim() {
  if (model_ && !currentOnceAnimName.empty()) model_->stop(currentOnceAnimName);
  currentOnceAnimName.clear();
}

bool AnimationController::isOnceAnimClampForever() const {
  const eng::AnimationState* s = getAnimationState(currentOnceAnimName);
  return s && s->wrapMode() == eng::WrapMode::ClampForever;
}

bool AnimationController::isInAnimationMove() const {
  return animationMoveHelper && positionFanstener &&
         animationMoveHelper->transform().parent() == &positionFanstener->transform();
}

eng::AnimationState* AnimationController::getAnimationState(std::string_view name) const {
  return model_ && !name.empty() ? model_->state(name) : nullptr;
}

void AnimationController::samplePutBallDown() {
  if (model_) model_->sample(kPutDown, 0.0f);
}

void AnimationController::sampleSnapReceiver() {
  if (model_) model_->sample(kGoBack, 0.0f);
}

void AnimationController::setAnimCullingType(eng::CullingType type) {
  // Only the body may be culled: the move node carries the player and must always run.
  if (model_) model_->setCullingType(type);
}

void AnimationController::reset() {
  recoverFromAnimationMove();
  if (model_) model_->stopAll();
  if (mover_) mover_->stopAll();
  currentLoopAnimName.clear();
  currentOnceAnimName.clear();
  currentOnceMoveAnimName.clear();
  currentStopAnimName.clear();
  isTriping = false;
  isHoldTrip = false;
}

// ---------------------------------------------------------------- root motion

void AnimationController::startAnimationMove(std::string_view moveClip) {
  if (!animationMoveHelper || !positionFanstener || !mover_) return;
  // A move already in place is left first, so the helpers can be reset under the player.
  recoverFromAnimationMove();
  eng::Transform& self = object().transform();
  eng::Transform& mover = animationMoveHelper->transform();
  eng::Transform& fastener = positionFanstener->transform();
  mover.setLocalPose(eng::Vec3{0.0f}, eng::kIdentity);
  fastener.setLocalPose(eng::Vec3{0.0f}, eng::kIdentity);

  const eng::Quat playerRotation = self.rotation();
  fastener.setParent(self.parent(), true);
  mover.setParent(&fastener, true);
  self.setParent(&mover, true);

  const eng::Quat heading = yawOnly(fastener.rotation());
  if (moveIsTrip_) {
    fastener.setRotation(eng::lookRotation(tripTargetDirection));
    mover.setRotation(heading);
  } else {
    fastener.setRotation(heading);
  }
  self.setRotation(playerRotation);
  if (!mover_->play(moveClip)) eng::Log::warning("no move clip " + std::string(moveClip));
}

void AnimationController::recoverFromAnimationMove() {
  if (!isInAnimationMove()) return;
  eng::Transform& self = object().transform();
  eng::Transform& mover = animationMoveHelper->transform();
  eng::Transform& fastener = positionFanstener->transform();
  self.setParent(fastener.parent(), true);
  mover.setParent(&self, true);
  fastener.setParent(&self, true);
  mover.setLocalPose(eng::Vec3{0.0f}, eng::kIdentity);
  fastener.setLocalPose(eng::Vec3{0.0f}, eng::kIdentity);
  if (mover_) mover_->stopAll();
  isTriping = false;
}

void AnimationController::onLateUpdate(float deltaTime) {
  if (!isTriping || !isInAnimationMove()) return;
  const float w = eng::clamp01(kTripSettleRate * deltaTime);
  eng::Transform& mover = animationMoveHelper->transform();
  mover.setLocalRotation(glm::slerp(mover.localRotation(), eng::kIdentity, w));
  // Upright again: no pitch, the roll brought back along the short way, the heading kept.
  eng::Transform& self = object().transform();
  const eng::Vec3 e = self.eulerAngles();
  float roll = e.z > 180.0f ? e.z - 360.0f : e.z;
  roll = eng::lerp(roll, 0.0f, w);
  self.setEulerAngles(eng::Vec3{0.0f, e.y, roll});
  if (isHoldTrip) {
    if (Player* t = tripTarget.get()) {
      const eng::Transform& him = t->transform();
      const eng::Vec3 target = him.position() + him.rotation() * tripOffsetFromTackler[static_cast<int>(tripType)];
      self.setPosition(glm::mix(self.position(), target, w));
    }
  }
}

}  // namespace game
