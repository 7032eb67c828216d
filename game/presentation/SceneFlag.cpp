/*
 * Shows the markers that go with the players and the play: shadows, field lines, route flags, the
 * user's marker and the ball holder's head flag. Requests switch a marker on and remember its
 * player; the late update then moves the markers after the remembered players. Ground markers copy
 * the player's x and z, while head flags are projected through mainCamera to fractions of the
 * screen. The players array, filled by init, shares its slot order with the shadows.
 */
#include "game/presentation/SceneFlag.h"

#include <algorithm>
#include <string>

#include "engine/animation/Animation.h"
#include "engine/base/Log.h"
#include "engine/base/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScreenPicture.h"
#include "engine/scene/Object.h"
#include "game/match/Stadium.h"
#include "game/players/Player.h"
#include "game/team/Team.h"

namespace game {

namespace {

void setShown(const eng::Ref<eng::Object>& o, bool shown) {
  if (eng::Object* object = o.get()) object->setActive(shown);
}

// Follows `player` on the ground, keeping its own height.
void followOnGround(eng::Object& marker, const Player& player) {
  const eng::Vec3 p = player.transform().position();
  eng::Transform& t = marker.transform();
  t.setPosition({p.x, t.position().y, p.z});
}

// Without a ground component, as when two players stand on one spot, there is nothing to look
// along and the identity is returned.
eng::Quat facingOnGround(const eng::Vec3& direction) {
  const eng::Vec3 flat = eng::safeNormalize(eng::Vec3{direction.x, 0.0f, direction.z});
  return flat == eng::Vec3{0.0f} ? eng::kIdentity : eng::lookRotation(flat);
}

}  // namespace

void SceneFlag::onCreate() {
  if (!registerInstance()) return;
  // Nothing shows until the match asks for it.
  reset();
}

void SceneFlag::onStart() {
  if (!isRegisteredInstance()) return;
  // init may have been called before this object started; players it has already found are kept.
  const bool taken = std::any_of(players.begin(), players.end(), [](const eng::Ref<Player>& p) { return p.get(); });
  if (!taken) init();
  // Each shadow starts out as active as its player; slots without a player are left as they are.
  for (std::size_t i = 0; i < PLAYER_COUNT; ++i)
    if (const Player* p = players[i].get()) setShown(shadows[i], p->object().activeSelf());
}

// ---------------------------------------------------------------- shadows

void SceneFlag::init() {
  const Stadium* stadium = Stadium::instance;
  // Emptied first, so that a missing stadium or team leaves no earlier players behind.
  players = {};
  if (stadium) {
    int i = 0;
    for (const Team* team : {stadium->blueTeam, stadium->redTeam}) {
      // The slot number advances even when a team is missing, so the red team begins at TEAM_SIZE,
      // as shadowSlot expects.
      for (int k = 0; k < TEAM_SIZE; ++k, ++i)
        if (team) players[static_cast<std::size_t>(i)] = team->players[static_cast<std::size_t>(k)];
    }
  }
  showShadow();
}

void SceneFlag::showShadow() { setShown(ojShadows, true); }
void SceneFlag::hideShadow() { setShown(ojShadows, false); }

// The user's team fills the first TEAM_SIZE slots and the other team the next: its index 2 is slot
// TEAM_SIZE + 2. The range test comes first because index -1 of the other team would otherwise
// land on the user team's last slot.
int SceneFlag::shadowSlot(bool isUserTeam, int index) {
  if (index < 0 || index >= TEAM_SIZE) return -1;
  return isUserTeam ? index : index + TEAM_SIZE;
}

void SceneFlag::showShadow(bool isUserTeam, int index) {
  const int slot = shadowSlot(isUserTeam, index);
  if (slot >= 0) setShown(shadows[static_cast<std::size_t>(slot)], true);
}

void SceneFlag::hideShadow(bool isUserTeam, int index) {
  const int slot = shadowSlot(isUserTeam, index);
  if (slot >= 0) setShown(shadows[static_cast<std::size_t>(slot)], false);
}

// ---------------------------------------------------------------- lines

void SceneFlag::showLine() {
  const Stadium* stadium = Stadium::instance;
  // Without a stadium both lines go to z = 0. Only z is replaced, so x and height stay as placed
  // in the scene.
  for (auto [line, z] : {std::pair{scrimmageLine.get(), stadium ? stadium->scrimmageLine : 0.0f},
                         std::pair{targetLine.get(), stadium ? stadium->targetLine : 0.0f}}) {
    if (!line) continue;
    line->setActive(true);
    const eng::Vec3 p = line->transform().position();
    line->transform().setPosition({p.x, p.y, z});
  }
}

void SceneFlag::hideLine() {
  setShown(scrimmageLine, false);
  setShown(targetLine, false);
}

// ---------------------------------------------------------------- route runners

void SceneFlag::showRunPosSlot(int slot, bool shown) {
  // The slot is not checked here; callers pass one already known to be in range.
  const auto i = static_cast<std::size_t>(slot);
  setShown(runPosFlagList[i], shown);
  if (eng::ScreenPicture* head = runPosHeadFlagList[i].get()) head->object().setActive(shown);
}

// Takes the first slot with no player and returns its number, which the caller needs to recolour
// or hide the flag. It does not look for a player already marked, so a second call for him takes a
// second slot.
int SceneFlag::showRunPosFlag(Player& player) {
  for (int slot = 0; slot < MAX_RECEIVER_COUNT; ++slot) {
    eng::Ref<Player>& taken = runPosList[static_cast<std::size_t>(slot)];
    if (taken.get()) continue;
    taken = &player;
    showRunPosSlot(slot, true);
    return slot;
  }
  // More runners than flags: this one goes unmarked, and his answer frees nobody's slot.
  eng::Log::debug("SceneFlag: no free route flag for " + player.object().name());
  return -1;
}

void SceneFlag::hideRunPosFlag(int slot) {
  if (!validSlot(slot)) return;
  // Clearing the player is what frees the slot for the next showRunPosFlag.
  runPosList[static_cast<std::size_t>(slot)].reset();
  showRunPosSlot(slot, false);
}

void SceneFlag::setRunPosFlagState(int slot, bool green) {
  if (!validSlot(slot)) return;
  const auto i = static_cast<std::size_t>(slot);
  // The flag on the ground changes colour by material, the one over the head by texture.
  if (eng::Object* flag = runPosFlagList[i].get())
    if (auto* r = flag->getComponentInChildren<eng::MeshRenderer>(true))
      r->setSharedMaterial(green ? matGreenPosFlag : matRedPosFlag);
  if (eng::ScreenPicture* head = runPosHeadFlagList[i].get()) head->texture = green ? textureGreenFlag : textureRedFlag;
}

// ---------------------------------------------------------------- the user and the ball holder

void SceneFlag::placeUserFlag(Player& player, bool turnsToCarrier) {
  // Recorded before the flag is looked up, so the controlled player is known even without a flag
  // object.
  userCtrl = &player;
  isUserFlagLookTarget = turnsToCarrier;
  timeRegulator.reset();
  eng::Object* flag = userFlag.get();
  if (!flag) return;
  flag->setActive(true);
  // Placed at once rather than waiting for the late update, so the flag does not show at its old
  // spot.
  followOnGround(*flag, player);
  flag->transform().setRotation(facingOnGround(-player.getAttackDirectionVector3()));
}

// Only a defender's marker turns with the ball carrier; an attacker's keeps the facing it is given
// here.
void SceneFlag::showUserFlag(Player& player) { placeUserFlag(player, !player.isOffensive()); }

void SceneFlag::showUserFlag() {
  const Stadium* stadium = Stadium::instance;
  const Team* user = stadium ? stadium->blueTeam : nullptr;
  if (!user) return;
  const int index = user->formation.userIndex;
  // An index outside the team leaves the flag as it was.
  if (index < 0 || index >= Team::PLAYER_COUNT) return;
  if (Player* p = user->players[static_cast<std::size_t>(index)]) placeUserFlag(*p, false);
}

// userCtrl stays set; the late update passes over the marker because it is inactive.
void SceneFlag::hideUserFlag() { setShown(userFlag, false); }

void SceneFlag::showBallHolderFlag(Player& player) {
  // Kept even when there is no flag, because aimUserFlag also needs the holder.
  ballHolder = &player;
  eng::Object* flag = ballHolderFlag.get();
  if (!flag) return;
  flag->setActive(true);
  setPlayerHeadFlag(*flag, player);
  if (eng::Animation* a = ballHolderFlagAnimation.get()) a->play(BALL_HOLDER_FLAG_CLIP);
}

void SceneFlag::hideBallHolderFlag() {
  // Forgetting the holder also stops the user's marker from being turned.
  ballHolder.reset();
  if (eng::Animation* a = ballHolderFlagAnimation.get()) a->stopAll();
  setShown(ballHolderFlag, false);
}

// Shadows and the players array are not touched; they belong to init and the shadow calls.
void SceneFlag::reset() {
  for (int slot = 0; slot < MAX_RECEIVER_COUNT; ++slot) hideRunPosFlag(slot);
  hideLine();
  hideUserFlag();
  hideBallHolderFlag();
  isUserFlagLookTarget = false;
}

// ---------------------------------------------------------------- head flags

eng::Vec2 SceneFlag::headFlagPosition(const eng::Camera& camera, const eng::Vec3& feet, const eng::Vec3& up) {
  // The point marked lies HEAD_FLAG_HEIGHT above the feet along the given up vector. The answer is
  // in fractions of the screen, so (0.5, 0.5) is its middle.
  const eng::Vec3 s = camera.worldToScreenPoint(feet + up * HEAD_FLAG_HEIGHT);
  const float width = static_cast<float>(eng::Screen::width());
  const float height = static_cast<float>(eng::Screen::height());
  float x = eng::clamp01(s.x / width);
  const eng::Transform& eye = camera.transform();
  const float e = eng::angleBetween(eye.forward(), feet - eye.position());
  // Perspective mirrors a point behind the eye, so x is flipped back (0.3 becomes 0.7) and the
  // flag is pinned to y = 0.
  if (e >= 90.0f) return {1.0f - x, 0.0f};
  float y = s.y / height;
  const float fov = camera.fieldOfView;
  // Past the field of view y shrinks evenly, reaching 0 at 90 degrees to meet the case above: with
  // a field of view of 60 and an angle of 75, y is halved. The divisor is above 0, since the angle
  // lies between the two.
  if (e > fov) y *= 1.0f - (e - fov) / (90.0f - fov);
  return {x, y};
}

void SceneFlag::setPlayerHeadFlag(eng::Object& flag, const Player& player) const {
  const eng::Camera* camera = mainCamera.get();
  // Without a camera the flag stays where it was.
  if (!camera) return;
  const eng::Vec2 at = headFlagPosition(*camera, player.transform().position(), player.transform().up());
  eng::Transform& t = flag.transform();
  // Only x and y are screen fractions; z keeps its value.
  t.setPosition({at.x, at.y, t.position().z});
}

// ---------------------------------------------------------------- late in the frame

void SceneFlag::onLateUpdate(float deltaTime) {
  if (!isRegisteredInstance()) return;
  for (std::size_t slot = 0; slot < MAX_RECEIVER_COUNT; ++slot) {
    const Player* runner = runPosList[slot].get();
    if (!runner) continue;
    if (eng::Object* flag = runPosFlagList[slot].get()) followOnGround(*flag, *runner);
    if (eng::ScreenPicture* head = runPosHeadFlagList[slot].get()) setPlayerHeadFlag(head->object(), *runner);
  }
  const Player* user = userCtrl.get();
  eng::Object* marker = userFlag.get();
  if (user && marker && marker->activeSelf()) followOnGround(*marker, *user);
  if (const Player* holder = ballHolder.get())
    if (eng::Object* flag = ballHolderFlag.get()) setPlayerHeadFlag(*flag, *holder);
  for (std::size_t i = 0; i < PLAYER_COUNT; ++i) {
    const Player* p = players[i].get();
    eng::Object* shadow = shadows[i].get();
    if (p && shadow) followOnGround(*shadow, *p);
  }
  aimUserFlag(deltaTime);
}

void SceneFlag::aimUserFlag(float deltaTime) {
  const Player* user = userCtrl.get();
  const Player* holder = ballHolder.get();
  eng::Object* marker = userFlag.get();
  if (!isUserFlagLookTarget || !user || !holder || !marker) return;
  // Five times a second is enough for a chase, and steadier to look at than every frame.
  if (!timeRegulator.isReady(deltaTime)) return;
  // The direction runs from the holder to the user: a holder at z = 0 and a user at z = 5 give +z,
  // away from the holder.
  marker->transform().setRotation(facingOnGround(user->transform().position() - holder->transform().position()));
}

}  // namespace game
