/*
 * Builds a route by appending points in running order, either one by one or from two parallel
 * lists.
 */
#include "game/team/MyPath.h"

namespace game {

// The positions set the length: surplus types are ignored.
MyPath::MyPath(const std::vector<eng::Vec2>& positions, const std::vector<PointType>& types) {
  points.reserve(positions.size());
  for (std::size_t i = 0; i < positions.size(); ++i)
    addPoint(positions[i], i < types.size() ? types[i] : PointType::NORMAL);
}

void MyPath::addPoint(const eng::Vec2& position, PointType type) { points.push_back({position, type}); }

}  // namespace game
