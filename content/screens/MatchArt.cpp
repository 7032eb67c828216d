/*
 * Draws the match screens' pictures in code: action buttons, icons, coin faces, ribbons, boxes and
 * the hint props. Shapes are distance functions, negative inside and positive outside, so taking
 * the minimum of two joins them and the maximum intersects them. Small helpers build such shapes
 * and paint symbols at a given centre and size. Each public function hands a key and a drawing
 * lambda to the texture cache, so whatever changes the picture must be part of the key. Within a
 * picture the order of fills matters, as later ones cover earlier ones.
 */
#include "content/screens/MatchArt.h"

#include <cmath>
#include <string>

#include "content/teams/Canvas.h"
#include "content/teams/TextRaster.h"
#include "content/ui/ArtTools.h"
#include "content/ui/UiPalette.h"

namespace content::ui {

namespace {

constexpr float kPi = 3.14159265f;

// An empty word is a signal as well as a fallback: actionButtonTexture then draws the symbol large
// and centred, with no caption.
const char* wordOf(MatchIcon icon) {
  switch (icon) {
    case MatchIcon::JukeLeft:
    case MatchIcon::JukeRight: return "JUKE";
    case MatchIcon::SpinLeft:
    case MatchIcon::SpinRight: return "SPIN";
    case MatchIcon::Sprint: return "SPRINT";
    case MatchIcon::Tackle: return "TACKLE";
    case MatchIcon::SlowMotion: return "SLOW";
    default: return "";
  }
}

// A filled arrow head pointing along (dx, dy) with its tip at (x, y).
DistanceFn arrowHead(float x, float y, float dx, float dy, float size) {
  // (nx, ny) is the direction turned a quarter turn, so (dx, dy) must have length 1 or the head
  // changes size. A tip at (10, 10) pointing along (1, 0) with size 10 has its base corners at (0,
  // 17) and (0, 3).
  const float nx = -dy, ny = dx;
  return polygon({{x, y}, {x - dx * size + nx * size * 0.7f, y - dy * size + ny * size * 0.7f},
                  {x - dx * size - nx * size * 0.7f, y - dy * size - ny * size * 0.7f}});
}

// A ring between two radii, only over the angles [from, to] (radians, y down).
DistanceFn arc(float cx, float cy, float radius, float width, float from, float to) {
  return [=](float x, float y) {
    const float ring = std::abs(circleDistance(x, y, cx, cy, radius)) - width * 0.5f;
    // atan2 gives angles between -pi and pi, so full turns are added below until the angle reaches
    // the start of the span. With a span from -0.2 pi to 1.2 pi, a direction of -0.9 pi becomes
    // 1.1 pi and counts as inside, while -0.5 pi becomes 1.5 pi and falls outside.
    float a = std::atan2(y - cy, x - cx);
    while (a < from) a += 2.0f * kPi;
    // Outside the span a huge distance keeps the pixel unfilled, which cuts the ends straight
    // along the radius.
    return a <= to ? ring : 1e6f;
  };
}

void drawHelmet(PixelImage& image, float cx, float cy, float s, Rgba colour, Rgba cut) {
  // Shell, ear hole and face mask of a helmet seen from the side, facing right.
  fillShape(image, colour, [=](float x, float y) { return std::max(circleDistance(x, y, cx - s * 0.05f, cy, s * 0.34f), y - (cy + s * 0.2f)); });
  // The shell above is a circle cut flat at cy + 0.2 s; this rounded bar is centred on that cut
  // and forms the helmet's lower edge.
  fillShape(image, colour, [=](float x, float y) { return boxDistance(x, y, cx - s * 0.08f, cy + s * 0.2f, s * 0.28f, s * 0.06f, s * 0.03f); });
  fillShape(image, cut, circle(cx - s * 0.04f, cy + s * 0.04f, s * 0.06f));
  for (float dy : {-0.02f, 0.12f})
    fillShape(image, colour, segment({cx + s * 0.22f, cy + s * dy}, {cx + s * 0.42f, cy + s * dy}, s * 0.035f));
  fillShape(image, colour, segment({cx + s * 0.42f, cy - s * 0.06f}, {cx + s * 0.42f, cy + s * 0.2f}, s * 0.035f));
}

void drawFootball(PixelImage& image, float cx, float cy, float s, Rgba colour, Rgba laces) {
  fillShape(image, colour, [=](float x, float y) {
    // Scales the ellipse to a unit circle, then turns the result back into pixels with the shorter
    // half axis. The outline is exact but distances off it are approximate: with s = 100, a point
    // 10 pixels beyond the long end measures about 6.2. That is enough for filling, not for an
    // even outline.
    const float nx = (x - cx) / (s * 0.42f), ny = (y - cy) / (s * 0.26f);
    return (std::sqrt(nx * nx + ny * ny) - 1.0f) * s * 0.26f;
  });
  fillShape(image, laces, [=](float x, float y) { return boxDistance(x, y, cx, cy, s * 0.18f, s * 0.025f); });
  // Five stitches at 0, 0.07 and 0.14 s either side of the centre, within the seam's half length
  // of 0.18 s.
  for (int k = -2; k <= 2; ++k)
    fillShape(image, laces, [=](float x, float y) { return boxDistance(x, y, cx + k * s * 0.07f, cy, s * 0.018f, s * 0.07f); });
}

// Offsets and stroke widths are fractions of s, so one drawing serves buttons, icons and the
// phone's small screen alike.
void drawSymbol(PixelImage& image, MatchIcon icon, float cx, float cy, float s, Rgba colour) {
  switch (icon) {
    case MatchIcon::JukeLeft:
    case MatchIcon::JukeRight: {
      // A zig-zag step to the side.
      const float d = icon == MatchIcon::JukeLeft ? -1.0f : 1.0f;
      // d multiplies just the x offsets, so one set of numbers draws both directions. For the left
      // juke with s = 100, the path starts 22 pixels right of the centre and the arrow's tip ends
      // 30 pixels left of it.
      fillShape(image, colour, segment({cx - d * s * 0.22f, cy + s * 0.2f}, {cx - d * s * 0.02f, cy}, s * 0.06f));
      fillShape(image, colour, segment({cx - d * s * 0.02f, cy}, {cx + d * s * 0.12f, cy + s * 0.08f}, s * 0.06f));
      // 0.7071 in both parts keeps the diagonal at length 1, as arrowHead needs.
      fillShape(image, colour, arrowHead(cx + d * s * 0.3f, cy - s * 0.12f, d * 0.7071f, -0.7071f, s * 0.2f));
      fillShape(image, colour, segment({cx + d * s * 0.12f, cy + s * 0.08f}, {cx + d * s * 0.22f, cy - s * 0.02f}, s * 0.06f));
      break;
    }
    case MatchIcon::SpinLeft:
    case MatchIcon::SpinRight: {
      // Most of a circle with an arrow head on its end.
      const bool left = icon == MatchIcon::SpinLeft;
      fillShape(image, colour, arc(cx, cy, s * 0.22f, s * 0.1f, left ? -kPi * 0.2f : -kPi * 1.2f, left ? kPi * 1.2f : kPi * 0.2f));
      const float a = left ? -kPi * 0.2f : kPi * 1.2f;
      const float tx = cx + std::cos(a) * s * 0.22f, ty = cy + std::sin(a) * s * 0.22f;
      fillShape(image, colour, arrowHead(tx + (left ? 0.0f : 0.0f), ty - s * 0.08f, 0.0f, -1.0f, s * 0.18f));
      break;
    }
    case MatchIcon::Sprint:
      for (float dy : {0.12f, -0.06f})
        fillShape(image, colour, [=](float x, float y) {
          const DistanceFn a = segment({cx - s * 0.22f, cy + s * (dy + 0.12f)}, {cx, cy + s * (dy - 0.08f)}, s * 0.06f);
          const DistanceFn b = segment({cx, cy + s * (dy - 0.08f)}, {cx + s * 0.22f, cy + s * (dy + 0.12f)}, s * 0.06f);
          // The minimum joins the two strokes into one chevron, filled in a single pass. Its
          // middle has the smaller y, which is higher up the image, so it points upwards.
          return std::min(a(x, y), b(x, y));
        });
      break;
    case MatchIcon::Tackle:
      // Two arms closing around a ball.
      fillShape(image, colour, arc(cx, cy, s * 0.27f, s * 0.08f, kPi * 0.15f, kPi * 0.85f));
      fillShape(image, colour, arc(cx, cy, s * 0.27f, s * 0.08f, -kPi * 0.85f, -kPi * 0.15f));
      // The arms leave a gap of 0.3 pi at each side. The ball's points reach 0.42 * 0.55, about
      // 0.231 s, which is level with the ring's inner radius of 0.23 s, so they sit in those gaps.
      drawFootball(image, cx, cy, s * 0.55f, colour, {0, 0, 0, 0});
      break;
    case MatchIcon::SlowMotion:
      // An hourglass.
      fillShape(image, colour, polygon({{cx - s * 0.2f, cy - s * 0.26f}, {cx + s * 0.2f, cy - s * 0.26f}, {cx, cy}}));
      fillShape(image, colour, polygon({{cx - s * 0.2f, cy + s * 0.26f}, {cx + s * 0.2f, cy + s * 0.26f}, {cx, cy}}));
      break;
    case MatchIcon::ArrowLeft:
      // The head's base is at cx + 0.04 s and the shaft starts at cx - 0.08 s, so the two overlap
      // and no seam shows between them.
      fillShape(image, colour, arrowHead(cx - s * 0.26f, cy, -1.0f, 0.0f, s * 0.3f));
      fillShape(image, colour, [=](float x, float y) { return boxDistance(x, y, cx + s * 0.08f, cy, s * 0.16f, s * 0.08f, s * 0.02f); });
      break;
    case MatchIcon::ArrowRight:
      fillShape(image, colour, arrowHead(cx + s * 0.26f, cy, 1.0f, 0.0f, s * 0.3f));
      fillShape(image, colour, [=](float x, float y) { return boxDistance(x, y, cx - s * 0.08f, cy, s * 0.16f, s * 0.08f, s * 0.02f); });
      break;
    case MatchIcon::Helmet: drawHelmet(image, cx, cy, s, colour, {0, 0, 0, 0}); break;
    case MatchIcon::Football: drawFootball(image, cx, cy, s, colour, kNavy); break;
  }
}

// The separators keep different arguments apart: 1 and 12 cannot read the same as 11 and 2. For
// example, key("icon", 3, 64) gives "match_icon_3_64_0". A new parameter that affects a drawing
// must go in here too, or two pictures would share one entry.
std::string key(const char* what, int a, int b = 0, int c = 0) {
  return std::string("match_") + what + "_" + std::to_string(a) + "_" + std::to_string(b) + "_" + std::to_string(c);
}

}  // namespace

std::shared_ptr<eng::Texture> actionButtonTexture(MatchIcon icon, ButtonStyle style, bool pressed, int diameter) {
  // Style and pressed state share one number: style 1 gives 2 when released and 3 when pressed, so
  // no two combinations collide.
  return cached(key("action", static_cast<int>(icon), static_cast<int>(style) * 2 + (pressed ? 1 : 0), diameter), [=] {
    PixelImage image = blankImage(diameter * kDetail, diameter * kDetail);
    const float s = static_cast<float>(image.width), c = s * 0.5f;
    // The plate asks for its outline at several insets, so it gets a function rather than one
    // shape; the half pixel keeps the edge inside the image.
    drawPlate(image, shadesOf(style), pressed, [=](float inset) { return circle(c, c, c - 0.5f - inset); });
    const std::string word = wordOf(icon);
    const Rgba ink = style == ButtonStyle::Primary ? kInk : kWhite;
    if (word.empty()) {
      drawSymbol(image, icon, c, c, s * 0.9f, ink);
    } else {
      // With a caption the symbol shrinks and moves up to make room. The word is centred 0.25 s
      // below the middle, where the disc is still about 0.87 s wide, so the 0.7 s limit keeps it
      // on the plate.
      drawSymbol(image, icon, c, c - s * 0.1f, s * 0.62f, ink);
      const float size = letters().fitSize(word, s * 0.15f, s * 0.7f);
      letters().drawCentred(image, word, c, c + s * 0.25f, size, ink, {0, 0, 0, 0}, 0.0f);
    }
    return image;
  });
}

std::shared_ptr<eng::Texture> matchIconTexture(MatchIcon icon, int size) {
  return cached(key("icon", static_cast<int>(icon), size), [=] {
    PixelImage image = blankImage(size * kDetail, size * kDetail);
    const float s = static_cast<float>(image.width);
    drawSymbol(image, icon, s * 0.5f, s * 0.5f, s, kWhite);
    return image;
  });
}

std::shared_ptr<eng::Texture> coinFaceTexture(bool helmet) {
  return cached(key("coin_face", helmet ? 1 : 0), [=] {
    PixelImage image = blankImage(256, 256);
    const float s = 256.0f, c = 128.0f;
    fillShape(image, kGoldDark, circle(c, c, c - 1.0f));
    // The gradient disc stops at radius 118 inside the dark one of 127, leaving a raised-looking
    // border 9 pixels wide.
    fillGradient(image, {255, 226, 110, 255}, {206, 146, 24, 255}, circle(c, c, c - 10.0f));
    fillShape(image, withAlpha(kGoldDark, 220), [=](float x, float y) { return std::abs(circleDistance(x, y, c, c, c * 0.8f)) - 2.5f; });
    const Rgba struck{150, 96, 10, 255};
    if (helmet)
      drawHelmet(image, c, c, s * 0.62f, struck, {230, 180, 60, 255});
    else
      drawFootball(image, c, c, s * 0.7f, struck, {240, 200, 90, 255});
    return image;
  });
}

std::shared_ptr<eng::Texture> coinRimTexture() {
  return cached("match_coin_rim", [] {
    PixelImage image = blankImage(16, 64);
    // A constant negative distance counts as inside everywhere, so the gradient covers the whole
    // image.
    fillGradient(image, {200, 140, 24, 255}, {120, 78, 8, 255}, [](float, float) { return -10.0f; });
    for (int y = 0; y < 64; y += 4)
      fillShape(image, {250, 214, 110, 255}, [=](float x, float py) { return boxDistance(x, py, 8.0f, y + 1.0f, 8.0f, 0.6f); });
    return image;
  });
}

std::shared_ptr<eng::Texture> tipRibbonTexture(TipMood mood) {
  return cached(key("ribbon", static_cast<int>(mood)), [=] {
    // Flat colours and straight edges: layout size is sharp enough, and a quarter of the work.
    PixelImage image = blankImage(460, 96);
    const float w = static_cast<float>(image.width), h = static_cast<float>(image.height);
    const Shades s = mood == TipMood::Good  ? shadesOf(ButtonStyle::Primary)
                     : mood == TipMood::Bad ? shadesOf(ButtonStyle::Danger)
                                            : shadesOf(ButtonStyle::Secondary);
    const float slant = h * 0.35f;
    // Gives the same slanted outline pulled in by inset, so the three fills below nest. They must
    // go from the outside in: insets of 0, 2 and 4.5 leave a 2 pixel dark edge and a 2.5 pixel rim
    // along the top and bottom.
    auto ribbon = [=](float inset) {
      return polygon({{slant + inset, inset}, {w - inset, inset}, {w - slant - inset, h - inset}, {inset, h - inset}});
    };
    fillShape(image, withAlpha(kInk, 230), ribbon(0.0f));
    fillShape(image, s.rim, ribbon(2.0f));
    fillGradient(image, s.top, s.bottom, ribbon(4.5f));
    return image;
  });
}

std::shared_ptr<eng::Texture> tipBoxTexture() {
  return cached("match_tip_box", [] {
    PixelImage image = blankImage(420 * kDetail, 64 * kDetail);
    const float w = static_cast<float>(image.width), h = static_cast<float>(image.height);
    fillShape(image, {4, 10, 22, 255}, roundedBox(w, h, 0.0f, h * 0.5f));
    // The absolute value keeps just a band around an outline set 2 layout pixels in; the band
    // reaches 1 pixel either way, so it lies between 1 and 3 pixels from the edge.
    fillShape(image, {60, 110, 170, 255}, [&](float x, float y) { return std::abs(roundedBox(w, h, 2.0f * kDetail, h * 0.5f)(x, y)) - 1.0f * kDetail; });
    return image;
  });
}

std::shared_ptr<eng::Texture> bannerTexture() {
  return cached("match_banner", [] {
    PixelImage image = blankImage(320 * kDetail, 44 * kDetail);
    const float w = static_cast<float>(image.width), h = static_cast<float>(image.height);
    fillGradient(image, {8, 18, 36, 230}, {24, 44, 78, 230}, roundedBox(w, h, 0.0f, h * 0.25f));
    for (float y : {2.0f * kDetail, h - 2.0f * kDetail})
      fillShape(image, kGold, [=](float x, float py) { return boxDistance(x, py, w * 0.5f, y, w * 0.42f, 1.0f * kDetail); });
    return image;
  });
}

std::shared_ptr<eng::Texture> fingerTexture() {
  return cached("match_finger", [] {
    PixelImage image = blankImage(72 * kDetail, 110 * kDetail);
    const float w = static_cast<float>(image.width), h = static_cast<float>(image.height);
    const Rgba skin{246, 206, 170, 255}, line{90, 56, 40, 255};
    // Finger and palm overlap between 0.52 h and 0.62 h and are joined before the inset fill, so
    // the dark line runs round the whole hand and not across the seam.
    auto hand = [=](float inset) {
      return [=](float x, float y) {
        const float finger = boxDistance(x, y, w * 0.42f, h * 0.32f, w * 0.11f - inset, h * 0.3f - inset, w * 0.1f);
        const float palm = boxDistance(x, y, w * 0.52f, h * 0.74f, w * 0.3f - inset, h * 0.22f - inset, w * 0.16f);
        return std::min(finger, palm);
      };
    };
    fillShape(image, line, hand(0.0f));
    fillShape(image, skin, hand(2.0f * kDetail));
    fillShape(image, {255, 240, 228, 255}, [=](float x, float y) { return boxDistance(x, y, w * 0.42f, h * 0.1f, w * 0.06f, h * 0.05f, w * 0.05f); });
    return image;
  });
}

std::shared_ptr<eng::Texture> phoneScreenTexture() {
  return cached("match_phone_screen", [] {
    PixelImage image = blankImage(160, 80, kGreenDark);
    const float w = static_cast<float>(image.width), h = static_cast<float>(image.height);
    // Mown stripes and two yard lines, so the screen reads as the field at a glance.
    for (int i = 0; i < 4; i += 2) {
      // Stripe i = 0 covers 0.125 to 0.375 of the width and i = 2 covers 0.625 to 0.875, which
      // puts the yard lines below at their middles. The box's half height is the full h, so its
      // ends fall outside the image.
      const float x = w * (0.125f + 0.25f * static_cast<float>(i));
      fillShape(image, kGreen, [=](float px, float py) { return boxDistance(px, py, x + w * 0.125f, h * 0.5f, w * 0.125f, h); });
    }
    for (const float x : {w * 0.25f, w * 0.75f})
      fillShape(image, {255, 255, 255, 200}, [=](float px, float py) { return boxDistance(px, py, x, h * 0.5f, 1.0f, h); });
    drawSymbol(image, MatchIcon::Helmet, w * 0.5f, h * 0.5f, h * 0.55f, Rgba{40, 100, 230, 255});
    drawSymbol(image, MatchIcon::ArrowLeft, w * 0.15f, h * 0.5f, h * 0.6f, kWhite);
    drawSymbol(image, MatchIcon::ArrowRight, w * 0.85f, h * 0.5f, h * 0.6f, kWhite);
    return image;
  });
}

std::shared_ptr<eng::Texture> badgeTexture() {
  return cached("match_badge", [] {
    PixelImage image = blankImage(32 * kDetail, 32 * kDetail);
    const float s = static_cast<float>(image.width), c = s * 0.5f;
    fillShape(image, kWhite, circle(c, c, c - 0.5f));
    fillShape(image, kRed, circle(c, c, c - 2.0f * kDetail));
    return image;
  });
}

std::shared_ptr<eng::Texture> ruleTexture() {
  return cached("match_rule", [] {
    PixelImage image = blankImage(64, 4);
    fillGradient(image, withAlpha(kGold, 0), withAlpha(kGold, 0), [](float, float) { return -10.0f; });
    for (int x = 0; x < 64; ++x) {
      // Fades the rule in over 16 columns at each end: column 0 gets 0, column 8 gets 0.5, and
      // columns 16 to 47 reach 1 or more and are clamped. Dividing by a float keeps the steps in
      // between.
      const float edge = std::min(x, 63 - x) / 16.0f;
      for (int y = 0; y < 4; ++y) blendPixel(image, x, y, kGold, std::min(1.0f, edge));
    }
    return image;
  });
}

}  // namespace content::ui
