/*
 * Draws badges, name pictures and shirt numbers pixel by pixel from the team table, without image
 * files. Shapes are signed-distance functions that fillShape paints from back to front, so the
 * order of the calls decides what covers what. Badge measurements are mostly fractions of the
 * image width, which lets one routine serve both logo sizes. Logos and name pictures are
 * registered as factories sharing one font that is loaded on demand; the number sheet is not among
 * them.
 */
#include "content/teams/TeamImages.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "content/teams/Canvas.h"
#include "content/teams/TextRaster.h"
#include "engine/scene/Resources.h"

namespace content {

namespace {

constexpr Rgba kInk{20, 20, 24, 255};
constexpr Rgba kWhite{255, 255, 255, 255};

// Whichever of near-black and white stands out against `c`.
Rgba contrastOf(Rgb8 c) { return lightness(c) > 0.5f ? kInk : kWhite; }

// The badge's outer form; teams take turns so neighbours in the list look different.
DistanceFn badgeShape(int teamIndex, float cx, float cy, float r) {
  // Shields go to teams 0, 4, 8 and 12, circles to 1, 5, 9 and 13, and so on. The lambdas capture
  // by value because they outlive this call.
  switch (teamIndex % 4) {
    case 0: return [=](float x, float y) { return shieldDistance(x, y, cx, cy, r * 0.82f, r); };
    case 1: return [=](float x, float y) { return circleDistance(x, y, cx, cy, r); };
    case 2: return [=](float x, float y) { return hexagonDistance(x, y, cx, cy, r); };
    default: return [=](float x, float y) { return boxDistance(x, y, cx, cy, r * 0.86f, r * 0.86f, r * 0.25f); };
  }
}

// Adding to a signed distance pulls the edge inwards: a point 3 pixels inside has -3, and with
// `by` = 5 it becomes 2, which is outside. The returned function owns its shape, so insets can
// outlast the original.
DistanceFn inset(DistanceFn shape, float by) {
  return [shape = std::move(shape), by](float x, float y) { return shape(x, y) + by; };
}

// The kit's pattern in the secondary colour across the badge's field.
void drawPattern(PixelImage& image, const TeamInfo& team, const DistanceFn& field, float size) {
  const Rgba second = rgba(team.secondary);
  const float band = size * 0.09f;
  switch (team.pattern) {
    case KitPattern::Plain:
      break;
    case KitPattern::Hoops:
      // Bands and gaps are equally wide, with each band centred in a period of 2 * band. At size
      // 256 `band` is 23.04 and the first hoop covers y from 11.52 to 34.56.
      fillShape(image, second, [=](float, float y) { return std::abs(std::fmod(y, 2 * band) - band) - band * 0.5f; }, field);
      break;
    case KitPattern::Stripes:
      fillShape(image, second, [=](float x, float) { return std::abs(std::fmod(x, 2 * band) - band) - band * 0.5f; }, field);
      break;
    case KitPattern::Sash:
      // 0.7071 turns x - y into the true distance from the diagonal running from top left to
      // bottom right, so the sash is two bands wide.
      fillShape(image, second, [=](float x, float y) { return std::abs((x - y) * 0.7071f) - band; }, field);
      break;
    case KitPattern::Shoulders:
      // Rows count from the top, so the distance is negative above the line: the upper 76.8 pixels
      // of a 256 badge are filled.
      fillShape(image, second, [=](float, float y) { return y - size * 0.3f; }, field);
      break;
  }
}

void drawBadge(PixelImage& image, int teamIndex, const TeamInfo& team, const TextRaster& text, bool detailed) {
  const float size = static_cast<float>(image.width);
  const float c = size * 0.5f, r = size * 0.47f;
  const DistanceFn outer = badgeShape(teamIndex, c, c, r);
  // The small badge gets a larger share so its rim survives at that size: 3.2 pixels of 64,
  // against 8.96 of 256.
  const float rim = size * (detailed ? 0.035f : 0.05f);
  const Rgba edge = contrastOf(team.secondary);
  // A dark or light edge, the secondary rim, then the primary field with the pattern.
  fillShape(image, edge, outer);
  fillShape(image, rgba(team.secondary), inset(outer, rim * 0.6f));
  // Measured from the outer edge, like the inset above. On the large badge the edge colour takes
  // 5.376 pixels, then the secondary rim runs to 14.336.
  const DistanceFn field = inset(outer, rim * 1.6f);
  fillShape(image, rgba(team.primary), field);
  if (detailed) drawPattern(image, team, field, size);

  // A plate behind the letters keeps them readable over any pattern.
  const float plateHalfHeight = size * (detailed ? 0.14f : 0.2f);
  const float plateHalfWidth = r * (detailed ? 0.78f : 0.84f);
  const DistanceFn plate = [=](float x, float y) { return boxDistance(x, y, c, c, plateHalfWidth, plateHalfHeight, plateHalfHeight * 0.4f); };
  // Clipping by the field keeps the plate from painting over the rim, whichever outer form the
  // team has.
  fillShape(image, rgba(team.secondary), plate, field);
  fillShape(image, rgba(team.primary), inset(plate, size * 0.02f), field);
  // Starts at 55% of the plate's full height and shrinks only if the letters would take more than
  // 85% of its width.
  const float letters = text.fitSize(team.abbreviation, plateHalfHeight * 1.1f, plateHalfWidth * 1.7f);
  text.drawCentred(image, team.abbreviation, c, c, letters, rgba(team.secondary), contrastOf(team.secondary),
                   detailed ? size * 0.012f : 1.0f);
  if (detailed) {
    // The first letter of the nickname as a crest above the plate.
    const std::string initial(team.nickname.substr(0, 1));
    text.drawCentred(image, initial, c, c - size * 0.27f, size * 0.13f, rgba(team.secondary), contrastOf(team.secondary), size * 0.01f);
  }
}

// Names count from one with two digits: index 0 gives "01" and index 9 gives "10".
std::string numbered(const char* prefix, int index) {
  const int n = index + 1;
  return std::string(prefix) + (n < 10 ? "0" : "") + std::to_string(n);
}

}  // namespace

const std::array<int, kShirtNumberCount>& shirtNumbers() {
  // Static storage keeps the returned reference valid after the call.
  static constexpr std::array<int, kShirtNumberCount> kNumbers =
      std::to_array<int>({55, 12, 22, 81, 88, 33, 44, 52, 91, 3, 24});
  return kNumbers;
}

PixelImage makeLargeLogo(int team, const TextRaster& text) {
  PixelImage image = blankImage(kLargeLogoSize, kLargeLogoSize);
  const TeamInfo& info = teamInfo(team);
  // The index is recovered from the entry's address instead of using `team`. For a bad index such
  // as 99, teamInfo returns entry 0, so the badge form matches the colours and letters of team 0.
  drawBadge(image, static_cast<int>(&info - allTeams().data()), info, text, true);
  return image;
}

PixelImage makeSmallLogo(int team, const TextRaster& text) {
  PixelImage image = blankImage(kSmallLogoSize, kSmallLogoSize);
  const TeamInfo& info = teamInfo(team);
  drawBadge(image, static_cast<int>(&info - allTeams().data()), info, text, false);
  return image;
}

PixelImage makeNamePicture(int teamIndex, const TextRaster& text) {
  PixelImage image = blankImage(kNamePictureWidth, kNamePictureHeight);
  const std::string name(teamInfo(teamIndex).name);
  // One letter size for every team, the one at which the longest name fits.
  float size = kNamePictureHeight * 0.5f;
  // The size carries over from team to team and can only shrink, starting at 40 pixels, so it ends
  // at the one that suits the widest name within about 471 pixels.
  for (const TeamInfo& t : allTeams()) size = text.fitSize(t.name, size, kNamePictureWidth * 0.92f);
  text.drawCentred(image, name, kNamePictureWidth * 0.5f, kNamePictureHeight * 0.5f, size, kWhite, kInk, 3.0f);
  return image;
}

PixelImage makeNumberSheet(int teamIndex, const TextRaster& text) {
  const TeamInfo& team = teamInfo(teamIndex);
  PixelImage image = blankImage(kNumberCellSize * kShirtNumberCount, kNumberCellSize, rgba(team.primary, 0));
  const Rgba outline = contrastOf(team.secondary);
  for (int i = 0; i < kShirtNumberCount; ++i) {
    const std::string number = std::to_string(shirtNumbers()[static_cast<std::size_t>(i)]);
    const float cx = (i + 0.5f) * kNumberCellSize, cy = kNumberCellSize * 0.5f;
    // The same size for every number: the one at which the widest two digits fit.
    const float size = text.fitSize("88", kNumberCellSize * 0.6f, kNumberCellSize * 0.8f);
    // Drawn into its own cell so no number can spill into the next one.
    PixelImage cell = blankImage(kNumberCellSize, kNumberCellSize, rgba(team.primary, 0));
    // Subtracting the cell's left edge turns the sheet position into one within the cell: for i =
    // 3, 224 - 192 = 32.
    text.drawCentred(cell, number, cx - i * kNumberCellSize, cy, size, rgba(team.secondary), outline, 2.0f);
    // Rows are copied one at a time because a sheet row is 704 pixels wide and a cell row 64.
    // Copying instead of blending carries over the alpha and the colour of transparent pixels
    // unchanged.
    for (int y = 0; y < kNumberCellSize; ++y)
      std::copy_n(&cell.rgba[static_cast<std::size_t>(y) * kNumberCellSize * 4], kNumberCellSize * 4,
                  &image.rgba[(static_cast<std::size_t>(y) * image.width + i * kNumberCellSize) * 4]);
  }
  return image;
}

std::string largeLogoName(int index) { return numbered("TeamLogoLarge", index); }
std::string smallLogoName(int index) { return numbered("TeamLogoSmall", index); }
std::string namePictureName(int index) { return numbered("TeamName", index); }

void registerTeamImages(eng::Resources& resources) {
  // One font for every picture, loaded when the first one is made.
  auto font = std::make_shared<std::unique_ptr<TextRaster>>();
  auto text = [font]() -> const TextRaster& {
    // Copies of this lambda share the same outer pointer, so the first picture made loads the font
    // for the others, and the font lives as long as a factory holds it. Nothing locks here: the
    // factories must not run on several threads at once.
    if (!*font) *font = std::make_unique<TextRaster>();
    return **font;
  };
  for (int i = 0; i < kTeamCount; ++i) {
    resources.addFactory<PixelImage>(largeLogoName(i), [i, text] { return std::make_shared<PixelImage>(makeLargeLogo(i, text())); });
    resources.addFactory<PixelImage>(smallLogoName(i), [i, text] { return std::make_shared<PixelImage>(makeSmallLogo(i, text())); });
    resources.addFactory<PixelImage>(namePictureName(i), [i, text] { return std::make_shared<PixelImage>(makeNamePicture(i, text())); });
  }
}

}  // namespace content
