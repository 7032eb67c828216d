/*
 * Folds a negative size over before testing a point: x 5 with width -3 becomes x 2 with width 3.
 */
#include "engine/base/Rect.h"

namespace eng {

Rect Rect::normalized() const {
  Rect r = *this;
  if (r.width < 0.0f) {
    r.x += r.width;
    r.width = -r.width;
  }
  if (r.height < 0.0f) {
    r.y += r.height;
    r.height = -r.height;
  }
  return r;
}

bool Rect::contains(const Vec2& p) const {
  const Rect r = normalized();
  return p.x >= r.x && p.x <= r.xMax() && p.y >= r.y && p.y <= r.yMax();
}

}  // namespace eng
