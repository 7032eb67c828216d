/*
 * Draws the teams' logos, name pictures and shirt number sheets and examines their pixels. The
 * helpers at the top read a pixel, compare it with a team colour and measure how much of a picture
 * shows that colour. Tests that need lettering share a fixture that supplies the font and skips
 * them when it is not installed. The last two cover drawing without a font and finding the
 * pictures by name in the resources.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "content/teams/PixelImage.h"
#include "content/teams/TeamImages.h"
#include "content/teams/TextRaster.h"
#include "engine/base/Log.h"
#include "engine/scene/Resources.h"

namespace {

using content::PixelImage;

// Pixels lie row by row, four bytes each, so (3, 2) in a picture 256 wide starts at byte (2 * 256
// + 3) * 4 = 2060. Coordinates are not checked, and the pointer lasts only as long as the picture.
const std::uint8_t* at(const PixelImage& image, int x, int y) {
  return &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
}

// The tolerance is for the three channels together: 8 off in each makes 24 and still passes. Alpha
// is not compared.
bool near(const std::uint8_t* p, content::Rgb8 c, int tolerance = 24) {
  return std::abs(p[0] - c.r) + std::abs(p[1] - c.g) + std::abs(p[2] - c.b) <= tolerance;
}

// Share of the opaque pixels in a rectangle that show colour `c`.
double shareOf(const PixelImage& image, content::Rgb8 c, int x0 = 0, int x1 = -1) {
  // `x1` is exclusive, and a negative value stands for the full width.
  if (x1 < 0) x1 = image.width;
  int opaque = 0, match = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = x0; x < x1; ++x) {
      const std::uint8_t* p = at(image, x, y);
      // Half-transparent edge pixels are blends and would lower the share, so they count neither
      // as opaque nor as a match.
      if (p[3] < 250) continue;
      ++opaque;
      if (near(p, c)) ++match;
    }
  // A picture without opaque pixels gives 0, which fails the minimum shares asked for below
  // instead of dividing by zero.
  return opaque ? double(match) / opaque : 0.0;
}

// Averages over all bytes, alpha included, so a different outline counts too. The loop runs over
// `a`, so `b` must be at least as large.
double meanDifference(const PixelImage& a, const PixelImage& b) {
  double sum = 0;
  for (std::size_t i = 0; i < a.rgba.size(); ++i) sum += std::abs(a.rgba[i] - b.rgba[i]);
  return sum / static_cast<double>(a.rgba.size());
}

struct TeamImages : ::testing::Test {
  void SetUp() override {
    text = std::make_unique<content::TextRaster>();
    // A skip in SetUp keeps the test body from running, so the tests can use `text` without asking
    // again.
    if (!text->ok()) GTEST_SKIP() << "the DejaVu Sans Bold font is not installed (package fonts-dejavu-core)";
  }
  std::unique_ptr<content::TextRaster> text;
};

TEST_F(TeamImages, LogosAreBadgesInTheTeamsColours) {
  std::vector<PixelImage> large;
  for (int i = 0; i < content::kTeamCount; ++i) {
    SCOPED_TRACE(i);
    const content::TeamInfo& team = content::teamInfo(i);
    for (const PixelImage& logo : {content::makeLargeLogo(i, *text), content::makeSmallLogo(i, *text)}) {
      ASSERT_EQ(logo.rgba.size(), static_cast<std::size_t>(logo.width) * logo.height * 4);
      // The corner must be clear and the centre solid, which a plain filled square would not pass.
      EXPECT_EQ(at(logo, 0, 0)[3], 0) << "a badge, not a square";
      EXPECT_EQ(at(logo, logo.width / 2, logo.height / 2)[3], 255);
      EXPECT_GE(shareOf(logo, team.primary), 0.2);
      EXPECT_GE(shareOf(logo, team.secondary), 0.05);
    }
    large.push_back(content::makeLargeLogo(i, *text));
    EXPECT_EQ(large.back().width, content::kLargeLogoSize);
    EXPECT_EQ(large.back().height, content::kLargeLogoSize);
    EXPECT_EQ(content::makeSmallLogo(i, *text).width, content::kSmallLogoSize);
  }
  for (std::size_t i = 0; i < large.size(); ++i)
    for (std::size_t j = i + 1; j < large.size(); ++j) EXPECT_GT(meanDifference(large[i], large[j]), 10) << i << " " << j;
}

TEST_F(TeamImages, NamePicturesShowTheWholeName) {
  auto inkWidth = [](const PixelImage& image) {
    // Left starts beyond the last column and right before the first, so the first inked pixel sets
    // both. A picture without ink would give a negative width, but the check of the white share
    // fails for it first.
    int left = image.width, right = -1;
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x)
        if (at(image, x, y)[3] > 128) {
          left = std::min(left, x);
          right = std::max(right, x);
        }
    return right - left;
  };
  int widest = 0, narrowest = 1 << 20;
  for (int i = 0; i < content::kTeamCount; ++i) {
    SCOPED_TRACE(i);
    const PixelImage name = content::makeNamePicture(i, *text);
    ASSERT_EQ(name.width, content::kNamePictureWidth);
    ASSERT_EQ(name.height, content::kNamePictureHeight);
    // Nothing touches the edges, so no letter is cut off.
    for (int y = 0; y < name.height; ++y) {
      EXPECT_EQ(at(name, 0, y)[3], 0);
      EXPECT_EQ(at(name, name.width - 1, y)[3], 0);
    }
    for (int x = 0; x < name.width; ++x) {
      EXPECT_EQ(at(name, x, 0)[3], 0);
      EXPECT_EQ(at(name, x, name.height - 1)[3], 0);
    }
    EXPECT_GE(shareOf(name, {255, 255, 255}), 0.3);
    widest = std::max(widest, inkWidth(name));
    narrowest = std::min(narrowest, inkWidth(name));
  }
  // One letter size for all: long names are wider than short ones.
  EXPECT_GT(widest, 1.5 * narrowest);
  // The longest name has to use more than three quarters of the width, so the common letter size
  // cannot be too small.
  EXPECT_GT(widest, content::kNamePictureWidth * 3 / 4);
}

// A sheet is one row of square cells, so the cell size is the sheet's height. Each cell is checked
// for enough ink, clear side margins and the trim colour, and then compared with the others.
TEST_F(TeamImages, NumberSheetsHoldElevenNumbersEachInsideItsCell) {
  for (int team : {0, 5, 15}) {
    SCOPED_TRACE(team);
    const content::TeamInfo& info = content::teamInfo(team);
    const PixelImage sheet = content::makeNumberSheet(team, *text);
    ASSERT_EQ(sheet.height, content::kNumberCellSize);
    ASSERT_EQ(sheet.width, content::kShirtNumberCount * sheet.height);
    std::vector<std::vector<std::uint8_t>> cells;
    for (int cell = 0; cell < content::kShirtNumberCount; ++cell) {
      // The columns of this cell, with `x1` exclusive: at a cell size of 64, cell 2 covers 128 to
      // 191.
      const int x0 = cell * sheet.height, x1 = x0 + sheet.height;
      int ink = 0;
      std::vector<std::uint8_t> alpha;
      for (int y = 0; y < sheet.height; ++y)
        for (int x = x0; x < x1; ++x) {
          const std::uint8_t* p = at(sheet, x, y);
          alpha.push_back(p[3]);
          if (p[3] > 128) ++ink;
          // Around the numbers the jersey colour shows through at alpha 0.
          if (p[3] == 0) {
            // Tolerance 0 asks for the exact jersey colour even where nothing is visible, so
            // smoothing between a number and its surroundings mixes in no foreign colour. The
            // ASSERT stops at the first wrong pixel.
            ASSERT_TRUE(near(p, info.primary, 0)) << x << "," << y;
          }
        }
      EXPECT_GT(ink, 150) << "cell " << cell;
      // A margin at both sides of every cell: sampling one cell never shows its neighbour.
      for (int y = 0; y < sheet.height; ++y) {
        EXPECT_EQ(at(sheet, x0, y)[3], 0);
        EXPECT_EQ(at(sheet, x1 - 1, y)[3], 0);
      }
      EXPECT_GE(shareOf(sheet, info.secondary, x0, x1), 0.4) << "cell " << cell;
      cells.push_back(std::move(alpha));
    }
    for (std::size_t i = 0; i < cells.size(); ++i)
      for (std::size_t j = i + 1; j < cells.size(); ++j) EXPECT_NE(cells[i], cells[j]) << i << " " << j;
  }
}

// Does not use the fixture, so it runs on machines without the font as well. A font that cannot be
// loaded is logged with its path, the logo keeps its solid badge, and the name picture keeps its
// size but stays clear.
TEST(TeamImagesWithoutFont, PicturesAreStillMadeWithoutLettering) {
  eng::ScopedLogCapture log;
  content::TextRaster missing("/no/such/font.ttf");
  EXPECT_FALSE(missing.ok());
  EXPECT_TRUE(log->contains("/no/such/font.ttf"));
  const PixelImage logo = content::makeLargeLogo(3, missing);
  EXPECT_EQ(logo.width, content::kLargeLogoSize);
  EXPECT_EQ(at(logo, logo.width / 2, logo.height / 2)[3], 255);
  const PixelImage name = content::makeNamePicture(3, missing);
  ASSERT_EQ(name.rgba.size(), static_cast<std::size_t>(name.width) * name.height * 4);
  // Starts at 3 and goes on by 4, which visits the alpha bytes only.
  for (std::size_t i = 3; i < name.rgba.size(); i += 4) ASSERT_EQ(name.rgba[i], 0);
}

TEST(TeamImagesInResources, EveryTeamsPicturesAreRegisteredByName) {
  eng::Resources resources;
  content::registerTeamImages(resources);
  for (int i = 0; i < content::kTeamCount; ++i) {
    EXPECT_TRUE(resources.hasAsset(content::largeLogoName(i)));
    EXPECT_TRUE(resources.hasAsset(content::smallLogoName(i)));
    EXPECT_TRUE(resources.hasAsset(content::namePictureName(i)));
  }
  // Indices count from 0 but names from 1, with two digits: 0 becomes 01 and 15 becomes 16.
  EXPECT_EQ(content::largeLogoName(0), "TeamLogoLarge01");
  EXPECT_EQ(content::namePictureName(15), "TeamName16");
  // Fetches one picture as well, because a registered name alone does not show that an image comes
  // out of it.
  const auto small = resources.get<PixelImage>(content::smallLogoName(6));
  ASSERT_NE(small, nullptr);
  EXPECT_EQ(small->width, content::kSmallLogoSize);
}

}  // namespace
