#include <gtest/gtest.h>

#include <memory>

#include "content/look/FieldPainter.h"
#include "content/teams/TeamData.h"
#include "game/match/MatchField.h"

namespace {

namespace MF = game::MatchField;
namespace marks = content::fieldmarks;

class FieldPainterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    content::FieldPaintStyle style;
    style.endZone = content::toColour(content::teamInfo(0).primary);
    style.endZoneName = "COMETS";
    texture = painter.paint(style);
    ASSERT_EQ(texture->width(), painter.area().width);
  }
  eng::Vec4 at(float x, float z) {
    int c = 0, r = 0;
    EXPECT_TRUE(painter.texelAt(x, z, c, r)) << x << "," << z;
    return texture->pixel(c, r);
  }
  static bool white(const eng::Vec4& p) { return p.x > 0.8f && p.y > 0.8f && p.z > 0.8f; }
  static bool grass(const eng::Vec4& p) { return p.y > p.x + 0.12f && p.y > p.z + 0.12f; }
  // Share of white texels in a box of the field.
  float whiteShare(float x0, float z0, float x1, float z1) {
    int w = 0, n = 0;
    for (float z = z0; z < z1; z += 0.05f)
      for (float x = x0; x < x1; x += 0.05f) {
        w += white(at(x, z));
        ++n;
      }
    return n ? static_cast<float>(w) / static_cast<float>(n) : 0.0f;
  }

  content::FieldPainter painter;
  std::shared_ptr<eng::Texture> texture;
};

TEST_F(FieldPainterTest, LinesAndMarksSitWhereTheFieldConstantsSay) {
  const float yard = marks::kYard;
  // Every 5-yard line, across the whole width; grass halfway between them.
  for (int k = 0; k <= 20; ++k) {
    const float z = -MF::GOAL_LINE + static_cast<float>(k) * 5.0f * yard;
    EXPECT_TRUE(white(at(-3.0f, z))) << "yard line at " << z;
    EXPECT_TRUE(white(at(23.0f, z))) << "yard line at " << z;
    if (k < 20) {
      EXPECT_TRUE(grass(at(-3.0f, z + 2.5f * yard))) << "between lines at " << z;
    }
  }
  // Hash marks at every yard, short: white on the mark, grass a metre beside it.
  const float z1 = -MF::GOAL_LINE + 13.0f * yard;
  EXPECT_TRUE(white(at(marks::kHashX, z1)));
  EXPECT_TRUE(white(at(-marks::kHashX, z1)));
  EXPECT_TRUE(grass(at(marks::kHashX + 1.0f, z1)));
  EXPECT_TRUE(grass(at(0.0f, z1)));
  // The boundary lies just outside the sidelines and end lines.
  EXPECT_TRUE(white(at(MF::SIDELINE + 0.1f, 3.0f)));
  EXPECT_TRUE(white(at(-MF::SIDELINE - 0.1f, 3.0f)));
  EXPECT_TRUE(white(at(10.0f, MF::END_LINE + 0.1f)));
  EXPECT_FALSE(white(at(MF::SIDELINE + 1.0f, 3.0f)));
}

TEST_F(FieldPainterTest, NumbersEveryTenYardsAndEndZonesInTheHomeColour) {
  const float ten = 10.0f * marks::kYard;
  const float h = marks::kNumberHeight * 0.5f;
  for (int k = 1; k <= 9; ++k) {
    const float z = -MF::GOAL_LINE + static_cast<float>(k) * ten;
    for (float side : {-1.0f, 1.0f}) {
      const float share = whiteShare(side * marks::kNumberX - h, z - 1.6f, side * marks::kNumberX + h, z + 1.6f);
      EXPECT_GT(share, 0.15f) << "number at z " << z;
      EXPECT_LT(share, 0.8f) << "number at z " << z;
    }
  }
  // No numbers at the 5-yard lines in between (only the line itself crosses the box).
  const float z5 = -MF::GOAL_LINE + 5.0f * marks::kYard;
  EXPECT_LT(whiteShare(marks::kNumberX - h, z5 + 0.4f, marks::kNumberX + h, z5 + 1.6f), 0.02f);

  // End zones: the home team's blue, with its name, at both ends.
  for (float side : {-1.0f, 1.0f}) {
    const eng::Vec4 c = at(-21.0f, side * (MF::GOAL_LINE + 1.5f));
    EXPECT_GT(c.z, c.x + 0.2f) << "end zone at " << side;
    EXPECT_GT(c.z, c.y + 0.1f);
    const float word = whiteShare(-8.0f, side * 50.29f - 1.0f, 8.0f, side * 50.29f + 1.0f);
    EXPECT_GT(word, 0.1f) << "team name in end zone " << side;
  }
}

TEST_F(FieldPainterTest, MowingStripesAlternateEveryFiveYards) {
  auto greenAround = [&](float z) {
    float g = 0.0f;
    for (int i = 0; i < 40; ++i) g += at(-12.0f + 0.3f * static_cast<float>(i), z).y;
    return g / 40.0f;
  };
  const float band = 5.0f * marks::kYard;
  const float a = greenAround(band * 0.5f + 1.0f), b = greenAround(band * 1.5f + 1.0f), c = greenAround(band * 2.5f + 1.0f);
  EXPECT_GT(std::abs(a - b), 0.03f);
  EXPECT_NEAR(a, c, 0.02f);
}

}  // namespace
