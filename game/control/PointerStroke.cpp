/*
 * Plays a queued list of points as input events, one step per provide call: the press, each
 * further point, then the release, so 6 points take 7 calls.
 */
#include "game/control/PointerStroke.h"

namespace game {

using Event = eng::InputEvent;

void PointerStroke::start(eng::Vec2 at) {
  count_ = 0;
  next_ = 0;
  add(at);
}

void PointerStroke::add(eng::Vec2 to) {
  if (count_ < MAX_POINTS) points_[count_++] = to;
}

void PointerStroke::provide(std::vector<eng::InputEvent>& out) {
  if (count_ == 0) return;
  if (next_ == 0) {
    const eng::Vec2 p = points_[0];
    out.push_back(Event::mouseMove(p));
    out.push_back(Event::mouseDown(0, p));
    out.push_back(Event::touch(Event::Type::TouchBegan, 0, p));
    next_ = 1;
    return;
  }
  if (next_ < count_) {
    const eng::Vec2 p = points_[next_++];
    out.push_back(Event::mouseMove(p));
    out.push_back(Event::touch(Event::Type::TouchMoved, 0, p));
    return;
  }
  // The release has a call of its own, so even a one-point tap stays down for a frame.
  const eng::Vec2 p = points_[count_ - 1];
  out.push_back(Event::mouseUp(0, p));
  out.push_back(Event::touch(Event::Type::TouchEnded, 0, p));
  count_ = 0;
  next_ = 0;
}

}  // namespace game
