/*
 * Runs a player while the user controls him, as ball carrier, passer or defender. Entry loads
 * skill speeds, clears the previous turn's flags, gives him the ball or a place among the
 * tacklers, and picks the first state; from then on the state machine moves him. Contacts reach
 * the machine from outside: brushing a tackler starts a delayed stumble, while a collision may
 * bring him down at once. A state or message may replace this role midway, so the code checks that
 * it is still current before going on.
 */
#include "game/control/UserRole.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/control/GlobalUserState.h"
#include "game/control/UserControls.h"
#include "game/control/UserMoveStates.h"
#include "game/control/UserPassStates.h"
#include "game/control/UserRunStates.h"
#include "game/control/UserSkills.h"
#include "game/control/UserTackleStates.h"
#include "game/host/GameController.h"
#include "game/core/LayerGetter.h"
#include "game/core/MathHelper.h"
#include "game/match/MessageDispatcher.h"
#include "game/core/Telegram.h"
#include "game/match/Stadium.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/players/Player.h"
#include "game/presentation/AnimationController.h"
#include "game/progress/GameData.h"
#include "game/team/Team.h"

namespace game {

namespace {

// The lane is 1 m wide in all and reaches 2 m ahead of the player.
constexpr float kDashLaneHalfWidth = 0.5f;
constexpr float kDashLaneLength = 2.0f;
// Near a corner of the defender's area both ways out count.
constexpr float kCornerBand = 1.0f;

bool isPlayerLayer(int layer) {
  return layer == LayerGetter::getLayer(MyLayer::PLAYER) || layer == LayerGetter::getLayer(MyLayer::PLAYER_OUT_SIDE);
}

Player* playerOf(eng::Object* object) { return object ? object->getComponentInParent<Player>() : nullptr; }

// Getting up still counts as down, so a new hit is ignored until he is back on his feet.
bool isDown(const UserRole& r) {
  return r.stateMachine.isInState(UserTripState::getInstance()) ||
         r.stateMachine.isInState(UserStandUpState::getInstance());
}

bool contains(const std::vector<Player*>& list, const Player* p) {
  return std::find(list.begin(), list.end(), p) != list.end();
}

// The angle between a tackler's facing and the line from him to the user.
float tacklerAimOff(const Player& tackler, const Player& user) {
  // Heights are dropped, so a tackler leaning or lying low is judged by his direction on the
  // ground alone.
  const eng::Vec3 facing = tackler.transform().forward();
  const eng::Vec3 toUser = user.transform().position() - tackler.transform().position();
  return eng::angleBetween(eng::Vec3{facing.x, 0.0f, facing.z}, eng::Vec3{toUser.x, 0.0f, toUser.z});
}

float meanContactHeight(const eng::Collision& collision) {
  // Avoids dividing by zero when the engine reports no contact points.
  if (collision.contacts.empty()) return 0.0f;
  float sum = 0.0f;
  for (const eng::ContactPoint& c : collision.contacts) sum += c.point.y;
  return sum / static_cast<float>(collision.contacts.size());
}

// Shown once per installation: the saved flag is cleared and written at once.
void showFirstTimeHint(bool& flag, void (*save)(), OperationHintType hint) {
  if (!flag) return;
  MatchHooks::tips().playerHint(hint);
  flag = false;
  save();
  GameData::saveData();
}

}  // namespace

UserRole::UserRole() : stateMachine(*this) { type = RoleType::USER; }

void UserRole::start(Player& owner) {
  BaseRole::start(owner);
  stateMachine.setGlobalState(GlobalUserState::getInstance());
}

void UserRole::enter(Player& owner) {
  BaseRole::enter(owner);
  Player& p = owner;
  const RoleType before = p.getPreRole();
  // Coming from receiving or zone defence marks the direction for fixing and notes the start time;
  // entering from elsewhere leaves the mark off.
  needFixDirecton = p.preRole && (before == RoleType::RECEIVE || before == RoleType::ZONE_DEFENSE);
  if (needFixDirecton) fixDirectionStartTime = eng::Time::time();

  const CareerHook& career = MatchHooks::career();
  normalSpeed = UserSkills::at(UserSkills::normalSpeedList, career.userSkillLevel(SkillType::SPEED));
  highSpeed = UserSkills::at(UserSkills::highSpeedList, career.userSkillLevel(SkillType::SPEED));

  gravityYQueue.clear();
  // An average of -1 makes paceFromTilt return the minimum speed, so he starts slowly until real
  // tilt samples arrive.
  gravityXQueue.forceAvarageValue(-1.0f);
  gravityY = 0.0f;
  hasOutBoundry = false;
  hasInEndZone = false;
  // The autopilot finds the player to steer through this pointer.
  if (p.team) p.team->userCtrl = &p;

  isDash = false;
  isAutoDash = false;
  isSpirit = false;
  isTouchDown = false;
  // Must be set before chooseFirstState, which lowers it again when a pass play opens with the
  // passing stance.
  hasShowFlickToStart = true;
  targetGravityYFactor = 0.0f;
  factorGravityY = 0.0f;
  playerLetMeDrunk = nullptr;
  hasEnterBackOfBallHolder = false;
  timeStartBackBallHolder = eng::Time::time();
  gesture.forget();

  CameraHook& camera = MatchHooks::camera();
  camera.changeTarget(p);
  camera.setState(CameraState::FOLLOW_PLAYER);
  MatchHooks::fieldMarkers().showUserFlag(p);

  if (p.isOffensive()) {
    // He is made the holder before the others are told, so a listener that looks the holder up
    // already finds him.
    p.setAsBallHolder();
    if (!GameController::isDemo)
      MessageDispatcher::broadcastMessage(&p, MessageSendTarget::ALL_PLAYERS, MessageType::MSG_CHANGE_BALL_HOLDER);
  } else {
    p.addAsTackle();
    // May be null while nobody holds the ball; a later change-of-holder message sets it.
    target() = p.getBallHolder();
  }

  chooseFirstState();

  isToBeDrunk = false;
  timeRegulatorForDrunk.reset();
  p.enableTrigger();

  if (!UserControls::isInTutorial()) {
    MatchHooks::playingScreen().refreshOperation();
    showFirstTimeHints();
  }
}

void UserRole::chooseFirstState() {
  Player& p = *player;
  const Stadium* stadium = p.team ? p.team->stadium : nullptr;
  const bool passPlay = stadium && stadium->offensiveType == OffensiveType::PASS;
  State<UserRole>* first = UserRunState::getInstance();
  // A lesson decides first. Its passing stance does not ask canPass and leaves the flick hint
  // marked as shown; whatever matches no case starts by running.
  if (const TutorialUserCommands* lesson = UserControls::lesson()) {
    if (lesson->isTackleTutorial)
      first = UserRobotState::getInstance();
    else if (passPlay && p.isOffensive())
      first = UserPassPrepareState::getInstance();
  } else if (p.isOffensive() && passPlay && p.canPass()) {
    // Outside a lesson, a passer must both be on a pass play and still be allowed to throw.
    first = UserPassPrepareState::getInstance();
    hasShowFlickToStart = false;
  }
  stateMachine.initState(first);
}

void UserRole::showFirstTimeHints() {
  const Stadium* stadium = player->team ? player->team->stadium : nullptr;
  if (!stadium) return;
  // Kick-off is tested first, so steering is taught there whatever play type is set, and the juke
  // hint waits for a running play.
  if (stadium->gameStep == GameStep::KICK_OFF) {
    showFirstTimeHint(GameData::isFirstRun, &GameData::saveIsFirstRun, OperationHintType::STEER);
  } else if (stadium->offensiveType == OffensiveType::RUN) {
    showFirstTimeHint(GameData::isFirstJuke, &GameData::saveIsFirstJuke, OperationHintType::JUKE);
  }
}

void UserRole::exit() {
  Player& p = *player;
  // A defender leaves the tacklers; so does one whose side changed while he played.
  if (p.team && contains(p.team->tackles, &p)) p.removeAsTackle();
  MatchHooks::camera().setShake(false);
  p.disableTrigger();
  // Ends the state still running, so that its own exit work is done while the role is in place.
  stateMachine.exitState();
  if (!UserControls::isInTutorial()) MatchHooks::tips().stopHint(OperationHintType::TACKLE);
  p.isInMoveAnimation = false;
}

void UserRole::update(float deltaTime) {
  // Read before the machine runs, so the states see this frame's sprint key.
  isSpirit = UserControls::isSprintHeld();
  stateMachine.update(deltaTime);
  // A state may have given the player another role, as the throw does, and then nothing more may
  // be changed here.
  if (!isCurrent()) return;
  // The delay advances just while a stumble is pending. Being tackled in the meantime clears the
  // flag and so cancels it.
  if (isToBeDrunk && timeRegulatorForDrunk.isReady(deltaTime)) {
    isToBeDrunk = false;
    stateMachine.changeState(UserDrunkState::getInstance());
  }
}

void UserRole::onMessage(const Telegram& telegram) {
  BaseRole::onMessage(telegram);
  if (!isCurrent()) return;
  Player& p = *player;
  switch (telegram.message) {
    case MessageType::MSG_CHANGE_BALL_HOLDER:
      // A defender turns to the new ball holder, who is the sender of the message.
      if (!p.isOffensive()) target() = telegram.sender;
      break;
    case MessageType::MSG_RESIST_YOU:
      // The user always sheds a blocker.
      if (stateMachine.isInState(UserRunState::getInstance())) stateMachine.changeState(UserGetRidOfState::getInstance());
      if (telegram.sender) telegram.sender->changeRole(RoleType::BE_GOTTEN_RID_OF_RESIST);
      break;
    default:
      break;
  }
  // The state hears the message last, after the role's own reaction, and not at all if that
  // reaction ended the role.
  if (isCurrent()) stateMachine.handleMessage(telegram);
}

bool UserRole::isStumblingOrDown() const {
  return stateMachine.isInState(UserDrunkState::getInstance()) || isDown(*this);
}

void UserRole::onTriggerEnter(eng::Collider& other) {
  Player& p = *player;
  // Stumbles are for a carrier who can no longer pass; defenders and a quarterback still able to
  // throw are unaffected.
  if (!p.isOffensive() || p.canPass()) return;
  if (!isPlayerLayer(other.object().layer())) return;
  Player* o = playerOf(&other.object());
  if (!o || o == &p) return;
  const PlayerState s = o->getPlayerState();
  if (s != PlayerState::ATTACKING && s != PlayerState::STAND_UP) return;
  if (isStumblingOrDown()) return;
  // The stumble is not started here: update starts it when the regulator is ready. Another
  // qualifying touch meanwhile restarts the wait and replaces the remembered tackler.
  isToBeDrunk = true;
  timeRegulatorForDrunk.reset();
  playerLetMeDrunk = o;
}

void UserRole::onCollisionEnter(const eng::Collision& collision) {
  Player& p = *player;
  if (!p.isOffensive()) return;
  if (!isPlayerLayer(collision.layer)) {
    eng::Log::debug("isn't player touch me", eng::LogLevel::Warning);
    return;
  }
  if (isDown(*this)) return;
  Player* o = playerOf(collision.object);
  if (!o) {
    eng::Log::debug("other player is null");
    return;
  }
  if (o == &p) return;
  // The tackler who caused the stumble cannot also bring him down while it lasts; others can.
  if (stateMachine.isInState(UserDrunkState::getInstance()) && o == playerLetMeDrunk) return;

  const PlayerState s = o->getPlayerState();
  if (s == PlayerState::STAND_UP) {
    // Someone getting up brings the carrier down just when the mean contact is above the limit, so
    // running over his legs does not count.
    const float height = meanContactHeight(collision);
    if (eng::Log::debugFlag()) eng::Log::debug("averageCollideHeight:" + eng::formatFloat(height), eng::LogLevel::Info);
    if (height <= STAND_UP_CONTACT_HEIGHT) return;
  } else if (s != PlayerState::ATTACKING) {
    return;
  }

  const CareerHook& career = MatchHooks::career();
  // Facing decides whether the move beats the tackler. With a sensitivity of 30, one facing 40
  // degrees off the line misses and one 20 degrees off makes the tackle; exactly 30 misses as
  // well.
  const bool juking = stateMachine.isInState(UserJukeLeftState::getInstance()) ||
                      stateMachine.isInState(UserJukeRightState::getInstance());
  const bool spinning = stateMachine.isInState(UserSpinLeftState::getInstance()) ||
                        stateMachine.isInState(UserSpinRightState::getInstance());
  // A tackler facing too far off the line to the user has been beaten by the move.
  if (juking &&
      !(tacklerAimOff(*o, p) < UserSkills::at(UserSkills::jukeSensitivityList, career.userSkillLevel(SkillType::JUKE))))
    return;
  if (spinning &&
      !(tacklerAimOff(*o, p) < UserSkills::at(UserSkills::spinSensitivityList, career.userSkillLevel(SkillType::SPIN))))
    return;
  takeTackle(*o);
}

void UserRole::takeTackle(Player& tackler) {
  target() = &tackler;
  // Both colliders go off before the fall, so the two bodies do not go on colliding and report the
  // same tackle again.
  player->disableCollider();
  tackler.disableCollider();
  // A stumble still waiting would otherwise pull him out of the fall when its delay ran out.
  isToBeDrunk = false;
  stateMachine.changeState(UserTripState::getInstance());
}

eng::Vec3 UserRole::getMoveAnimationVelocity() {
  if (!stateMachine.isInState(UserDrunkState::getInstance())) return BaseRole::getMoveAnimationVelocity();
  const AnimationController& a = animationCtrl();
  // The stumble's fixed velocity is given in the clip's frame, which follows the fastener when
  // there is one and the player's own rotation otherwise.
  const eng::Quat frame = a.positionFanstener ? a.positionFanstener->transform().rotation() : transform().rotation();
  return frame * STUMBLE_VELOCITY;
}

PlayerState UserRole::getPlayerState() {
  // The order matters: the flag marks the part of the dive that can tackle, and once it drops the
  // rest of the dive reads as getting up. Jukes, spins and stumbles all read as moving.
  if (isDash) return PlayerState::ATTACKING;
  if (stateMachine.isInState(UserDashState::getInstance())) return PlayerState::STAND_UP;
  if (isDown(*this)) return PlayerState::TRIP;
  return PlayerState::MOVING;
}

bool UserRole::isInTackleDive() const { return stateMachine.isInState(UserDashState::getInstance()); }

void UserRole::sendMessageToTackles(MessageType type) {
  // A copy: a tackler answering may leave the list.
  std::array<Player*, 2 * Team::PLAYER_COUNT> tacklers{};
  const std::span<Player* const> list = player->defendingTackles();
  // Names beyond the array's size are left out rather than written past its end.
  const std::size_t n = std::min(list.size(), tacklers.size());
  std::copy_n(list.begin(), n, tacklers.begin());
  for (std::size_t i = 0; i < n; ++i) MessageDispatcher::sendMessage(player, tacklers[i], type);
}

// True for a carrier with at least one tackler in mid-dive at this moment; a defender gets false.
bool UserRole::beTackling() const {
  if (!player->isOffensive()) return false;
  const std::span<Player* const> list = player->defendingTackles();
  return std::any_of(list.begin(), list.end(),
                     [](const Player* t) { return t && t->getPlayerState() == PlayerState::ATTACKING; });
}

bool UserRole::canDash() const {
  const Player& p = *player;
  const eng::Vec3 at = transform().position();
  const eng::Vec3 f = eng::safeNormalize(eng::Vec3{transform().forward().x, 0.0f, transform().forward().z});
  // The facing turned a quarter to the right on the ground: +z gives +x.
  const eng::Vec3 r{f.z, 0.0f, -f.x};
  // The corners run in order around the rectangle. Standing at the origin and facing +z, he gets x
  // from -0.5 to 0.5 and z from 0 to 2.
  const std::array<eng::Vec3, 4> lane{at - r * kDashLaneHalfWidth, at - r * kDashLaneHalfWidth + f * kDashLaneLength,
                                      at + r * kDashLaneHalfWidth + f * kDashLaneLength, at + r * kDashLaneHalfWidth};
  const Player* holder = p.getBallHolder();
  const auto blocks = [&](const Player* o) {
    // The holder does not block, since he is the one the dive is meant for.
    return o && o != &p && o != holder && o->object().activeInHierarchy() &&
           MathHelper::isPosInRectangle(o->transform().position(), lane);
  };
  if (std::any_of(p.getAllOpponents().begin(), p.getAllOpponents().end(), blocks)) return false;
  // Without a team there are no team-mates to test, and the opponents were already found clear.
  if (!p.team) return true;
  return std::none_of(p.team->players.begin(), p.team->players.end(), blocks);
}

bool UserRole::isFarAwaryStadiumDefensive(const eng::Vec3& next) const {
  // The test is on the next position, but the distances below are measured from where he stands
  // now.
  if (MathHelper::isInRect(boundryForDefensive, next)) return false;
  const eng::Vec3 at = transform().position();
  const eng::Vec2 d = player->direction;
  // Absolute positions against the far edges treat the area as centred on the origin.
  const float toSide = boundryForDefensive.x + boundryForDefensive.width - std::abs(at.x);
  const float toEnd = boundryForDefensive.y + boundryForDefensive.height - std::abs(at.z);
  const bool outwardAcross = d.x * at.x >= 0.0f;
  const bool outwardAlong = d.y * at.z >= 0.0f;
  if (std::abs(toSide - toEnd) < kCornerBand) return outwardAcross || outwardAlong;
  // The nearer edge decides. At (19, 10) with edges at 20 and 40, the side is 1 m away and the end
  // 30, so just the sideways heading counts: outward or exactly along the side gives true, back
  // inside gives false.
  return toSide < toEnd ? outwardAcross : outwardAlong;
}

float UserRole::paceFromTilt() const {
  constexpr float kFullPaceTilt = 0.3f;
  // An average of -1 gives the minimum speed and -0.85 gives t = 0.15, halfway to normal; from 0.7
  // in size downwards the pace is full. Dividing by the same limit makes both branches meet
  // without a jump.
  const float t = 1.0f - std::abs(gravityXQueue.avarageValue);
  if (t < kFullPaceTilt) return minSpeed + (t / kFullPaceTilt) * (normalSpeed - minSpeed);
  return normalSpeed;
}

}  // namespace game
