#pragma once
// Paints the playing surface into one texture: mowing stripes, the boundary, yard lines
// every 5 yards with numbers every 10, hash marks, and end zones in the home team's
// colours with its name. Painting the lines into a mipmapped texture (rather than thin
// quads) keeps them visible from the low match camera at a long distance.
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace content {

struct FieldPaintStyle {
  eng::Vec4 grassLight{0.25f, 0.55f, 0.2f, 1.0f};
  eng::Vec4 grassDark{0.17f, 0.41f, 0.14f, 1.0f};
  eng::Vec4 paint{0.96f, 0.96f, 0.94f, 1.0f};
  eng::Vec4 endZone{0.12f, 0.31f, 0.78f, 1.0f};
  eng::Vec4 endZoneWord{0.96f, 0.96f, 0.96f, 1.0f};
  std::string endZoneName;  // written across both end zones
};

// The painted rectangle in world metres (x across, z along) and its texture size.
struct FieldArea {
  float x0 = -27.5f, x1 = 27.5f;
  float z0 = -58.0f, z1 = 58.0f;
  int width = 1024, height = 2048;
};

// Positions the painting uses (also checked by tests).
namespace fieldmarks {
inline constexpr float kYard = 0.9144f;
inline constexpr float kLineWidth = 0.15f;      // yard and goal lines
inline constexpr float kBoundaryWidth = 0.25f;  // sidelines and end lines, painted outside the field
inline constexpr float kHashX = 8.13f;          // hash marks, either side of the centre
inline constexpr float kHashLength = 0.61f;
inline constexpr float kNumberX = 17.07f;       // centre of the yard numbers, either side
inline constexpr float kNumberHeight = 1.83f;
}  // namespace fieldmarks

class FieldPainter {
 public:
  explicit FieldPainter(FieldArea area = {});

  std::shared_ptr<eng::Texture> paint(const FieldPaintStyle& style);
  const FieldArea& area() const { return area_; }

  // Texel of a world point (column from x, row from z); false outside the area.
  bool texelAt(float x, float z, int& column, int& row) const;

 private:
  void fillRect(float x0, float z0, float x1, float z1, const eng::Vec4& colour);
  // Draws `word` centred on (x, z), `height` metres tall; `readAlongZ` turns the text so
  // it reads along +z (seen from the +x sideline) or, with `flip`, the opposite way.
  void stampText(const std::string& word, float x, float z, float height, bool readAlongZ, bool flip, const eng::Vec4& colour);
  void blend(int column, int row, const eng::Vec4& colour, float alpha);

  FieldArea area_;
  std::shared_ptr<eng::Texture> texture_;
  std::vector<float> rgb_;  // working copy, 3 floats a texel
};

}  // namespace content
