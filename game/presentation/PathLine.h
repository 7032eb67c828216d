#pragma once
// A route drawn on the field before the snap: a flat band along the route's points with an
// arrow or a shield at its end. The mesh is built when the line object starts (and again
// when the line is drawn anew), into the mesh renderer on the same object; it lies on the
// ground (y = 0) of the line's space.
#include <cstdint>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace game {

enum class PathHeadType : std::int32_t { ARROW = 0, SHIELD = 1 };

class PathLine : public eng::Component {
 public:
  static constexpr int arrowHeadVerCount = 3;
  static constexpr int shieldHeadVerCount = 4;
  // The longest a corner may reach out, in half widths: sharper turns are cut to this.
  static constexpr float MITER_LIMIT = 4.0f;

  PathHeadType headType = PathHeadType::ARROW;
  // (x, z) on the field.
  std::vector<eng::Vec2> linePoints;
  float width = 0.5f;

  // Two per point (right side even, left side odd), then the head's.
  std::vector<eng::Vec3> lineSideVerticals;
  // Three per triangle, facing up.
  std::vector<std::uint32_t> veticalIndexs;

  // Fills the two lists from the points. Points repeating the one before are skipped; false
  // (with both lists empty) when fewer than two different points are left.
  bool buildMesh();
  // The points (or the head) changed: the mesh is built again late in this frame, into the
  // renderer's mesh with its lists reused.
  void redraw() { redraw_ = true; }

  void onStart() override;
  void onLateUpdate(float deltaTime) override;

 private:
  void refreshMesh();

  bool redraw_ = false;
  // The points without repeats, kept between builds.
  std::vector<eng::Vec2> distinctPoints_;
};

}  // namespace game
