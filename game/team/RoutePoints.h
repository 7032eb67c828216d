#pragma once
// A route on the field (metres, y = 0): a handful of points held in place, so lining a team
// up for a play and handing the routes to the players allocates nothing.
#include <array>
#include <cstddef>

#include "engine/base/Math.h"

namespace game {

class RoutePoints {
 public:
  // Longer than any authored route.
  static constexpr std::size_t CAPACITY = 8;

  // False (the point dropped) once the route is full.
  bool push_back(const eng::Vec3& point) {
    if (count_ == CAPACITY) return false;
    points_[count_++] = point;
    return true;
  }
  void clear() { count_ = 0; }

  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  const eng::Vec3& operator[](std::size_t i) const { return points_[i]; }
  const eng::Vec3& front() const { return points_[0]; }
  const eng::Vec3& back() const { return points_[count_ - 1]; }
  const eng::Vec3* begin() const { return points_.data(); }
  const eng::Vec3* end() const { return points_.data() + count_; }

 private:
  std::array<eng::Vec3, CAPACITY> points_{};
  std::size_t count_ = 0;
};

}  // namespace game
