/*
 * Drives the small UI components directly on a headless screen and checks text sizing, pip rows,
 * picture scaling, off-screen hiding and logo lookup. The fixture tests create objects in the
 * harness's scene, fill in the component's public fields by hand, then either call the component
 * or step frames so that its own update does the work. The screen size is shared state that some
 * tests change; SetUp sets it to 800x480 and runs GlobalDefine::init() before each fixture test.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "game/ui/GUITextureScaler.h"
#include "game/ui/PropertyTextures.h"
#include "game/ui/TeamLogo.h"
#include "game/ui/UIHideSwitcher.h"
#include "tests/game/ui/UiFixture.h"

namespace ui_test {
namespace {

TEST(TextSize, TheFontFollowsTheScreenHeight) {
  struct Case {
    int height, index;
  };
  // The pairs 299/300, 399/400 and 1100/1101 pin both sides of a step: 300 and 400 already belong
  // to the larger font, while 1100 still belongs to the smaller one.
  for (const Case& c : {Case{240, 0}, Case{299, 0}, Case{300, 1}, Case{399, 1}, Case{400, 2}, Case{480, 2},
                        Case{500, 3}, Case{720, 3}, Case{1100, 3}, Case{1101, 4}, Case{1440, 4}})
    EXPECT_EQ(MyText::fontIndexForHeight(c.height), c.index) << c.height;
  const std::vector<int> heights{320, 640, 960};
  EXPECT_EQ(MyText::extendedFontIndex(heights, 300), 0);
  // A height equal to an entry counts as having reached it, so 640 gives 2, not 1. Past the last
  // entry the index equals the list's length, so three heights need four fonts.
  EXPECT_EQ(MyText::extendedFontIndex(heights, 640), 2);
  EXPECT_EQ(MyText::extendedFontIndex(heights, 2000), 3);
}

using WidgetsTest = UiTest;

TEST_F(WidgetsTest, ATextTakesTheFontOfItsScreenAndItsShadowFollows) {
  eng::Screen::setSize(1280, 720);
  eng::BuildScope scope(h.engine());
  eng::Object* o = h.scene().createObject("Score");
  auto* text = o->addComponent<eng::ScreenText>();
  text->anchor = eng::TextAnchor::MiddleRight;
  auto* shadow = h.scene().createObject("Shadow", o)->addComponent<eng::ScreenText>();
  auto* my = o->addComponent<MyText>();
  // One size per index 0 to 4. A height of 720 picks index 3, hence size 30 and the fourth shadow
  // colour below.
  for (int size : {10, 14, 20, 30, 48}) my->fonts.push_back({nullptr, size});
  my->shadowMats = {eng::Vec4(0.1f), eng::Vec4(0.2f), eng::Vec4(0.3f), eng::Vec4(0.4f), eng::Vec4(0.5f)};
  my->txtShadow = shadow;
  my->applyFont();
  eng::Screen::setSize(800, 480);
  EXPECT_EQ(my->textSize, MyText::FONT_LARGE);
  EXPECT_EQ(text->fontSize, 30);
  EXPECT_EQ(shadow->fontSize, 30);
  EXPECT_EQ(shadow->colour, eng::Vec4(0.4f));
  EXPECT_EQ(shadow->anchor, eng::TextAnchor::MiddleRight);
  my->setText("21");
  EXPECT_EQ(shadow->text, "21");

  // Colour only where the text asked for its own; an animation's colour shows every frame.
  my->setColor(1, 0, 0, 1);
  // isSetColor is still off here, so the red is not shown and the text stays white.
  EXPECT_EQ(text->colour, eng::Vec4(1.0f));
  my->isSetColor = true;
  my->setColor(1, 0, 0, 1);
  EXPECT_EQ(text->colour, eng::Vec4(1, 0, 0, 1));
  my->startAnimation();
  // Only the green channel is animated. Red and blue keep what setColor stored, so (1, 0, 0, 1)
  // becomes (1, 1, 0, 1) once onUpdate runs, called by hand because no frame is stepped here.
  my->setAnimatedValue(my->animatedPropertyId("fontColor.g"), 1.0f);
  my->onUpdate(0.0f);
  EXPECT_EQ(text->colour, eng::Vec4(1, 1, 0, 1));
  EXPECT_EQ(my->animatedPropertyId("colour"), -1);
}

TEST_F(WidgetsTest, ATextWithTooFewSizesUsesItsLargest) {
  eng::BuildScope scope(h.engine());
  eng::Object* o = h.scene().createObject("Label");
  auto* text = o->addComponent<eng::ScreenText>();
  auto* my = o->addComponent<MyText>();
  // Height 480 asks for index 2, but two fonts end at index 1, so the last one is used.
  my->fonts = {{nullptr, 12}, {nullptr, 18}};
  my->applyFont();
  EXPECT_EQ(my->textSize, 1);
  EXPECT_EQ(text->fontSize, 18);
  my->isExtend = true;
  // Three heights can ask for indices up to 3, which two fonts cannot serve, and that is reported
  // in the log. The expected text has to match the message letter for letter.
  my->heightList = {300, 400, 500};
  my->applyFont();
  EXPECT_TRUE(h.log().contains("fonts size can't mathc heightList"));
}

TEST_F(WidgetsTest, PipsShowACountInRangeAndIgnoreOthers) {
  auto* pips = h.scene().createObject("Pips")->addComponent<PropertyTextures>();
  pips->textureOn = eng::Texture::solid({1, 1, 1, 1}, "on");
  pips->textureOff = eng::Texture::solid({0, 0, 0, 1}, "off");
  // With an empty row even a count of 0 is refused.
  EXPECT_FALSE(pips->setProperty(0)) << "no pips";
  for (int i = 0; i < 5; ++i) pips->guiTextures.emplace_back(addPicture(h.scene(), "Pip" + std::to_string(i), {0, 0, 8, 8}));
  auto on = [&] {
    int n = 0;
    // Compares texture pointers. A new pip carries a texture of its own from addPicture, so it
    // does not count as on until setProperty gives it the shared one.
    for (const auto& p : pips->guiTextures) n += p->texture == pips->textureOn;
    return n;
  };
  EXPECT_TRUE(pips->setProperty(3));
  EXPECT_EQ(on(), 3);
  EXPECT_EQ(pips->guiTextures[2]->texture, pips->textureOn);
  EXPECT_EQ(pips->guiTextures[3]->texture, pips->textureOff);
  // Five pips accept 0 to 5. A refused count leaves the row as it was, so three are still on.
  EXPECT_FALSE(pips->setProperty(6));
  EXPECT_FALSE(pips->setProperty(-1));
  EXPECT_EQ(on(), 3);
  EXPECT_TRUE(pips->setProperty(0));
  EXPECT_EQ(on(), 0);
  EXPECT_TRUE(pips->setProperty(5));
  EXPECT_EQ(on(), 5);
}

TEST_F(WidgetsTest, TheScalerAdaptsToTheScreenAndKnowsThePicturesCentre) {
  eng::Screen::setSize(1200, 720);
  // The resize and init() come before the scaler is added, because the inset is checked right
  // after addComponent with no frame in between. 1200/800 and 720/480 are both 1.5, so -50 becomes
  // -75 and 100 becomes 150.
  GlobalDefine::init();
  eng::ScreenPicture* p = addPicture(h.scene(), "Card", {-50, -20, 100, 40});
  p->object().transform().setLocalPosition({0.25f, 0.5f, 0.0f});
  auto* scaler = p->object().addComponent<GUITextureScaler>();
  EXPECT_EQ(p->pixelInset, (eng::Rect{-75, -30, 150, 60}));
  // The inset runs from -75 to 75 and from -30 to 30, so the picture's centre falls exactly on the
  // object's position.
  const eng::Vec2 centre = scaler->getCenterPos();
  EXPECT_FLOAT_EQ(centre.x, 0.25f);
  EXPECT_FLOAT_EQ(centre.y, 0.5f);
  scaler->scaleImg(2.0f, 1.0f);
  EXPECT_EQ(p->pixelInset, (eng::Rect{-150, -30, 300, 60}));
  eng::Screen::setSize(800, 480);
  GlobalDefine::init();
}

TEST_F(WidgetsTest, ThePictureItselfIsSwitchedOffOutsideTheScreen) {
  eng::ScreenPicture* p = addPicture(h.scene(), "Row", {-40, -10, 80, 20});
  p->object().transform().setLocalPosition({0.5f, 0.5f, 0.0f});
  auto* switcher = p->object().addComponent<UIHideSwitcher>();
  h.step();
  EXPECT_TRUE(switcher->isTextureItSelf);
  // 80 pixels of an 800 pixel wide screen.
  EXPECT_FLOAT_EQ(switcher->relativeWidthHeight.x, 0.1f);
  EXPECT_TRUE(p->enabled());
  p->object().transform().setLocalPosition({0.5f, 1.01f, 0.0f});  // its lower edge still shows
  h.step();
  EXPECT_TRUE(p->enabled());
  // 1.05 * 480 = 504, and 10 pixels less is 494, past the top edge at 480. At 1.01 the lower edge
  // was at 474.8, still inside.
  p->object().transform().setLocalPosition({0.5f, 1.05f, 0.0f});
  h.step();
  EXPECT_FALSE(p->enabled());
  p->object().transform().setLocalPosition({0.5f, 0.5f, 0.0f});
  h.step();
  EXPECT_TRUE(p->enabled());
}

TEST_F(WidgetsTest, ARowsChildrenGoOffScreenAndOnlyThoseThatWereOnComeBack) {
  eng::Object* row = h.scene().createObject("Row");
  eng::ScreenPicture* back = addPicture(h.scene(), "Back", {-40, -10, 80, 20}, row);
  eng::Object* badge = h.scene().createObject("NewBadge", row);
  badge->setActive(false);
  auto* switcher = row->addComponent<UIHideSwitcher>();
  // With a child as the main picture the switcher turns the row's children off, not the row
  // itself. The row carries the switcher and must stay active to notice its own return.
  switcher->mainChildTexture = back;
  row->transform().setLocalPosition({0.5f, 0.5f, 0.0f});
  h.step();
  EXPECT_FALSE(switcher->isTextureItSelf);
  // -0.2 * 480 = -96, so even the upper edge, at -86, lies below the screen.
  row->transform().setLocalPosition({0.5f, -0.2f, 0.0f});
  h.step();
  EXPECT_FALSE(back->object().activeSelf());
  EXPECT_TRUE(row->activeSelf()) << "the row keeps testing";
  row->transform().setLocalPosition({0.5f, 0.5f, 0.0f});
  h.step();
  EXPECT_TRUE(back->object().activeSelf());
  EXPECT_FALSE(badge->activeSelf()) << "a child that was off stays off";
}

TEST_F(WidgetsTest, LogosLoadOnceFromTheirFolderAndMissingOnesAreNull) {
  int made = 0;
  h.engine().resources().addFactory<eng::Texture>("Logos/Small/Logo03", [&made] {
    ++made;
    return eng::Texture::solid({1, 0, 0, 1}, "Logo03");
  });
  // A resource of another type under a valid logo name, for the lookup of Team05 at index 4.
  h.engine().resources().add<int>("Logos/Small/Logo04", std::make_shared<int>(4));
  auto* logos = h.scene().createObject("TeamLogo")->addComponent<TeamLogo>();
  logos->smallLogoPath = "Logos/Small";
  for (int i = 0; i < TeamLogo::TEAM_COUNT; ++i) logos->smallLogoNameList[static_cast<std::size_t>(i)] = "Logo0" + std::to_string(i);
  auto first = logos->getSmallLogo(TeamName::Team04);  // the fourth team, index 3
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(logos->getSmallLogo(TeamName::Team04), first);
  // The second lookup returned the same texture without running the factory again.
  EXPECT_EQ(made, 1);
  EXPECT_EQ(logos->getSmallLogo(TeamName::Team05), nullptr) << "not a picture";
  EXPECT_EQ(logos->getSmallLogo(TeamName::Team06), nullptr) << "not among the resources";
  EXPECT_EQ(logos->getLogo(static_cast<TeamName>(16)), nullptr);
  EXPECT_TRUE(h.log().contains("no logo for team 16"));
}

}  // namespace
}  // namespace ui_test
