/*
 * Follows text from bytes to pixels: UTF-8 decoding, placing glyph quads around an anchor, the
 * screen text component that keeps its layout between calls, and words rendered into a texture.
 * Screen y grows upwards here, so the top of a block is its yMax and a second line has smaller y
 * values. The layout tests share a fixture that loads the default font face and skips them when
 * there is none.
 */
#include <gtest/gtest.h>

#include "engine/backends/headless/Harness.h"
#include "engine/base/Screen.h"
#include "engine/render/Font.h"
#include "engine/render/ScreenText.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace {

TEST(Utf8, DecodesAndReplacesMalformedBytes) {
  // The two bytes carry 5 and 6 payload bits: 0x03 << 6 | 0x29 = 0xE9.
  EXPECT_EQ(eng::decodeUtf8("A\xc3\xa9"), (std::vector<unsigned>{'A', 0xE9}));
  EXPECT_EQ(eng::decodeUtf8("\xe2\x82\xac"), (std::vector<unsigned>{0x20AC}));
  EXPECT_EQ(eng::decodeUtf8("\xc3"), (std::vector<unsigned>{0xFFFD})) << "cut short";
  // The literal is split because "\xffa" would be read as one hex escape. The bad byte yields one
  // replacement character and decoding resumes at the next byte.
  EXPECT_EQ(eng::decodeUtf8("\xff" "a"), (std::vector<unsigned>{0xFFFD, 'a'}));
}

class TextLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    face = eng::FontFace::defaultFace();
    // A skip raised in SetUp also keeps the test body from running, so the bodies can use face
    // without a null check.
    if (!face) GTEST_SKIP() << "the DejaVu fonts (fonts-dejavu-core) are not installed";
  }
  // Keeps the face alive while a test holds references obtained from it, such as an atlas.
  std::shared_ptr<eng::FontFace> face;
};

TEST_F(TextLayoutTest, AnchorsPlaceTheBlockAndAlignmentPlacesTheLines) {
  const eng::FontAtlas& a = face->atlas(20);
  ASSERT_TRUE(a.texture());
  EXPECT_GT(a.lineHeight(), 20.0f * 0.9f);
  eng::TextStyle style;
  style.pixelSize = 20;
  const eng::Vec2 origin{400, 240};

  style.anchor = eng::TextAnchor::UpperLeft;
  eng::TextBlock ul = eng::layoutText("Kick", a, style, origin);
  EXPECT_FLOAT_EQ(ul.bounds.x, 400.0f);
  EXPECT_FLOAT_EQ(ul.bounds.yMax(), 240.0f);
  ASSERT_EQ(ul.quads.size(), 4u);
  // Half a pixel of slack is allowed above the block's top edge.
  for (const eng::GlyphQuad& q : ul.quads) EXPECT_LE(q.rect.yMax(), 240.5f);

  style.anchor = eng::TextAnchor::MiddleCenter;
  eng::TextBlock mc = eng::layoutText("Kick", a, style, origin);
  EXPECT_NEAR(mc.bounds.x + mc.bounds.width * 0.5f, 400.0f, 1e-3f);
  EXPECT_NEAR(mc.bounds.y + mc.bounds.height * 0.5f, 240.0f, 1e-3f);

  // The block now lies left of and above the origin, so its right and bottom edges are the ones
  // that meet it.
  style.anchor = eng::TextAnchor::LowerRight;
  eng::TextBlock lr = eng::layoutText("Kick", a, style, origin);
  EXPECT_NEAR(lr.bounds.xMax(), 400.0f, 1e-3f);
  EXPECT_NEAR(lr.bounds.y, 240.0f, 1e-3f);

  // Two lines, right-aligned: the short line ends where the long one does.
  style.anchor = eng::TextAnchor::UpperLeft;
  style.alignment = eng::TextAlignment::Right;
  style.lineSpacing = 1.5f;
  eng::TextBlock two = eng::layoutText("Touchdown\nGo", a, style, origin);
  // Nine letters plus two; the line break produces no quad.
  ASSERT_EQ(two.quads.size(), 11u);
  // Index 8 is the final "n" of the first line and the last quad is the "o" of the second. Glyph
  // shapes need not fill their advance, so the drawn edges are allowed to differ by up to one
  // advance.
  EXPECT_NEAR(two.quads[8].rect.xMax(), two.quads.back().rect.xMax(), a.glyph('n').advance);
  // Two lines span one line's ascent and descent plus a single step between baselines, and the
  // spacing factor scales that step.
  EXPECT_NEAR(two.bounds.height, a.ascent() + a.descent() + a.lineHeight() * 1.5f, 1e-3f);
  EXPECT_LT(two.quads.back().rect.y, two.quads.front().rect.y - a.lineHeight());
}

TEST_F(TextLayoutTest, ScreenTextLaysOutAtItsPositionAndOffset) {
  eng::Screen::setSize(800, 480);
  eng::Harness h;
  h.loadScene(0, [](eng::Scene&) {});
  eng::Object* o = h.scene().createObject("Score");
  o->transform().setPosition({0.5f, 1.0f, 0.0f});
  auto* t = o->addComponent<eng::ScreenText>();
  t->text = "21:14";
  t->fontSize = 24;
  t->anchor = eng::TextAnchor::UpperCenter;
  t->pixelOffset = {0, -10};
  const eng::TextBlock b = t->layout();
  EXPECT_EQ(b.quads.size(), 5u);
  // The anchor is x = 0.5 * 800 = 400 and y = 1.0 * 480 - 10 = 470, with the block centred below
  // it.
  EXPECT_NEAR(b.bounds.x + b.bounds.width * 0.5f, 400.0f, 1e-3f);
  EXPECT_NEAR(b.bounds.yMax(), 470.0f, 1e-3f);
}

TEST_F(TextLayoutTest, ScreenTextIsLaidOutAgainOnlyWhenWhatShapesItChanges) {
  eng::Screen::setSize(800, 480);
  eng::Harness h;
  h.loadScene(0, [](eng::Scene&) {});
  eng::Object* o = h.scene().createObject("Clock");
  o->transform().setPosition({0.25f, 0.5f, 0.0f});
  auto* t = o->addComponent<eng::ScreenText>();
  t->text = "12:00";
  t->fontSize = 20;
  const eng::TextBlock& first = t->anchoredLayout();
  // Copied by value because first refers to the component's own layout, which the later changes
  // replace.
  const eng::Rect firstBounds = first.bounds;
  ASSERT_EQ(first.quads.size(), 5u);

  // Moving the text moves its anchor point only; the glyphs around it stay as they were.
  o->transform().setPosition({0.75f, 0.5f, 0.0f});
  // Comparing addresses shows that the same stored block is returned. anchoredLayout() is relative
  // to the anchor point, while layout() adds the position: 0.75 * 800 = 600.
  EXPECT_EQ(&t->anchoredLayout(), &first);
  EXPECT_EQ(t->anchoredLayout().bounds, firstBounds);
  EXPECT_NEAR(t->layout().bounds.x, 600.0f, 1e-3f);

  // Each of these changes what the glyphs are or where they sit around the anchor.
  t->text = "12:00:5";
  EXPECT_EQ(t->anchoredLayout().quads.size(), 7u);
  t->fontSize = 40;
  EXPECT_GT(t->anchoredLayout().bounds.height, firstBounds.height * 1.5f);
  t->anchor = eng::TextAnchor::UpperRight;
  // In anchor-relative coordinates the anchor is at x = 0, so a right anchor puts the block's
  // right edge there.
  EXPECT_NEAR(t->anchoredLayout().bounds.xMax(), 0.0f, 1e-3f);
  t->text = "1\n2";
  t->lineSpacing = 2.0f;
  const float tall = t->anchoredLayout().bounds.height;
  t->lineSpacing = 1.0f;
  EXPECT_LT(t->anchoredLayout().bounds.height, tall);
  t->font = eng::FontFace::system("DejaVuSans");
  // The named font may be absent on the machine, so the atlas check is conditional. It asks for
  // size 40, the fontSize set above.
  if (t->font) {
    EXPECT_EQ(t->anchoredLayout().atlas, t->font->atlas(40).texture());
  }
}

TEST_F(TextLayoutTest, RenderedWordsHaveInkOnlyWhereTheLettersAre) {
  auto tex = face->renderText("50", 64, 2);
  ASSERT_GT(tex->width(), 40);
  ASSERT_GT(tex->height(), 40);
  // Counts pixels more than half opaque; each comparison adds 0 or 1.
  int ink = 0;
  for (int y = 0; y < tex->height(); ++y)
    for (int x = 0; x < tex->width(); ++x) ink += tex->pixel(x, y).w > 0.5f;
  const int area = tex->width() * tex->height();
  // The wide limits catch a blank image and a solid block without depending on exact glyph shapes.
  EXPECT_GT(ink, area / 8);
  EXPECT_LT(ink, area * 3 / 4);
  EXPECT_EQ(tex->pixel(0, 0).w, 0.0f) << "padding stays clear";
}

}  // namespace
