/*
 * Passes the match's marker requests on to three scene singletons: SceneFlag for shadows, lines
 * and flags, PathLineFactory for routes, BlockerMask for blocked players. The singleton is looked
 * up again on each request, so no pointer to it is kept here and a request made in its absence
 * does nothing, except that showRunPosFlag still has to answer. The hook is held from onCreate to
 * onDestroy.
 */
#include "game/presentation/FieldMarkers.h"

#include "game/presentation/BlockerMask.h"
#include "game/presentation/PathLineFactory.h"
#include "game/presentation/SceneFlag.h"

namespace game {

void FieldMarkers::onCreate() {
  // An object refused as the instance must not take the hook either.
  if (!registerInstance()) return;
  markersHook_.emplace(*this);
}

void FieldMarkers::onDestroy() {
  // Undone in the reverse order of onCreate; resetting an empty optional does nothing, so this
  // also suits an object that never took the hook.
  markersHook_.reset();
  unregisterInstance();
}

void FieldMarkers::init() {
  if (SceneFlag* f = SceneFlag::instance) f->init();
}

void FieldMarkers::showShadow(bool isUserTeam, int indexInTeam) {
  if (SceneFlag* f = SceneFlag::instance) f->showShadow(isUserTeam, indexInTeam);
}

void FieldMarkers::hideShadow(bool isUserTeam, int indexInTeam) {
  if (SceneFlag* f = SceneFlag::instance) f->hideShadow(isUserTeam, indexInTeam);
}

void FieldMarkers::createPath(const std::vector<eng::Vec2>& points, PathHeadType head) {
  // Setting the head after createPath returns is still in time, because the line builds its mesh
  // later, at its start or in its late update.
  if (PathLineFactory* factory = PathLineFactory::instance)
    if (PathLine* line = factory->createPath(points)) line->headType = head;
}

void FieldMarkers::clearPaths() {
  if (PathLineFactory* factory = PathLineFactory::instance) factory->clear();
}

void FieldMarkers::showLine() {
  if (SceneFlag* f = SceneFlag::instance) f->showLine();
}

void FieldMarkers::hideLine() {
  if (SceneFlag* f = SceneFlag::instance) f->hideLine();
}

int FieldMarkers::showRunPosFlag(Player& runner) {
  SceneFlag* f = SceneFlag::instance;
  // The qualified name calls the base hook's default answer instead of this override again.
  return f ? f->showRunPosFlag(runner) : FieldMarkersHook::showRunPosFlag(runner);
}

void FieldMarkers::hideRunPosFlag(int slot) {
  if (SceneFlag* f = SceneFlag::instance) f->hideRunPosFlag(slot);
}

void FieldMarkers::setRunPosFlagState(int slot, bool green) {
  if (SceneFlag* f = SceneFlag::instance) f->setRunPosFlagState(slot, green);
}

void FieldMarkers::showUserFlag(Player& user) {
  if (SceneFlag* f = SceneFlag::instance) f->showUserFlag(user);
}

void FieldMarkers::showUserFlag() {
  if (SceneFlag* f = SceneFlag::instance) f->showUserFlag();
}

void FieldMarkers::hideUserFlag() {
  if (SceneFlag* f = SceneFlag::instance) f->hideUserFlag();
}

void FieldMarkers::showBallHolderFlag(Player& holder) {
  if (SceneFlag* f = SceneFlag::instance) f->showBallHolderFlag(holder);
}

void FieldMarkers::hideBallHolderFlag() {
  if (SceneFlag* f = SceneFlag::instance) f->hideBallHolderFlag();
}

void FieldMarkers::reset() {
  if (SceneFlag* f = SceneFlag::instance) f->reset();
}

void FieldMarkers::showMask(Player& blocked) {
  if (BlockerMask* m = BlockerMask::instance) m->showMask(blocked);
}

void FieldMarkers::hideMask(Player& blocked) {
  if (BlockerMask* m = BlockerMask::instance) m->hideMask(blocked);
}

}  // namespace game
