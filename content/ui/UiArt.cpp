/*
 * Draws the interface's pictures in code and returns them as textures. Each function forms a name
 * and passes it to the cache with a drawing function, which runs only when that name is new, so
 * whatever changes a picture must be part of its name. Shapes are distance functions, negative
 * inside and measured in image pixels, with y growing downwards. Layers are painted back to front,
 * usually outline, rim and body with growing insets. Most images are kDetail times their layout
 * size.
 */
#include "content/ui/UiArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "content/look/LookTools.h"
#include "content/teams/TextRaster.h"
#include "content/ui/ArtTools.h"
#include "content/ui/UiPalette.h"

namespace content::ui {

std::shared_ptr<eng::Texture> buttonTexture(ButtonStyle style, bool pressed, int width, int height) {
  // Style, state and size all go into the name. Style 0, unpressed, at 90 by 48 becomes
  // ui_button_0_up_90x48, and its image is 180 by 96 pixels.
  const std::string name = "ui_button_" + std::to_string(static_cast<int>(style)) + (pressed ? "_down_" : "_up_") +
                           std::to_string(width) + "x" + std::to_string(height);
  return cached(name, [=] {
    PixelImage image = blankImage(width * kDetail, height * kDetail);
    const float w = static_cast<float>(image.width), h = static_cast<float>(image.height);
    drawPlate(image, shadesOf(style), pressed, [=](float inset) { return roundedBox(w, h, inset, h * 0.32f); });
    return image;
  });
}

std::shared_ptr<eng::Texture> iconButtonTexture(Icon icon, bool pressed, int diameter) {
  const std::string name = "ui_icon_" + std::to_string(static_cast<int>(icon)) + (pressed ? "_down_" : "_up_") + std::to_string(diameter);
  return cached(name, [=] {
    PixelImage image = blankImage(diameter * kDetail, diameter * kDetail);
    const float s = static_cast<float>(image.width);
    // The half pixel keeps the circle's soft edge inside the image. A diameter of 56 gives a
    // 112-pixel image and an outer radius of 55.5.
    drawPlate(image, shadesOf(ButtonStyle::Secondary), pressed, [=](float inset) { return circle(s * 0.5f, s * 0.5f, s * 0.5f - 0.5f - inset); });
    drawIcon(image, icon, kWhite);
    return image;
  });
}

std::shared_ptr<eng::Texture> panelTexture(int width, int height) {
  return cached("ui_panel_" + std::to_string(width) + "x" + std::to_string(height), [=] {
    PixelImage image = blankImage(width * kDetail, height * kDetail);
    const float w = static_cast<float>(image.width), h = static_cast<float>(image.height);
    const float corner = 12.0f * kDetail;
    // Three nested boxes: ink to the edge, gold from 3 pixels in, and the body from 8 pixels in,
    // which leaves a gold band 5 image pixels wide.
    fillShape(image, withAlpha(kInk, 200), roundedBox(w, h, 0.0f, corner));
    fillShape(image, kGold, roundedBox(w, h, 1.5f * kDetail, corner));
    fillGradient(image, {28, 52, 88, 240}, {10, 20, 38, 240}, roundedBox(w, h, 4.0f * kDetail, corner));
    return image;
  });
}

std::shared_ptr<eng::Texture> stadiumBackdrop() {
  return cached("ui_stadium", [] {
    // Drawn at the plain layout size, not doubled, as each pixel is worked out separately.
    constexpr int W = 800, H = 480;
    PixelImage image = blankImage(W, H, {0, 0, 0, 255});
    // Rows above 172.8 are sky, those down to 288 are stands and the rest is field.
    const float horizon = H * 0.36f, standsBottom = H * 0.6f;
    const std::array<eng::Vec2, 4> lights{{{W * 0.12f, H * 0.12f}, {W * 0.38f, H * 0.08f}, {W * 0.62f, H * 0.08f}, {W * 0.88f, H * 0.12f}}};
    const std::array<Rgba, 6> shirts{{{200, 40, 40, 255}, {40, 90, 200, 255}, {240, 240, 240, 255}, {250, 200, 40, 255}, {40, 150, 70, 255}, {90, 90, 100, 255}}};
    for (int y = 0; y < H; ++y) {
      for (int x = 0; x < W; ++x) {
        const float fx = x + 0.5f, fy = y + 0.5f;
        Rgba c;
        if (fy < horizon) {
          c = lerp({6, 12, 30, 255}, {36, 66, 116, 255}, fy / horizon);
        } else if (fy < standsBottom) {
          // Rows of spectators: a seat grid with a shirt colour each, lit more towards the field.
          const float t = (fy - horizon) / (standsBottom - horizon);
          c = lerp({22, 26, 38, 255}, {44, 48, 62, 255}, t);
          // Seats are 6 pixels wide and 7 high, and odd rows are shifted by half a seat. The
          // centre below takes the shift back out: for the pixel centre (100.5, 182.5), row 1 and
          // seat 17 give the centre (102, 183.3), about 1.7 away and so within the spectator's
          // dot.
          const int row = static_cast<int>((fy - horizon) / 7.0f), seat = static_cast<int>(fx / 6.0f + (row % 2) * 0.5f);
          const float cx = (static_cast<float>(seat) + 0.5f - (row % 2) * 0.5f) * 6.0f;
          const float cy = horizon + (static_cast<float>(row) + 0.5f) * 7.0f;
          // A hash of the seat's place leaves some seats empty. It depends on nothing else, so a
          // seat gets the same answer for every pixel of its dot.
          if (std::hypot(fx - cx, fy - cy) < 2.3f && patternHash(static_cast<std::uint32_t>(row), static_cast<std::uint32_t>(seat)) < 0.8f) {
            // The swapped arguments and the extra 7 keep the shirt colour from following the test
            // for empty seats. For a hash between 0 and 1, the factor 5.99 keeps the index within
            // the six colours.
            const Rgba shirt = shirts[static_cast<std::size_t>(patternHash(static_cast<std::uint32_t>(seat), static_cast<std::uint32_t>(row), 7) * 5.99f)];
            c = lerp(c, shirt, 0.35f + 0.45f * t);
          }
        } else {
          // The field in perspective: mowing stripes that widen towards the viewer, yard lines
          // running to a point above the middle of the screen.
          const float depthT = (fy - standsBottom) / (H - standsBottom);
          // depthT runs from 0 at the stands to 1 at the bottom. The power below 1 packs the nine
          // stripes together far away: the first is about 5 pixels high, the last about 34.
          const float stripe = std::floor(std::pow(depthT, 0.6f) * 9.0f);
          c = static_cast<int>(stripe) % 2 ? Rgba{46, 128, 52, 255} : Rgba{56, 146, 60, 255};
          const float spread = (fx - W * 0.5f) / (0.25f + depthT * 1.2f);
          const float lane = spread / (W * 0.11f);
          // Scaled back to screen pixels, so that the line's thickness can be set directly: about
          // 0.8 pixels on each side far away and 3 near the viewer. The lane limit of 5.5 stops
          // after the fifth line either side of the middle.
          const float toLine = std::abs(lane - std::round(lane)) * W * 0.11f * (0.25f + depthT * 1.2f);
          if (toLine < 0.8f + depthT * 2.2f && std::abs(lane) < 5.5f) c = lerp(c, {236, 240, 236, 255}, 0.85f);
          // Darkens the far field by up to a quarter, fading to nothing at the bottom.
          c = lerp(c, {0, 0, 0, 255}, 0.25f * (1.0f - depthT));
        }
        // Floodlight glow and a vignette.
        float glow = 0.0f;
        // Each lamp adds 1 at its centre and about 0.37 at 70 pixels. Overlapping glows add up,
        // hence the cap of 0.9 below, which keeps some of the picture's own colour.
        for (const eng::Vec2& l : lights) glow += std::exp(-std::pow(std::hypot(fx - l.x, fy - l.y) / 70.0f, 2.0f));
        c = lerp(c, {255, 246, 214, 255}, std::min(0.9f, glow * 0.7f));
        const float vx = (fx / W - 0.5f) * 2.0f, vy = (fy / H - 0.5f) * 2.0f;
        // Both coordinates run from -1 to 1. The middle stays untouched, the middle of an edge
        // darkens by about 0.14 and a corner by about 0.49.
        c = lerp(c, {0, 0, 0, 255}, std::clamp((vx * vx + vy * vy - 0.6f) * 0.35f, 0.0f, 0.5f));
        blendPixel(image, x, y, c, 1.0f);
      }
    }
    // The floodlight panels on their masts.
    for (const eng::Vec2& l : lights) {
      // The mast runs from the lamp's centre down to the horizon: for a lamp at 57.6 the box is
      // centred on 115.2 with a half height of 57.6. The panel comes second and covers its top.
      fillShape(image, {30, 32, 40, 255}, [=](float x, float y) { return boxDistance(x, y, l.x, (l.y + horizon) * 0.5f, 2.0f, (horizon - l.y) * 0.5f); });
      fillShape(image, {255, 252, 236, 255}, [=](float x, float y) { return boxDistance(x, y, l.x, l.y, 18.0f, 7.0f, 2.0f); });
    }
    return image;
  });
}

std::shared_ptr<eng::Texture> halfBlack() {
  // One flat colour looks the same at any size, so 4 by 4 pixels are enough to stretch over a
  // screen.
  return cached("ui_half_black", [] { return blankImage(4, 4, {0, 0, 0, 128}); });
}

std::shared_ptr<eng::Texture> curtainTexture() {
  return cached("ui_curtain", [] { return blankImage(4, 4, kNavy); });
}

std::shared_ptr<eng::Texture> headerBarTexture() {
  return cached("ui_header_bar", [] {
    PixelImage image = blankImage(400, 56 * kDetail);
    const float w = static_cast<float>(image.width), h = static_cast<float>(image.height);
    // The half width is the full image width, which puts the left and right edges outside the
    // picture. The bar therefore has no soft ends when it is stretched across the screen.
    fillGradient(image, {8, 18, 34, 235}, {24, 46, 80, 235}, [=](float x, float y) { return boxDistance(x, y, w * 0.5f, h * 0.5f, w, h * 0.5f); });
    fillShape(image, kGold, [=](float x, float y) { return boxDistance(x, y, w * 0.5f, h - 2.0f * kDetail, w, 1.5f * kDetail); });
    return image;
  });
}

std::shared_ptr<eng::Texture> scoreBoardTexture() {
  return cached("ui_score_board", [] {
    PixelImage image = blankImage(440 * kDetail, 54 * kDetail);
    const float w = static_cast<float>(image.width), h = static_cast<float>(image.height);
    const float corner = 16.0f * kDetail;
    // Square along the screen's top edge, rounded below.
    auto plate = [=](float inset) {
      // Centre and half height are both moved by the corner size, so the lower edge stays at h -
      // inset while the upper one lies at inset - 2 * corner. With a corner of 32 pixels the upper
      // rounding falls entirely above the image.
      return [=](float x, float y) { return boxDistance(x, y, w * 0.5f, h * 0.5f - corner, w * 0.5f - inset, h * 0.5f + corner - inset, corner); };
    };
    fillShape(image, withAlpha(kInk, 220), plate(0.0f));
    fillShape(image, kGold, plate(1.5f * kDetail));
    fillGradient(image, {12, 24, 44, 245}, {30, 56, 96, 245}, plate(4.0f * kDetail));
    // The clock's window in the middle.
    fillShape(image, {4, 8, 16, 255}, [=](float x, float y) { return boxDistance(x, y, w * 0.5f, h * 0.42f, w * 0.13f, h * 0.3f, 6.0f * kDetail); });
    return image;
  });
}

const char* titleText(game::HeadTitleType title) {
  using T = game::HeadTitleType;
  // The words serve as more than the picture's text: titleTexture puts them in its cache name and
  // the coins header in its node names. Two titles with the same word would share one picture.
  switch (title) {
    case T::GAME_NAME: return "SIXMAN";
    case T::QUICK_FIRE: return "QUICK FIRE";
    case T::CHAMPIONSHIPS: return "CHAMPIONSHIP";
    case T::STORE: return "STORE";
    case T::ACHIEVEMENTS: return "ACHIEVEMENTS";
    case T::STATS: return "STATISTICS";
    case T::SETTING: return "SETTINGS";
  }
  return "";
}

std::shared_ptr<eng::Texture> titleTexture(game::HeadTitleType title) {
  return cached(std::string("ui_title_") + titleText(title), [=] {
    PixelImage image = blankImage(300 * kDetail, 44 * kDetail);
    drawWord(image, titleText(title), kGold, kInk, 0.62f, 2.5f * kDetail);
    return image;
  });
}

std::shared_ptr<eng::Texture> coinTexture() {
  return cached("ui_coin", [] {
    PixelImage image = blankImage(36 * kDetail, 36 * kDetail);
    const float s = static_cast<float>(image.width), c = s * 0.5f;
    fillShape(image, kGoldDark, circle(c, c, c - 0.5f));
    fillGradient(image, {255, 230, 120, 255}, {222, 160, 30, 255}, circle(c, c, c - 2.5f * kDetail));
    // The absolute distance to a circle, less 2 pixels, is negative only in a thin band around it,
    // which turns the disc into a ring 4 pixels wide.
    fillShape(image, withAlpha(kGoldDark, 200), [=](float x, float y) { return std::abs(circleDistance(x, y, c, c, c * 0.66f)) - 1.0f * kDetail; });
    letters().drawCentred(image, "C", c, c, s * 0.36f, kGoldDark, {0, 0, 0, 0}, 0.0f);
    return image;
  });
}

std::shared_ptr<eng::Texture> levelFrameTexture() {
  return cached("ui_level_frame", [] {
    PixelImage image = blankImage(121 * kDetail, 33 * kDetail);
    const float w = static_cast<float>(image.width), h = static_cast<float>(image.height);
    fillShape(image, {230, 236, 244, 255}, roundedBox(w, h, 0.0f, h * 0.3f));
    fillShape(image, {6, 10, 20, 255}, roundedBox(w, h, 2.0f * kDetail, h * 0.3f));
    return image;
  });
}

std::shared_ptr<eng::Texture> levelFillTexture() {
  return cached("ui_level_fill", [] {
    PixelImage image = blankImage(8, 25 * kDetail);
    // A constant negative distance counts as inside everywhere, so the gradient fills the image to
    // its edges and stays even when the bar is drawn at another width.
    fillGradient(image, {150, 236, 120, 255}, {36, 150, 58, 255}, [](float, float) { return -10.0f; });
    return image;
  });
}

std::shared_ptr<eng::Texture> movieTexture(bool ready) {
  return cached(ready ? "ui_movie_ready" : "ui_movie_wait", [=] {
    PixelImage image = blankImage(64 * kDetail, 48 * kDetail);
    const float w = static_cast<float>(image.width), h = static_cast<float>(image.height);
    const Shades shades = ready ? shadesOf(ButtonStyle::Go) : Shades{{140, 146, 156, 255}, {70, 74, 84, 255}, {40, 42, 48, 255}};
    drawPlate(image, shades, false, [=](float inset) { return roundedBox(w, h, inset, h * 0.3f); });
    // The icon is drawn on a square of its own so that it keeps its proportions, then centred on
    // the wider plate: (128 - 96) / 2 = 16 pixels from the left.
    PixelImage icon = blankImage(image.height, image.height);
    drawIcon(icon, Icon::Video, ready ? kWhite : Rgba{200, 204, 210, 255});
    const int dx = (image.width - icon.width) / 2;
    for (int y = 0; y < icon.height; ++y)
      for (int x = 0; x < icon.width; ++x) {
        const std::uint8_t* p = &icon.rgba[(static_cast<std::size_t>(y) * icon.width + x) * 4];
        // The icon's alpha is passed as the coverage and the colour as opaque; using the alpha in
        // both places would apply it twice. Empty icon pixels leave the plate as it is.
        blendPixel(image, x + dx, y, {p[0], p[1], p[2], 255}, p[3] / 255.0f);
      }
    return image;
  });
}

std::shared_ptr<eng::Texture> possessionBallTexture() {
  return cached("ui_possession_ball", [] {
    PixelImage image = blankImage(26 * kDetail, 16 * kDetail);
    const float w = static_cast<float>(image.width), h = static_cast<float>(image.height);
    auto ball = [=](float inset) {
      return [=](float x, float y) {
        // Scaling each axis by its half size turns the oval into a unit circle. Multiplying by the
        // half height brings the result back to pixels: exact straight up and down, too small
        // towards the tips. The inset must stay below 16, half the image height.
        const float nx = (x - w * 0.5f) / (w * 0.5f - inset), ny = (y - h * 0.5f) / (h * 0.5f - inset);
        return (std::sqrt(nx * nx + ny * ny) - 1.0f) * (h * 0.5f - inset);
      };
    };
    fillShape(image, kInk, ball(0.5f));
    fillGradient(image, {176, 96, 48, 255}, {110, 52, 22, 255}, ball(1.5f * kDetail));
    fillShape(image, kWhite, [=](float x, float y) { return boxDistance(x, y, w * 0.5f, h * 0.5f, w * 0.2f, 0.9f * kDetail); });
    // Five stitches 0.08 of the width apart reach 0.16 to each side and so stay within the seam,
    // which reaches 0.2.
    for (int k = -2; k <= 2; ++k)
      fillShape(image, kWhite, [=](float x, float y) { return boxDistance(x, y, w * 0.5f + k * w * 0.08f, h * 0.5f, 0.6f * kDetail, h * 0.16f); });
    return image;
  });
}

std::shared_ptr<eng::Texture> addScoreTexture(int index) {
  static constexpr std::array<const char*, 4> kText{"+1", "+2", "+3", "+6"};
  // An index out of range falls back to the nearest end, +1 or +6. Clamping comes before the name
  // is formed, so such calls share the cached picture.
  const int i = std::clamp(index, 0, 3);
  return cached(std::string("ui_add_score_") + kText[static_cast<std::size_t>(i)], [=] {
    PixelImage image = blankImage(96 * kDetail, 64 * kDetail);
    drawWord(image, kText[static_cast<std::size_t>(i)], kGold, kInk, 0.7f, 3.0f * kDetail);
    return image;
  });
}

std::shared_ptr<eng::Texture> pipTexture(bool on) {
  return cached(on ? "ui_pip_on" : "ui_pip_off", [=] {
    PixelImage image = blankImage(18 * kDetail, 18 * kDetail);
    const float s = static_cast<float>(image.width);
    // The outer box shows as a rim 3 pixels wide around the body painted over it, gold when on and
    // grey when off.
    fillShape(image, on ? kGoldDark : Rgba{150, 160, 176, 255}, roundedBox(s, s, 0.0f, s * 0.25f));
    if (on)
      fillGradient(image, {255, 232, 130, 255}, {226, 160, 26, 255}, roundedBox(s, s, 1.5f * kDetail, s * 0.25f));
    else
      fillShape(image, {18, 30, 52, 255}, roundedBox(s, s, 1.5f * kDetail, s * 0.25f));
    return image;
  });
}

std::shared_ptr<eng::Texture> nullLogoTexture() {
  return cached("ui_null_logo", [] {
    PixelImage image = blankImage(64 * kDetail, 64 * kDetail);
    const float s = static_cast<float>(image.width), c = s * 0.5f;
    fillShape(image, {60, 64, 72, 255}, [=](float x, float y) { return shieldDistance(x, y, c, c, s * 0.38f, s * 0.46f); });
    // Adding 5 pixels to the distance shrinks the shield evenly, leaving the darker one behind it
    // visible as a rim.
    fillShape(image, {120, 126, 138, 255}, [=](float x, float y) { return shieldDistance(x, y, c, c, s * 0.38f, s * 0.46f) + 2.5f * kDetail; });
    letters().drawCentred(image, "?", c, c * 0.95f, s * 0.36f, kWhite, kInk, 1.5f * kDetail);
    return image;
  });
}

std::shared_ptr<eng::Texture> scrollBarTexture() {
  return cached("ui_scroll_bar", [] {
    PixelImage image = blankImage(8 * kDetail, 64 * kDetail);
    const float w = static_cast<float>(image.width), h = static_cast<float>(image.height);
    // A corner of half the width makes both ends fully round.
    fillShape(image, {230, 236, 244, 190}, roundedBox(w, h, 0.0f, w * 0.5f));
    return image;
  });
}

}  // namespace content::ui
