/*
 * Plays a player's body clips and, for moves that travel, carries the player himself. Loops are
 * blended in and out under a remembered name; one-shots are cross-faded over them and may bring a
 * move clip. A move clip hangs the player under two helper nodes and plays on the inner one, so
 * its motion becomes his. Polling isPlaying notices the end and puts the hierarchy back. Trips use
 * the same path, with onLateUpdate turning the fallen player and drawing him to a tackler who
 * holds him.
 */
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
#include "game/presentation/AnimationsName.h"

namespace game {

namespace {

namespace A = AnimationsName;

constexpr float kCrossFadeTime = 0.1f;
constexpr float kBlendTime = 0.3f;
constexpr float kDashClipSpeed = 0.8f;
constexpr float kNearDashClipSpeed = 1.2f;
constexpr float kTripSettleRate = 10.0f;
constexpr float kOnceHandOver = 0.12f;
constexpr std::size_t kClipNameRoom = 64;

eng::Vec3 flat(const eng::Vec3& v) { return eng::Vec3{v.x, 0.0f, v.z}; }

// The rotation's heading only.
eng::Quat yawOnly(const eng::Quat& q) {
  const eng::Vec3 f = flat(q * eng::kForward);
  // A forward axis pointing straight up or down has no heading to normalise, so identity stands
  // in.
  if (glm::length(f) < 1e-5f) return eng::kIdentity;
  return eng::lookRotation(glm::normalize(f));
}

bool isRunClip(std::string_view name) { return name == A::HOLD_BALL_RUN || name == A::RUN; }

}  // namespace

// Rows are indexed by TripType and columns by the tackler's DashType, through their numeric
// values. The tables moveTrips and tripIsUpStandUpList share this layout and tripOffsetFromTackler
// shares the rows, so a change of order in the enums or in one table has to be made in all of
// them.
const std::array<std::array<std::string_view, AnimationController::DASH_TYPE_COUNT>, AnimationController::TRIP_TYPE_COUNT>
    AnimationController::trips =
        std::to_array<std::array<std::string_view, AnimationController::DASH_TYPE_COUNT>>({
        {A::HOLD_BALL_TRIP_FRONT_MIDDLE, A::HOLD_BALL_TRIP_BACK_MIDDLE_HOLD},
        {A::HOLD_BALL_TRIP_BACK_MIDDLE, A::HOLD_BALL_TRIP_FRONT_MIDDLE_HOLD},
        {A::HOLD_BALL_TRIP_LEFT_MIDDLE, A::HOLD_BALL_TRIP_LEFT_MIDDLE_HOLD},
        {A::HOLD_BALL_TRIP_RIGHT_MIDDLE, A::HOLD_BALL_TRIP_RIGHT_MIDDLE_HOLD},
    });
const std::array<std::array<std::string_view, AnimationController::DASH_TYPE_COUNT>, AnimationController::TRIP_TYPE_COUNT>
    AnimationController::moveTrips =
        std::to_array<std::array<std::string_view, AnimationController::DASH_TYPE_COUNT>>({
        {A::MOVE_TRIP_FRONT_MIDDLE, A::MOVE_TRIP_FRONT_MIDDLE_HOLD},
        {A::MOVE_TRIP_BACK_MIDDLE, A::MOVE_TRIP_BACK_MIDDLE_HOLD},
        {A::MOVE_TRIP_LEFT_MIDDLE, A::MOVE_TRIP_LEFT_MIDDLE_HOLD},
        {A::MOVE_TRIP_RIGHT_MIDDLE, A::MOVE_TRIP_RIGHT_MIDDLE_HOLD},
    });
// True picks the face-up stand-up clip in standUp, false the face-down one.
const std::array<std::array<bool, AnimationController::DASH_TYPE_COUNT>, AnimationController::TRIP_TYPE_COUNT>
    AnimationController::tripIsUpStandUpList = std::to_array<std::array<bool, AnimationController::DASH_TYPE_COUNT>>(
        {{true, true}, {false, false}, {true, true}, {true, true}});
const std::array<std::string_view, AnimationController::DASH_TYPE_COUNT> AnimationController::dashes =
    std::to_array<std::string_view>({A::DASH_MIDDLE, A::DASH_MIDDLE_HOLD_UP});
const std::array<std::string_view, AnimationController::DASH_TYPE_COUNT> AnimationController::moveDashes =
    std::to_array<std::string_view>({A::MOVE_DASH_MIDDLE, A::MOVE_DASH_MIDDLE_HOLD});
// Offsets in the tackler's own frame, one per TripType; onLateUpdate uses them when the tackler
// holds on.
const std::array<eng::Vec3, AnimationController::TRIP_TYPE_COUNT> AnimationController::tripOffsetFromTackler =
    std::to_array<eng::Vec3>({eng::Vec3{0.0f, 0.0f, 0.962f}, eng::Vec3{0.0f, 0.0f, 0.986f},
                              eng::Vec3{0.0f, 0.0f, 1.048f}, eng::Vec3{0.0f, 0.0f, 1.139f}});
const std::array<std::string_view, 3> AnimationController::holdBallHappyList =
    std::to_array<std::string_view>({A::HOLD_BALL_HAPPY_01, A::HOLD_BALL_HAPPY_02, A::HOLD_BALL_HAPPY_03});
const std::array<std::string_view, 2> AnimationController::noBallHappyList =
    std::to_array<std::string_view>({A::HAPPY_01, A::HAPPY_02});
const std::array<std::string_view, 2> AnimationController::holdBallSadList =
    std::to_array<std::string_view>({A::HOLD_BALL_SAD_01, A::HOLD_BALL_SAD_02});
const std::array<std::string_view, 2> AnimationController::noBallSadList =
    std::to_array<std::string_view>({A::SAD_01, A::SAD_02});
const std::array<std::string_view, 9> AnimationController::receiveList = std::to_array<std::string_view>({
    A::HOLD_BALL_RECEIVING_NEAR_01, A::HOLD_BALL_RECEIVING_NEAR_02, A::HOLD_BALL_RECEIVING_NEAR_03,
    A::HOLD_BALL_RECEIVING_NEAR_04, A::HOLD_BALL_RECEIVING_NEAR_05, A::HOLD_BALL_RECEIVING_FAR_01,
    A::HOLD_BALL_RECEIVING_FAR_02, A::HOLD_BALL_RECEIVING_FAR_03, A::HOLD_BALL_RECEIVING_FAR_04});
const std::array<std::string_view, 4> AnimationController::receiveFarMoveList = std::to_array<std::string_view>(
    {A::MOVE_RECEIVING_FAR_01, A::MOVE_RECEIVING_FAR_02, A::MOVE_RECEIVING_FAR_03, A::MOVE_RECEIVING_FAR_04});

// ---------------------------------------------------------------- set-up

void AnimationController::onCreate() {
  // Room for the longest clip name up front: switching clips in play never allocates.
  for (std::string* name : {&currentLoopAnimName, &currentOnceAnimName, &currentOnceMoveAnimName, &currentStopAnimName})
    name->reserve(kClipNameRoom);
  eng::Object& self = object();
  player = self.getComponent<Player>();
  if (!player) eng::Log::debug(self.name() + " hasn't been added Player to.");
  const auto bone = [&self](std::string_view name) { return self.findDeep(name); };
  charactorHolder = bone("charactorHolder");
  // The helpers are looked up once and kept, because during a move they are no longer children of
  // the player and findChild would miss them.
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

// Sorts the clips into layers: arm overlays on 1, leans and run stops on -1, walk and run on -2,
// idles on -3. The leans are limited to the thighs and the listed trunk bones, the arm overlays to
// the right arm, so the rest of the body keeps the pose of the other clips.
void AnimationController::setUpClipSet() {
  if (!model_) return;
  for (std::string_view n : {A::JUKE_LEFT, A::JUKE_RIGHT, A::SPIN_LEFT, A::SPIN_RIGHT}) {
    model_->setLayer(n, 1);
    model_->addMixingTransform(n, "rightArm", true);
  }
  for (std::string_view n : {A::RUN_TL, A::RUN_TR}) {
    model_->setLayer(n, -1);
    model_->addMixingTransform(n, "lThigh", true);
    model_->addMixingTransform(n, "rThigh", true);
    for (std::string_view b : {"pelvis", "spine", "point01", "bip01", "spine1", "spine2", "spine3", "neck", "head"})
      model_->addMixingTransform(n, b, false);
  }
  model_->setLayer(A::RUNSTOP_1, -1);
  model_->setLayer(A::RUNSTOP_2, -1);
  for (std::string_view n : {A::HOLD_BALL_WALK, A::HOLD_BALL_RUN, A::WALK, A::RUN}) model_->setLayer(n, -2);
  model_->setLayerSynchronized(-2);
  for (std::string_view n : {A::HOLD_BALL_S_IDLE, A::HOLD_BALL_IDLE, A::IDLE_02, A::IDLE_01, A::WR_IDLE, A::HOLD_BALL_READY})
    model_->setLayer(n, -3);
  model_->addMixingTransform(A::HOLD_BALL_RUN_CATCH_BALL, "upperBody", true);
  // A clamped clip holds its last pose, which keeps a tripped player down until another clip takes
  // over. The wrap mode has to be set before the loop over all states below, which gives an end
  // blend to whatever is still Once.
  for (const auto& row : trips)
    for (std::string_view n : row)
      if (eng::AnimationState* s = model_->state(n)) s->setWrapMode(eng::WrapMode::ClampForever);
  for (std::string_view n : {A::DASH_MIDDLE_HOLD, A::HOLD_BALL_PUT_DOWN})
    if (eng::AnimationState* s = model_->state(n)) s->setWrapMode(eng::WrapMode::ClampForever);
  // One-shots hand the body back to the loop beneath over their last moments, so the end
  // of a move does not snap. Move clips keep full weight: they carry the body to the end.
  for (const auto& s : model_->states())
    if (s->wrapMode() == eng::WrapMode::Once) s->setBlendOutAtEnd(kOnceHandOver);
}

// The test also proves positionFanstener non-null, so it must stay ahead of the dereference.
void AnimationController::onDestroy() {
  // A player destroyed in the middle of a move hangs under its own helpers: take them too.
  if (isInAnimationMove() && !positionFanstener->isDestroying()) positionFanstener->destroy();
}

// ---------------------------------------------------------------- fades

bool AnimationController::holdsBall() const { return player && player->isHoldBall(); }

void AnimationController::crossFade(std::string_view clip) {
  if (model_ && !model_->crossFade(clip, kCrossFadeTime)) eng::Log::warning("no animation clip " + std::string(clip));
}

// An empty name is ignored, so currentLoopAnimName can be passed on even when no loop has been set
// since reset.
void AnimationController::blendIn(std::string_view clip) {
  if (model_ && !clip.empty()) model_->blend(clip, 1.0f, kBlendTime);
}

void AnimationController::blendOut(std::string_view clip) {
  if (model_ && !clip.empty()) model_->blend(clip, 0.0f, kBlendTime);
}

void AnimationController::leanOut() {
  blendOut(A::RUN_TL);
  blendOut(A::RUN_TR);
}

// Asking for the loop already current does nothing, so this can be called on every update. Going
// from RUN to IDLE_02 fades out both leans and RUN while IDLE_02 rises; without leanOut a lean
// would keep bending the standing body.
void AnimationController::playLoop(std::string_view clip) {
  if (currentLoopAnimName == clip) return;
  if (isRunClip(currentLoopAnimName)) leanOut();
  blendOut(currentLoopAnimName);
  blendIn(clip);
  currentLoopAnimName.assign(clip);
}

// Both names are remembered because isPlaying and setDashSpeed work through them. An empty move
// clip starts no move, and it does not end one already in place either.
void AnimationController::playOnce(std::string_view clip, std::string_view moveClip) {
  crossFade(clip);
  currentOnceAnimName.assign(clip);
  currentOnceMoveAnimName.assign(moveClip);
  if (!moveClip.empty()) startAnimationMove(moveClip);
}

// ---------------------------------------------------------------- loops

void AnimationController::blendIdle() {
  // holdsBall is false without a player, which makes the dereference in its branch valid.
  if (holdsBall())
    playLoop(player->canPass() ? A::HOLD_BALL_IDLE : A::HOLD_BALL_S_IDLE);
  else
    playLoop(A::IDLE_02);
}

void AnimationController::blendIdle(int idleType) {
  switch (idleType) {
    case 0: playLoop(A::IDLE_02); break;
    case 1: playLoop(A::IDLE_01); break;
    case 2: playLoop(A::WR_IDLE); break;
    default: playLoop(A::HOLD_BALL_READY); break;
  }
}

void AnimationController::blendWalk() { playLoop(holdsBall() ? A::HOLD_BALL_WALK : A::WALK); }

// Returns false only when the ball-carrying run is already the loop. The run without the ball
// blends to full weight again on each call and returns true, even if it was current.
bool AnimationController::blendRun() {
  const std::string_view clip = holdsBall() ? A::HOLD_BALL_RUN : A::RUN;
  if (clip == A::HOLD_BALL_RUN && currentLoopAnimName == clip) return false;
  // Only the loop clip is blended out here; the leans stay as they are.
  if (currentLoopAnimName != clip) blendOut(currentLoopAnimName);
  blendIn(clip);
  currentLoopAnimName.assign(clip);
  return true;
}

// Slow run and run share their clips, so passing between them changes no loop.
void AnimationController::blendSlowRun() { playLoop(holdsBall() ? A::HOLD_BALL_RUN : A::RUN); }

void AnimationController::blendRunTurn(bool toTheRight, float weight) {
  if (!model_) return;
  const std::string_view lean = toTheRight ? A::RUN_TR : A::RUN_TL;
  // The weight is applied at once, so any smoothing is up to the caller, while the opposite lean
  // fades out. Aligning the cycle with the loop keeps the leaning legs in step with the running
  // ones.
  model_->setWeight(lean, weight);
  blendOut(toTheRight ? A::RUN_TL : A::RUN_TR);
  if (!currentLoopAnimName.empty()) model_->alignCycle(lean, currentLoopAnimName);
}

// Resisting and being blocked cover the loop clip; stopping them brings it back, so the
// player is never left without a pose.
void AnimationController::blendResist() {
  // currentLoopAnimName is left as it is, which is how stopResist knows what to bring back.
  blendIn(A::DEFEND);
  blendOut(currentLoopAnimName);
}

void AnimationController::stopResist() {
  blendOut(A::DEFEND);
  blendIn(currentLoopAnimName);
}

void AnimationController::blendBlocked() {
  blendIn(A::BE_DEFENDED);
  blendOut(currentLoopAnimName);
}

void AnimationController::stopBlocked() {
  blendOut(A::BE_DEFENDED);
  blendIn(currentLoopAnimName);
}

void AnimationController::runStop(bool bigStop) {
  const std::string_view clip = bigStop ? A::RUNSTOP_2 : A::RUNSTOP_1;
  crossFade(clip);
  currentStopAnimName.assign(clip);
}

// Asking also tidies up: once the stop clip has ended its name is cleared, and later calls return
// at the first line. The name is separate from the one-shot's, so a run stop does not make
// isPlaying true.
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

// Stops the body clips but keeps the loop's name, from which resumeAnim blends the loop back in. A
// one-shot that was cut off is not restarted, and the move clip is not touched.
void AnimationController::pauseAnim() {
  if (model_) model_->stopAll();
}

void AnimationController::resumeAnim() { blendIn(currentLoopAnimName); }

// ---------------------------------------------------------------- one-shots

void AnimationController::jukeLeft() {
  // The body clip is the ball-carrying one in both cases. Without the ball, JUKE_LEFT on the layer
  // above replaces just the right arm, so he does not appear to clutch a ball; the other jukes and
  // spins that test holdsBall work alike.
  if (!holdsBall()) crossFade(A::JUKE_LEFT);
  playOnce(A::HOLD_BALL_JUKE_LEFT, A::MOVE_JUKE_LEFT);
}

void AnimationController::jukeRight() {
  if (!holdsBall()) crossFade(A::JUKE_RIGHT);
  playOnce(A::HOLD_BALL_JUKE_RIGHT, A::MOVE_JUKE_RIGHT);
}

void AnimationController::idleJukeLeft() { playOnce(A::HOLD_BALL_IDLE_JUKE_LEFT, A::MOVE_IDLE_JUKE_LEFT); }
void AnimationController::idleJukeRight() { playOnce(A::HOLD_BALL_IDLE_JUKE_RIGHT, A::MOVE_IDLE_JUKE_RIGHT); }

void AnimationController::spinLeft() {
  if (!holdsBall()) crossFade(A::SPIN_LEFT);
  playOnce(A::HOLD_BALL_SPIN_LEFT, A::MOVE_SPIN_LEFT);
}

void AnimationController::spinRight() {
  if (!holdsBall()) crossFade(A::SPIN_RIGHT);
  playOnce(A::HOLD_BALL_SPIN_RIGHT, A::MOVE_SPIN_RIGHT);
}

void AnimationController::stumble() { playOnce(A::STUMBLE, A::MOVE_STUMBLE_LEFT); }

void AnimationController::trip(Player& tackler) {
  const eng::Transform& me = object().transform();
  const eng::Transform& him = tackler.transform();
  const eng::Vec3 f = flat(me.forward());
  const eng::Vec3 g = flat(him.forward());
  // Measured against the tackler's reversed heading. A carrier facing +z met by a tackler facing
  // -z gives 0 and FORWARD; both facing +z gives 180 and BACK; a tackler crossing at 90 falls
  // between the limits and is sorted into LEFT or RIGHT. A vector without a ground heading counts
  // as FORWARD.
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
  // A tackler still getting up is not diving, so the table entry for his last dive is passed over
  // in favour of the plain frontal fall.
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
  // After safeNormalize the length is about 1 or 0, and 0 means the tackler gave no usable
  // direction. The player's own heading then serves, since startAnimationMove builds a rotation
  // from this vector.
  if (glm::length(tripTargetDirection) < 0.5f) tripTargetDirection = eng::safeNormalize(f);

  const int row = static_cast<int>(tripType);
  crossFade(trips[row][column]);
  // The old move is left here and not just inside startAnimationMove, because leaving it clears
  // isTriping. With the flag set again afterwards, the second call finds no move in place and
  // returns before it could clear it.
  recoverFromAnimationMove();
  isTriping = true;  // leaving the previous move cleared it
  currentOnceAnimName.assign(trips[row][column]);
  currentOnceMoveAnimName.assign(moveTrips[row][column]);
  // Tells startAnimationMove to line the move up with tripTargetDirection instead of the player's
  // heading. It is lowered straight after, so that later moves are not taken for trips.
  moveIsTrip_ = true;
  startAnimationMove(moveTrips[row][column]);
  moveIsTrip_ = false;
  tripTarget = &tackler;
}

void AnimationController::standUp() {
  DashType hisDash = DashType::MIDDLE;
  // The tackler may be gone by now; the plain dive's column is used then. Otherwise his dashType
  // is read afresh, not remembered from the moment of the trip.
  if (Player* t = tripTarget.get())
    if (const auto* d = t->object().getComponent<AnimationController>()) hisDash = d->dashType;
  const bool faceUp = tripIsUpStandUpList[static_cast<int>(tripType)][static_cast<int>(hisDash)];
  // The stand-up clip has no move of its own, so playOnce would leave the trip's move in place; it
  // is ended here.
  recoverFromAnimationMove();
  playOnce(faceUp ? A::STAND_UP_FACE_UP : A::STAND_UP_FACE_DOWN, "");
}

void AnimationController::dash(bool hold) {
  dashType = hold ? DashType::HOLD : DashType::MIDDLE;
  const int i = static_cast<int>(dashType);
  playOnce(dashes[i], moveDashes[i]);
  setDashSpeed(kDashClipSpeed);
}

void AnimationController::dash(bool hold, int dashIndex, bool isNear) {
  // A holding dive ignores dashIndex, so only the other kind is checked; an index outside the
  // table is logged and becomes 0.
  if (!hold && (dashIndex < 0 || dashIndex >= DASH_TYPE_COUNT)) {
    eng::Log::error("dash: no dash type " + std::to_string(dashIndex));
    dashIndex = 0;
  }
  dashType = hold ? DashType::HOLD : static_cast<DashType>(dashIndex);
  const int i = static_cast<int>(dashType);
  playOnce(dashes[i], moveDashes[i]);
  setDashSpeed(isNear ? kNearDashClipSpeed : kDashClipSpeed);
}

void AnimationController::dashHoldOver() { playOnce(A::DASH_MIDDLE_HOLD, ""); }

// Works on the remembered names, so it has to follow playOnce. Body and move clip get the same
// speed, otherwise the dive's travel would drift from its pose: at 0.8, one second of clip lasts
// 1.25 s in both.
void AnimationController::setDashSpeed(float speed) {
  if (model_ && !currentOnceAnimName.empty()) model_->setSpeed(currentOnceAnimName, speed);
  if (mover_ && !currentOnceMoveAnimName.empty()) mover_->setSpeed(currentOnceMoveAnimName, speed);
}

void AnimationController::pass() { playOnce(A::HOLD_BALL_THROWING, ""); }

void AnimationController::receive(int index) {
  if (index < 0 || index >= static_cast<int>(receiveList.size())) {
    eng::Log::error("receive: no catch " + std::to_string(index));
    return;
  }
  // The first five catches stay on the spot. From index 5 on, each pairs with the move clip five
  // places lower, so index 7 plays HOLD_BALL_RECEIVING_FAR_03 with MOVE_RECEIVING_FAR_03; the two
  // lists must keep the same order.
  playOnce(receiveList[static_cast<std::size_t>(index)],
           index >= 5 ? receiveFarMoveList[static_cast<std::size_t>(index - 5)] : std::string_view{});
}

void AnimationController::snapReceive() { playOnce(A::HOLD_BALL_RECEIVING_NEAR_02, ""); }
void AnimationController::kick() { playOnce(A::HOLD_BALL_KICK, A::MOVE_KICK); }

// The index returned belongs to the list drawn from, so 1 means HOLD_BALL_HAPPY_02 with the ball
// and HAPPY_02 without it. Passing size() as the bound relies on range leaving its upper end out.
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

void AnimationController::snap() { playOnce(A::HOLD_BALL_LETS_GO, ""); }
void AnimationController::putBallDown() { playOnce(A::HOLD_BALL_PUT_DOWN, ""); }

void AnimationController::snapGoBack(bool toTheRight) {
  const Stadium* stadium = Stadium::getInstance();
  // Without a stadium the sideways variants are used, as for any play that is not a pass.
  if (stadium && stadium->offensiveType == OffensiveType::PASS)
    playOnce(A::HOLD_BALL_GET_BALL_GO_BACK, A::MOVE_GET_BALL_GO_BACK);
  else
    playOnce(toTheRight ? A::HOLD_BALL_GET_BALL_GO_BACK_PASS_RIGHT : A::HOLD_BALL_GET_BALL_GO_BACK_PASS_LEFT, A::MOVE_GET_BALL_GO_BACK_PASS);
}

void AnimationController::handPass(bool toTheRight) {
  if (toTheRight)
    playOnce(A::HOLD_BALL_PASS_RIGHT, "");
  else
    playOnce(A::HOLD_BALL_PASS_LEFT, A::MOVE_PASS_LEFT);
}

void AnimationController::RBReceive() { playOnce(A::HOLD_BALL_RUN_CATCH_BALL, ""); }

void AnimationController::getRidOf(bool toTheRight) {
  playOnce(toTheRight ? A::BREAK_LOOSE_RIGHT : A::BREAK_LOOSE_LEFT, toTheRight ? A::MOVE_BREAK_LOOSE_RIGHT : A::MOVE_BREAK_LOOSE_LEFT);
}

void AnimationController::beGetRidOf() { playOnce(A::MISS_DEFEND, A::MOVE_MISS_DEFEND); }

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

// Only the body clip is stopped. With the name cleared, isPlaying returns false at once and skips
// its clean-up, so a move in place lasts until recoverFromAnimationMove runs.
void AnimationController::stopOnceAnim() {
  if (model_ && !currentOnceAnimName.empty()) model_->stop(currentOnceAnimName);
  currentOnceAnimName.clear();
}

bool AnimationController::isOnceAnimClampForever() const {
  const eng::AnimationState* s = getAnimationState(currentOnceAnimName);
  return s && s->wrapMode() == eng::WrapMode::ClampForever;
}

// The hierarchy itself is the record of a move, so there is no separate flag that could disagree
// with it.
bool AnimationController::isInAnimationMove() const {
  return animationMoveHelper && positionFanstener &&
         animationMoveHelper->transform().parent() == &positionFanstener->transform();
}

eng::AnimationState* AnimationController::getAnimationState(std::string_view name) const {
  return model_ && !name.empty() ? model_->state(name) : nullptr;
}

void AnimationController::samplePutBallDown() {
  if (model_) model_->sample(A::HOLD_BALL_PUT_DOWN, 0.0f);
}

void AnimationController::sampleSnapReceiver() {
  if (model_) model_->sample(A::HOLD_BALL_GET_BALL_GO_BACK, 0.0f);
}

void AnimationController::setAnimCullingType(eng::CullingType type) {
  // Only the body may be culled: the move node carries the player and must always run.
  if (model_) model_->setCullingType(type);
}

eng::CullingType AnimationController::animCullingType() const {
  return model_ ? model_->cullingType() : eng::CullingType::AlwaysAnimate;
}

void AnimationController::reset() {
  recoverFromAnimationMove();
  if (model_) model_->stopAll();
  if (mover_) mover_->stopAll();
  currentLoopAnimName.clear();
  currentOnceAnimName.clear();
  currentOnceMoveAnimName.clear();
  currentStopAnimName.clear();
  // Cleared explicitly because recoverFromAnimationMove returns before its own clearing when no
  // move is in place.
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
  // Zeroed while still children of the player, so both helpers start exactly at his position.
  mover.setLocalPose(eng::Vec3{0.0f}, eng::kIdentity);
  fastener.setLocalPose(eng::Vec3{0.0f}, eng::kIdentity);

  const eng::Quat playerRotation = self.rotation();
  // Builds parent, fastener, mover, player from the outside in. The helpers must leave the player
  // before he goes under them, or he would become a child of his own descendant. Each step keeps
  // the world pose.
  fastener.setParent(self.parent(), true);
  mover.setParent(&fastener, true);
  self.setParent(&mover, true);

  const eng::Quat heading = yawOnly(fastener.rotation());
  // In a trip the fastener faces the direction to fall in and the mover keeps the old heading, so
  // the mover's local rotation holds the difference that onLateUpdate then eases away. Other moves
  // run along the player's current heading, with pitch and roll left out so the path stays level.
  if (moveIsTrip_) {
    fastener.setRotation(eng::lookRotation(tripTargetDirection));
    mover.setRotation(heading);
  } else {
    fastener.setRotation(heading);
  }
  // Turning the helpers has turned the player with them; his world rotation is put back. His
  // position needs no repair, as he sits at their origin.
  self.setRotation(playerRotation);
  if (!mover_->play(moveClip)) eng::Log::warning("no move clip " + std::string(moveClip));
}

void AnimationController::recoverFromAnimationMove() {
  if (!isInAnimationMove()) return;
  eng::Transform& self = object().transform();
  eng::Transform& mover = animationMoveHelper->transform();
  eng::Transform& fastener = positionFanstener->transform();
  // The reverse of the start: the player leaves first, then the helpers go back under him. He
  // keeps his world pose and so stays where the move brought him, while the helpers return to his
  // origin for the next one.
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
  // The share of the remaining error removed this frame: about 0.17 at 60 frames a second. A frame
  // of 0.1 s or longer gives 1, which lands on the goal without overshooting.
  const float w = eng::clamp01(kTripSettleRate * deltaTime);
  eng::Transform& mover = animationMoveHelper->transform();
  mover.setLocalRotation(glm::slerp(mover.localRotation(), eng::kIdentity, w));
  // Upright again: no pitch, the roll brought back along the short way, the heading kept.
  eng::Transform& self = object().transform();
  const eng::Vec3 e = self.eulerAngles();
  // Angles above 180 are read as negative: 350 becomes -10, and with w at 0.5 the roll goes to -5
  // instead of sweeping back through 175.
  float roll = e.z > 180.0f ? e.z - 360.0f : e.z;
  roll = eng::lerp(roll, 0.0f, w);
  self.setEulerAngles(eng::Vec3{0.0f, e.y, roll});
  if (isHoldTrip) {
    // If the tackler no longer exists, the move clip alone carries the player. Otherwise he is
    // drawn towards a point ahead of the tackler, 0.962 along the tackler's forward axis for a
    // FORWARD trip, and follows as the tackler moves or turns.
    if (Player* t = tripTarget.get()) {
      const eng::Transform& him = t->transform();
      const eng::Vec3 target = him.position() + him.rotation() * tripOffsetFromTackler[static_cast<int>(tripType)];
      self.setPosition(glm::mix(self.position(), target, w));
    }
  }
}

}  // namespace game
