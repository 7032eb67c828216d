/*
 * Slides a header bar between two heights and keeps its buttons disabled on the way. startMoveOut
 * and startMoveIn put the bar at the starting end and set the state; onUpdate then advances it
 * until it arrives and the buttons return. show and hide end a move without changing the height,
 * so the bar stays where it had got to.
 */
#include "game/ui/UIHeadBase.h"

#include <cmath>

#include "engine/scene/Object.h"

namespace game {

void UIHeadBase::onStart() { moveHeight = outHeight - normalHeight; }

bool UIHeadBase::isShown() const { return object().activeInHierarchy(); }

float UIHeadBase::height() const { return transform().localPosition().y; }

void UIHeadBase::setHeight(float h) {
  eng::Vec3 p = transform().localPosition();
  p.y = h;
  transform().setLocalPosition(p);
}

void UIHeadBase::show() {
  object().setActive(true);
  state = STILL;
  enableButtons();
}

void UIHeadBase::hide() {
  object().setActive(false);
  state = STILL;
}

void UIHeadBase::startMoveOut(float time) { startMove(MOVING_OUT, normalHeight, time); }
void UIHeadBase::startMoveIn(float time) { startMove(MOVING_IN, outHeight, time); }

void UIHeadBase::startMove(int direction, float from, float time) {
  moveHeight = outHeight - normalHeight;
  setHeight(from);
  state = direction;
  moveTime = time * 0.5f;
  disableButtons();
}

void UIHeadBase::onUpdate(float deltaTime) { moveBar(deltaTime); }

void UIHeadBase::moveBar(float deltaTime) {
  if (state == STILL) return;
  const float target = state == MOVING_OUT ? outHeight : normalHeight;
  const float from = state == MOVING_OUT ? normalHeight : outHeight;
  // With the default heights and a move asked for over 1 second, moveTime is 0.5 and the bar
  // covers 0.15 / 0.5 = 0.3 per second. A zero time covers the whole distance in one update.
  const float step = moveTime > 0.0f ? deltaTime * std::abs(moveHeight) / moveTime : std::abs(moveHeight);
  const float direction = target >= from ? 1.0f : -1.0f;
  const float next = height() + direction * step;
  // Multiplying by the direction lets one test serve both ways, and an overshoot lands exactly on
  // the target.
  if ((next - target) * direction >= 0.0f) {
    setHeight(target);
    state = STILL;
    enableButtons();
  } else {
    setHeight(next);
  }
}

}  // namespace game
