#pragma once
// A route as authored: points in yards (or fractions of the route area), each with the rule
// that turns it into a spot on the field.
#include <cstdint>
#include <vector>

#include "engine/base/Math.h"

namespace game {

enum class PointType : std::int32_t {
  NORMAL = 0,                      // depth from the line of scrimmage
  RELATIVE_TO_ENDZONE = 1,         // depth shrinks as the goal gets near
  AFTER_ENDZONE = 2,               // depth from the attacked goal line
  NO_IN_ENDZONE = 3,               // as a spot: never beyond the goal line
  NO_AFTER_MIDLLE_ENDZONE = 4,     // as a spot: never beyond the middle of the end zone
  RELATIVE_FRONT_RUNPOS_RECT = 5,  // a fraction of the way from the line to the route area
  RELATIVE_IN_RUNPOS_RECT = 6,     // a fraction of the way through the route area
};

struct PathPoint {
  eng::Vec2 pos{0.0f, 0.0f};
  PointType type = PointType::NORMAL;
};

class MyPath {
 public:
  MyPath() = default;
  // Parallel lists; a missing type counts as NORMAL.
  MyPath(const std::vector<eng::Vec2>& positions, const std::vector<PointType>& types);

  void addPoint(const eng::Vec2& position, PointType type);
  int count() const { return static_cast<int>(points.size()); }

  std::vector<PathPoint> points;
};

}  // namespace game
