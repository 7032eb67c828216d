/*
 * Paints the menu pictures in memory and hands them out as textures through `cached`, whose string
 * key decides which picture is reused. Each drawing function starts from a blank image, enlarged
 * by kDetail over the layout size, and lays shapes, icons and letters on it from back to front.
 * Shapes are distance functions, negative inside and positive outside, so taking the maximum with
 * a negated shape cuts a hole, and taking the absolute value turns an outline into a rim.
 */
#include "content/screens/MenuArt.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/teams/TextRaster.h"
#include "content/ui/ArtTools.h"
#include "content/ui/UiPalette.h"

namespace content::ui {

namespace {

std::string sizeName(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }

// Copies `icon` (a square picture) onto `image` centred at (cx, cy).
void stamp(PixelImage& image, const PixelImage& icon, int cx, int cy) {
  for (int y = 0; y < icon.height; ++y)
    for (int x = 0; x < icon.width; ++x) {
      // Pixels are stored row by row, four bytes each. The cast comes first so that the index is
      // computed in size_t rather than int.
      const std::uint8_t* p = &icon.rgba[(static_cast<std::size_t>(y) * icon.width + x) * 4];
      // The icon's alpha is passed as coverage beside an opaque colour, so its clear pixels leave
      // the image as it was. An icon 4 pixels wide centred at cx 10 covers columns 8 to 11.
      blendPixel(image, cx - icon.width / 2 + x, cy - icon.height / 2 + y, {p[0], p[1], p[2], 255}, p[3] / 255.0f);
    }
}

// Draws the icon on a clear square of its own, so callers can stamp it at any place and more than
// once.
PixelImage symbolImage(Icon icon, int pixels, Rgba colour) {
  PixelImage image = blankImage(pixels, pixels);
  drawIcon(image, icon, colour);
  return image;
}


}  // namespace

std::shared_ptr<eng::Texture> menuCardTexture(Icon icon, const std::string& label) {
  return cached("menu_card_" + label, [=] {
    PixelImage image = blankImage(kMenuCardWidth * kDetail, kMenuCardHeight * kDetail);
    const float w = static_cast<float>(image.width), h = static_cast<float>(image.height);
    const Shades navy{{44, 84, 140, 250}, {12, 26, 50, 250}, kGold};
    // The outline is a function of the inset, so the plate's nested layers can all follow the same
    // rounded shape.
    drawPlate(image, navy, false, [=](float inset) { return roundedBox(w, h, inset, 22.0f * kDetail); });
    // The icon on a gold disc in the upper part, the label on a band below.
    const float discY = h * 0.4f;
    // A dark disc set 3 layout pixels lower goes down first; the gold disc then covers all but a
    // sliver at the bottom, which reads as a shadow.
    fillShape(image, withAlpha(kInk, 160), circle(w * 0.5f, discY + 3.0f * kDetail, w * 0.3f));
    // The gradient runs from the top of the disc to its bottom, not over the whole card, so the
    // disc shows its full range.
    fillGradient(image, {255, 226, 120, 255}, {214, 146, 18, 255}, circle(w * 0.5f, discY, w * 0.3f), discY - w * 0.3f, discY + w * 0.3f);
    // The ball keeps its leather colour; other icons are dark on the gold.
    const Rgba ink = icon == Icon::Ball ? Rgba{150, 78, 36, 255} : kNavy;
    // The icon's square is 0.6 of the card's width, equal to the diameter of the disc, whose
    // radius is 0.3.
    stamp(image, symbolImage(icon, static_cast<int>(w * 0.6f), ink), static_cast<int>(w * 0.5f), static_cast<int>(discY));
    const float bandY = h * 0.82f;
    // The band is 0.84 of the card's width, twice the half-width 0.42; the label is fitted to 0.8,
    // which keeps it within the band.
    fillShape(image, withAlpha(kInk, 140), [=](float x, float y) { return boxDistance(x, y, w * 0.5f, bandY, w * 0.42f, h * 0.09f, h * 0.04f); });
    const float size = letters().fitSize(label, h * 0.085f, w * 0.8f);
    letters().drawCentred(image, label, w * 0.5f, bandY, size, kWhite, kInk, 1.5f * kDetail);
    return image;
  });
}

std::shared_ptr<eng::Texture> symbolTexture(Icon icon, int size, Rgba colour) {
  const std::string name = "menu_symbol_" + std::to_string(static_cast<int>(icon)) + "_" + std::to_string(size) + "_" +
                           std::to_string(colour.r) + "_" + std::to_string(colour.g) + "_" + std::to_string(colour.b);
  return cached(name, [=] {
    PixelImage image = symbolImage(icon, size * kDetail, kInk);
    // A dark edge under the symbol keeps it readable on the stadium picture.
    PixelImage out = blankImage(image.width, image.height);
    // Offsets of -2, 0 and 2 in both directions give nine dark copies, which together spread the
    // symbol by 2 image pixels on every side.
    for (int dy = -2; dy <= 2; dy += 2)
      for (int dx = -2; dx <= 2; dx += 2) stamp(out, image, out.width / 2 + dx, out.height / 2 + dy);
    // The coloured copy must come last, or the dark ones would cover it.
    stamp(out, symbolImage(icon, size * kDetail, colour), out.width / 2, out.height / 2);
    return out;
  });
}

std::shared_ptr<eng::Texture> pageDotTexture() {
  return cached("menu_page_dot", [] {
    PixelImage image = blankImage(14 * kDetail, 14 * kDetail);
    const float s = static_cast<float>(image.width);
    // The half pixel taken off the radius keeps the edge of the disc just inside the image.
    fillShape(image, withAlpha(kInk, 200), circle(s * 0.5f, s * 0.5f, s * 0.5f - 0.5f));
    fillShape(image, kWhite, circle(s * 0.5f, s * 0.5f, s * 0.5f - 2.0f * kDetail));
    return image;
  });
}

std::shared_ptr<eng::Texture> offSlashTexture() {
  return cached("menu_off_slash", [] {
    PixelImage image = blankImage(64 * kDetail, 64 * kDetail);
    const float s = static_cast<float>(image.width);
    // The same diagonal is drawn twice, first dark and wide, then red and narrower, which leaves a
    // dark border around the bar.
    fillShape(image, kInk, segment({s * 0.2f, s * 0.2f}, {s * 0.8f, s * 0.8f}, 5.5f * kDetail));
    fillShape(image, kRed, segment({s * 0.2f, s * 0.2f}, {s * 0.8f, s * 0.8f}, 3.5f * kDetail));
    return image;
  });
}

std::shared_ptr<eng::Texture> wordTexture(const std::string& word, int width, int height) {
  return cached("menu_word_" + word + "_" + sizeName(width, height), [=] {
    PixelImage image = blankImage(width * kDetail, height * kDetail);
    drawWord(image, word, kGold, kInk, 0.62f, 2.5f * kDetail);
    return image;
  });
}

std::shared_ptr<eng::Texture> gaugeTexture() {
  return cached("menu_gauge", [] {
    PixelImage image = blankImage(22 * kDetail, 160 * kDetail);
    const float w = static_cast<float>(image.width), h = static_cast<float>(image.height);
    fillShape(image, withAlpha(kInk, 220), roundedBox(w, h, 0.0f, w * 0.5f));
    for (int y = 0; y < image.height; ++y) {
      // Sampled at the middle of each row, from 0 at the top to 1 at the bottom. The two blends
      // meet in gold at 0.5: 0.25 is halfway from red to gold, 0.75 halfway from gold to green.
      const float t = (static_cast<float>(y) + 0.5f) / h;
      const Rgba c = t < 0.5f ? lerp(kRed, kGold, t * 2.0f) : lerp(kGold, kGreen, (t - 0.5f) * 2.0f);
      // Coverage falls from 1 at half a pixel inside the outline to 0 at half a pixel outside,
      // which smooths the edge. The inset of 3 leaves the dark shape visible as a border.
      for (int x = 0; x < image.width; ++x)
        blendPixel(image, x, y, c, std::clamp(0.5f - roundedBox(w, h, 3.0f * kDetail, w * 0.5f)(x + 0.5f, y + 0.5f), 0.0f, 1.0f));
    }
    return image;
  });
}

std::shared_ptr<eng::Texture> placeBackTexture(int width, int height) {
  return cached("menu_place_back_" + sizeName(width, height), [=] {
    PixelImage image = blankImage(width * kDetail, height * kDetail);
    const float w = static_cast<float>(image.width), h = static_cast<float>(image.height);
    fillShape(image, withAlpha(kInk, 210), roundedBox(w, h, 0.0f, h * 0.25f));
    // Inset by 1.5 layout pixels, so the dark shape beneath remains as a thin edge.
    fillGradient(image, {40, 72, 118, 235}, {16, 32, 58, 235}, roundedBox(w, h, 1.5f * kDetail, h * 0.25f));
    return image;
  });
}

std::shared_ptr<eng::Texture> placeFlagTexture(bool user) {
  return cached(user ? "menu_flag_user" : "menu_flag_opponent", [=] {
    PixelImage image = blankImage(64 * kDetail, 32 * kDetail);
    const float w = static_cast<float>(image.width), h = static_cast<float>(image.height);
    // One colour serves both the rim and the glow. The rim reaches 1.6 layout pixels to either
    // side of an outline inset by 2, so it stays inside the image.
    const Rgba c = user ? kGold : kRed;
    // A rim with a soft glow inside, the middle left clear for the place it marks.
    fillShape(image, c, [=](float x, float y) { return std::abs(roundedBox(w, h, 2.0f * kDetail, h * 0.25f)(x, y)) - 1.6f * kDetail; });
    // The outer box minus the inner one leaves a ring. A point at -2 from the outer and 2 from the
    // inner gives max(-2, -2) = -2 and is painted; one at -8 and -4 gives max(-8, 4) = 4 and stays
    // clear.
    fillShape(image, withAlpha(c, 70), [=](float x, float y) { return std::max(roundedBox(w, h, 3.0f * kDetail, h * 0.25f)(x, y), -roundedBox(w, h, 7.0f * kDetail, h * 0.2f)(x, y)); });
    return image;
  });
}

std::shared_ptr<eng::Texture> resultTexture(int index) {
  static constexpr std::array<const char*, 4> kLetters{"", "W", "L", "D"};
  // Clamped before the key is made, so -1 shares the picture of 0 and 7 that of 3, and both tables
  // below are indexed within their four entries.
  const int i = std::clamp(index, 0, 3);
  return cached("menu_result_" + std::to_string(i), [=] {
    PixelImage image = blankImage(18 * kDetail, 18 * kDetail);
    const float s = static_cast<float>(image.width);
    // In the same order as kLetters; change the two together.
    const std::array<Rgba, 4> fills{{{70, 78, 92, 255}, kGreen, kRed, kGold}};
    fillShape(image, kInk, circle(s * 0.5f, s * 0.5f, s * 0.5f - 0.5f));
    fillShape(image, fills[static_cast<std::size_t>(i)], circle(s * 0.5f, s * 0.5f, s * 0.5f - 1.5f * kDetail));
    // Index 0 has no letter and stays a plain grey disc.
    if (i > 0) letters().drawCentred(image, kLetters[static_cast<std::size_t>(i)], s * 0.5f, s * 0.5f, s * 0.5f, kWhite, kInk, 1.0f * kDetail);
    return image;
  });
}

std::shared_ptr<eng::Texture> historyRowTexture(bool seasonHeader, int width, int height) {
  return cached(std::string(seasonHeader ? "menu_row_season_" : "menu_row_match_") + sizeName(width, height), [=] {
    PixelImage image = blankImage(width * kDetail, height * kDetail);
    const float w = static_cast<float>(image.width), h = static_cast<float>(image.height);
    if (seasonHeader) {
      fillGradient(image, {255, 222, 104, 255}, {214, 146, 18, 255}, roundedBox(w, h, 0.0f, h * 0.3f));
    } else {
      // Only match rows get this dark base, seen as a thin edge round the inset gradient; the
      // season header is one gold shape.
      fillShape(image, withAlpha(kInk, 200), roundedBox(w, h, 0.0f, h * 0.3f));
      fillGradient(image, {46, 80, 128, 240}, {20, 38, 68, 240}, roundedBox(w, h, 1.5f * kDetail, h * 0.3f));
    }
    return image;
  });
}

std::shared_ptr<eng::Texture> counterRowTexture(int width, int height, bool even) {
  return cached(std::string("menu_counter_row_") + (even ? "even_" : "odd_") + sizeName(width, height), [=] {
    PixelImage image = blankImage(width * kDetail, height * kDetail);
    const float w = static_cast<float>(image.width), h = static_cast<float>(image.height);
    fillShape(image, even ? Rgba{40, 70, 112, 220} : Rgba{26, 48, 80, 220}, roundedBox(w, h, 0.0f, h * 0.25f));
    return image;
  });
}

// The window is part of the key because frames of equal size can have different openings. Its y
// counts from the bottom and is turned over for the image: in a panel 300 high, a window at y 20
// with height 240 starts 300 - 260 = 40 pixels from the top.
std::shared_ptr<eng::Texture> listFrameTexture(int width, int height, eng::Rect window) {
  const std::string name = "menu_list_frame_" + sizeName(width, height) + "_" + std::to_string(static_cast<int>(window.x)) + "_" +
                           std::to_string(static_cast<int>(window.y)) + "_" + sizeName(static_cast<int>(window.width), static_cast<int>(window.height));
  return cached(name, [=] {
    PixelImage image = blankImage(width * kDetail, height * kDetail);
    const float w = static_cast<float>(image.width), h = static_cast<float>(image.height);
    const float corner = 12.0f * kDetail;
    // The window in image rows, which run from the top.
    const float wx = window.x * kDetail, wy = h - (window.y + window.height) * kDetail;
    const float ww = window.width * kDetail, wh = window.height * kDetail;
    // Negative inside the window. The rim drawn last covers distances from -1.5 to 0 layout
    // pixels, so it lies just within the window's edge.
    const DistanceFn hole = [=](float x, float y) { return boxDistance(x, y, wx + ww * 0.5f, wy + wh * 0.5f, ww * 0.5f, wh * 0.5f, 4.0f * kDetail); };
    // Cuts the window out of a shape. The returned function holds copies of `shape` and `hole`,
    // since the parameter is gone once this call returns.
    auto outside = [&](const DistanceFn& shape) { return [=](float x, float y) { return std::max(shape(x, y), -hole(x, y)); }; };
    fillShape(image, withAlpha(kInk, 220), outside(roundedBox(w, h, 0.0f, corner)));
    // Insets of 0, 1.5 and 4 stack three layers, leaving a dark edge 1.5 wide and a gold border
    // 2.5 wide around the blue panel.
    fillShape(image, kGold, outside(roundedBox(w, h, 1.5f * kDetail, corner)));
    fillGradient(image, {28, 52, 88, 255}, {10, 20, 38, 255}, outside(roundedBox(w, h, 4.0f * kDetail, corner)));
    // A thin rim round the window.
    fillShape(image, withAlpha(kGold, 170), [=](float x, float y) { return std::abs(hole(x, y) + 0.75f * kDetail) - 0.75f * kDetail; });
    return image;
  });
}

std::shared_ptr<eng::Texture> listWindowTexture(int width, int height) {
  return cached("menu_list_window_" + sizeName(width, height), [=] {
    // A plain fill, kept apart from the frame so that rows can be drawn over this picture and
    // under the panel.
    PixelImage image = blankImage(width * kDetail, height * kDetail, {6, 12, 24, 235});
    return image;
  });
}

std::shared_ptr<eng::Texture> obtainedTexture() {
  return cached("menu_obtained", [] {
    PixelImage image = blankImage(40 * kDetail, 40 * kDetail);
    const float s = static_cast<float>(image.width);
    fillShape(image, kInk, circle(s * 0.5f, s * 0.5f, s * 0.5f - 0.5f));
    fillGradient(image, {110, 220, 130, 255}, {24, 120, 52, 255}, circle(s * 0.5f, s * 0.5f, s * 0.5f - 2.0f * kDetail));
    // The check mark is drawn as large as the whole image, so stamping it at the centre lines it
    // up with the disc.
    stamp(image, symbolImage(Icon::Check, image.width, kWhite), image.width / 2, image.height / 2);
    return image;
  });
}

std::shared_ptr<eng::Texture> equipTexture(bool equipped) {
  return cached(equipped ? "menu_equip_on" : "menu_equip_off", [=] {
    PixelImage image = blankImage(120 * kDetail, 48 * kDetail);
    const float w = static_cast<float>(image.width), h = static_cast<float>(image.height);
    const Shades shades = equipped ? shadesOf(ButtonStyle::Go) : Shades{{120, 128, 140, 255}, {60, 64, 74, 255}, {180, 186, 196, 255}};
    drawPlate(image, shades, false, [=](float inset) { return roundedBox(w, h, inset, h * 0.5f); });
    const char* word = equipped ? "EQUIPPED" : "EQUIP";
    // Both words have the same limits but are fitted separately, so the longer one may come out
    // smaller.
    const float size = letters().fitSize(word, h * 0.34f, w * 0.78f);
    letters().drawCentred(image, word, w * 0.5f, h * 0.5f, size, kWhite, kInk, 1.5f * kDetail);
    return image;
  });
}

std::shared_ptr<eng::Texture> itemBadgeTexture(const std::string& word) {
  return cached("menu_item_badge_" + word, [=] {
    PixelImage image = blankImage(72 * kDetail, 72 * kDetail);
    const float s = static_cast<float>(image.width);
    fillShape(image, kInk, circle(s * 0.5f, s * 0.5f, s * 0.5f - 0.5f));
    fillGradient(image, {255, 226, 120, 255}, {214, 146, 18, 255}, circle(s * 0.5f, s * 0.5f, s * 0.5f - 2.5f * kDetail));
    const float size = letters().fitSize(word, s * 0.34f, s * 0.7f);
    // A clear outline colour with zero width leaves the dark letters bare on the gold.
    letters().drawCentred(image, word, s * 0.5f, s * 0.5f, size, kNavy, {0, 0, 0, 0}, 0.0f);
    return image;
  });
}

std::shared_ptr<eng::Texture> plinthTexture() {
  return cached("menu_plinth", [] {
    PixelImage image = blankImage(240 * kDetail, 60 * kDetail);
    const float w = static_cast<float>(image.width), h = static_cast<float>(image.height);
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x) {
        // Scaled so that each axis runs from -1 to 1; a distance of 1 is then the ellipse that
        // just touches the picture's sides.
        const float nx = (x + 0.5f - w * 0.5f) / (w * 0.5f), ny = (y + 0.5f - h * 0.5f) / (h * 0.5f);
        const float d = std::sqrt(nx * nx + ny * ny);
        // Strongest at the centre with 0.55, about 0.41 at half the distance, and 0 at the rim, so
        // the light ends without a visible edge.
        if (d < 1.0f) blendPixel(image, x, y, {255, 236, 170, 255}, 0.55f * (1.0f - d * d));
      }
    return image;
  });
}

}  // namespace content::ui
