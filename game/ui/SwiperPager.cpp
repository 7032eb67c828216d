/*
 * Moves a row of pages through three states: at rest, held by a finger and gliding to a page. The
 * client decides when a finger may take hold, update turns finger movement into middlePos, and a
 * release picks a target for the glide. Page positions are all derived from middlePos, so each
 * change to it is followed by placePages. The client hears when a drag starts and when a glide
 * ends.
 */
#include "game/ui/SwiperPager.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Screen.h"
#include "engine/scene/Object.h"
#include "game/ui/DragTracking.h"

namespace game {

void SwiperPager::setLayout(const PagerLayout& l) {
  space = l.space;
  originIndex = l.originIndex;
  leftBoundry = l.leftBoundry;
  rightBoundry = l.rightBoundry;
  snapThreshold = l.snapThreshold;
  snapFactor = l.snapFactor;
  centreTolerance = l.centreTolerance;
}

int SwiperPager::centredPosition() const {
  // Scans from the left, so the leftmost page wins if a wide tolerance lets two match.
  for (int k = lowestPosition(); k <= highestPosition(); ++k)
    if (std::abs(middlePos - positionOf(k)) < centreTolerance) return k;
  return kNoPage;
}

void SwiperPager::placePages() {
  for (int i = 0; i < pageCount(); ++i) {
    eng::Object* page = swiperItems[static_cast<std::size_t>(i)].get();
    if (!page) continue;
    eng::Vec3 p = page->transform().localPosition();
    // With space 1, originIndex 0 and textureOffset 0.5, a middlePos of -1 puts page 1 at 0.5 and
    // page 0 at -0.5.
    p.x = textureOffset + middlePos + space * static_cast<float>(i - originIndex);
    page->transform().setLocalPosition(p);
  }
}

void SwiperPager::setTo(int position) {
  state = SwiperState::STOP;
  middlePos = positionOf(position);
  placePages();
}

void SwiperPager::moveTo(int position) {
  const float target = positionOf(position);
  // The small tolerance keeps a page already in place from starting a glide and reporting another
  // stop.
  if (state == SwiperState::ALIGN_MOVE || std::abs(middlePos - target) < 1e-5f) return;
  startGlide(target);
}

bool SwiperPager::beganInside(const PointerSample& p) const {
  return p.began() && relativeInputRect.contains(toScreenFraction(p.position));
}

bool SwiperPager::movedInside(const PointerSample& p) const {
  // The position is compared as well because a held mouse button reads as Moved even when the
  // mouse is still.
  return p.present && p.phase == eng::TouchPhase::Moved && p.position != lastPointer_ &&
         relativeInputRect.contains(toScreenFraction(p.position));
}

void SwiperPager::startDrag(const PointerSample& p, Client& client) {
  state = SwiperState::HAND_HOLD;
  speedQueue.clear();
  // A drag that starts with a move counts that move.
  prePos = p.began() ? p.position.x : lastPointer_.x;
  client.onDragStart();
}

void SwiperPager::startGlide(float target) {
  state = SwiperState::ALIGN_MOVE;
  target_ = target;
  remainLengthToAlign = target - middlePos;
  isMovePositiveDirection = remainLengthToAlign > 0.0f;
  // Starts slow; glide() raises the speed in the same or the next update if the target is far.
  alignMoveSpeed = minAlignMoveSpeed;
}

float SwiperPager::releaseTarget() const {
  // Positions grow to the right while middlePos falls, so the lowest position has the largest
  // value.
  const float outer = positionOf(lowestPosition());  // the largest page position
  const float inner = positionOf(highestPosition());
  if (middlePos > outer) return outer;
  if (middlePos < inner) return inner;
  // With space 1 and middlePos -0.3, a fast positive speed gives floor(-0.3) + 1 = 0, page
  // position 0. A fast negative one gives ceil(-0.3) - 1 = -1, position 1. A slow release rounds
  // to 0.
  const float pages = middlePos / space;
  const float average = speedQueue.avarageValue;
  float target;
  if (std::abs(average) > minAlignMoveSpeed)
    // A fling goes on to the next page in its direction; a positive speed shows the page on the left.
    target = space * (average > 0.0f ? std::floor(pages) + 1.0f : std::ceil(pages) - 1.0f);
  else
    target = space * std::round(pages);
  return std::clamp(target, inner, outer);
}

void SwiperPager::glide(float deltaTime, Client& client) {
  const float remaining = std::abs(target_ - middlePos);
  // With threshold 0.25 and factor 4, a distance of 0.5 gives speed 2. Inside the threshold the
  // last speed is kept, so the glide arrives instead of slowing down without end.
  if (remaining > snapThreshold) alignMoveSpeed = remaining * snapFactor;
  const float step = alignMoveSpeed * deltaTime;
  if (step >= remaining) {
    middlePos = target_;
    remainLengthToAlign = 0.0f;
    placePages();
    // Set before onStop, because moveTo is ignored during a glide and the client may want to start
    // another one.
    state = SwiperState::STOP;
    client.onStop(centredPosition());
    return;
  }
  middlePos += (target_ > middlePos ? 1.0f : -1.0f) * step;
  remainLengthToAlign = target_ - middlePos;
  placePages();
}

void SwiperPager::update(float deltaTime, const PointerSample& p, Client& client) {
  switch (state) {
    case SwiperState::STOP:
      if (client.grabsAtRest(*this, p)) startDrag(p, client);
      break;
    case SwiperState::ALIGN_MOVE:
      if (client.grabsWhileGliding(*this, p))
        startDrag(p, client);
      else
        glide(deltaTime, client);
      break;
    case SwiperState::HAND_HOLD:
      break;
  }
  // Tested after the switch so that a drag started in this update already moves the pages.
  if (state == SwiperState::HAND_HOLD) {
    if (!p.present || p.lifted()) {
      startGlide(releaseTarget());
    } else if (p.began()) {
      prePos = p.position.x;
    } else {
      // Movement is a share of the screen width: 108 pixels on a 1080-pixel screen is 0.1.
      const float move = (p.position.x - prePos) / static_cast<float>(eng::Screen::width());
      middlePos = std::clamp(middlePos + move, leftBoundry, rightBoundry);
      placePages();
      pushSpeed(speedQueue, move, deltaTime);
      prePos = p.position.x;
    }
  }
  // Stored last, since movedInside and startDrag need the previous position.
  if (p.present) lastPointer_ = p.position;
}

}  // namespace game
