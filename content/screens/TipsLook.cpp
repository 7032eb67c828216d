// The tips over the match: a ribbon with a word for each picture tip, the count-down, the
// banner under the match header and the box of the operation tips.
#include <array>
#include <string>

#include "content/screens/MatchScreenParts.h"
#include "content/screens/MatchScreens.h"
#include "content/ui/UiPalette.h"
#include "engine/animation/Animation.h"
#include "engine/render/ScreenPicture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/tutorial/ToolTips.h"
#include "game/ui/MyText.h"
#include "game/ui/UIAlphaGroup.h"

namespace content::ui {

namespace {

// The three places keep the boxes apart. On a 480 pixel high layout the ribbon spans about 259 to
// 355, the banner 362 to 406 and the operation box 141 to 205, so the banner has only some 7
// pixels to spare above the ribbon.
constexpr eng::Vec2 kPictureAt{0.5f, 0.64f};
constexpr eng::Vec2 kBannerAt{0.5f, 0.8f};
constexpr eng::Vec2 kBoxAt{0.5f, 0.36f};
constexpr float kPictureLength = 1.8f;
constexpr float kQuickLength = 1.0f;
constexpr float kBannerLength = 2.6f;
constexpr float kCountDownStep = 1.0f;

// The type picks the slot in ToolTips and whether a quick clip is added, the word is both the text
// and part of the object's name, and the mood decides ribbon, ink and shadow.
struct PictureTip {
  game::TipType type;
  const char* word;
  TipMood mood;
};

// Every picture tip but the count-down, which is made of its own steps.
constexpr std::array<PictureTip, game::IMG_TIP_COUNT - 1> kPictures = std::to_array<PictureTip>({
    {game::TipType::IMG_RECEIVE_THE_KICK, "RECEIVE THE KICK!", TipMood::Neutral},
    {game::TipType::IMG_TOUCH_DOWN, "TOUCHDOWN!", TipMood::Good},
    {game::TipType::IMG_PERFECT_JUKE, "PERFECT JUKE!", TipMood::Good},
    {game::TipType::IMG_PERFECT_SPIN, "PERFECT SPIN!", TipMood::Good},
    {game::TipType::IMG_PERFECT_TACKLE, "PERFECT TACKLE!", TipMood::Good},
    {game::TipType::IMG_PERFECT_PASS, "PERFECT PASS!", TipMood::Good},
    {game::TipType::IMG_GREAT_PASS, "GREAT PASS!", TipMood::Good},
    {game::TipType::IMG_MISS, "MISSED!", TipMood::Bad},
    {game::TipType::IMG_GOOD_KICK, "GOOD KICK!", TipMood::Good},
    {game::TipType::IMG_FAILED_KICK, "NO GOOD!", TipMood::Bad},
    {game::TipType::IMG_TURNOVER, "TURNOVER!", TipMood::Bad},
    {game::TipType::IMG_ITS_GOOD, "IT'S GOOD!", TipMood::Good},
    {game::TipType::IMG_INTERCEPTION, "INTERCEPTION!", TipMood::Neutral},
});

// Builds one tip as a ribbon with its word, under a single alpha group so that both share one
// alpha, and returns the animation that plays it.
eng::Animation* buildPictureTip(eng::Object& root, const PictureTip& tip) {
  eng::Object* o = addNode(root, std::string("Tip") + tip.word, kPictureAt, 0.0f);
  addPicture(*o, "Ribbon", tipRibbonTexture(tip.mood), {0.0f, 0.0f}, {-230, -48, 460, 96}, 0.0f);
  // Good tips get dark ink without a shadow; neutral and bad ones get white ink with a shadow.
  const eng::Vec4 ink = tip.mood == TipMood::Good ? eng::Vec4{0.06f, 0.07f, 0.1f, 1.0f} : eng::Vec4{1.0f, 1.0f, 1.0f, 1.0f};
  TextLook look;
  look.size = 40;
  look.colour = ink;
  look.shadow = tip.mood != TipMood::Good;
  addText(*o, "Word", tip.word, {0.0f, 0.0f}, 1.0f, look);
  o->addComponent<game::UIAlphaGroup>();
  auto* animation = o->addComponent<eng::Animation>();
  animation->addClip(fadeInOutClip(game::ToolTips::IMG_CLIP, "", kPictureLength, game::ToolTips::IMG_FADE_TIME, kPictureAt, 0.0f, 0.03f));
  // Only these two tips carry the second clip, 1.0 second instead of 1.8. The quick clip's name
  // finds nothing on the other tips.
  if (tip.type == game::TipType::IMG_PERFECT_JUKE || tip.type == game::TipType::IMG_PERFECT_SPIN)
    animation->addClip(fadeInOutClip(game::ToolTips::IMG_QUICK_CLIP, "", kQuickLength, game::ToolTips::IMG_FADE_TIME, kPictureAt, 0.0f, 0.03f));
  return animation;
}

// "3", "2", "1", "GO!", a second each: the count-down the opening kick-off of a
// championship match waits for.
eng::Animation* buildCountDown(eng::Object& root) {
  eng::Object* o = addNode(root, "TipCountDown", kPictureAt, 0.0f);
  static constexpr const char* kSteps[4] = {"3", "2", "1", "GO!"};
  // One clip of 4 seconds drives all four steps. It bears the same name as the picture tips' main
  // clip, so the count-down is started just like them.
  auto clip = std::make_shared<eng::AnimationClip>(game::ToolTips::IMG_CLIP, 4.0f * kCountDownStep);
  for (int i = 0; i < 4; ++i) {
    const std::string name = std::string("Step") + std::to_string(i);
    // Each step lies 0.1 further forward than the one before, so a later word is never behind an
    // earlier one.
    eng::Object* step = addNode(*o, name, {0.0f, 0.0f}, static_cast<float>(i) * 0.1f);
    TextLook look;
    look.size = i == 3 ? 72 : 96;
    look.colour = {1.0f, 0.86f, 0.35f, 1.0f};
    addText(*step, "Word", kSteps[i], {0.0f, 0.0f}, 0.0f, look);
    // All steps start invisible; otherwise the four words would stand on top of each other until
    // the clip runs.
    step->addComponent<game::UIAlphaGroup>()->setAlpha(0.0f);
    // The track finds its target by the child's name, so the object and the track must use the
    // same string.
    eng::PropertyTrack& alpha = clip->property(name, game::UIAlphaGroup::ALPHA);
    alpha.curve.interpolation = eng::Interpolation::Linear;
    const float t0 = static_cast<float>(i) * kCountDownStep;
    // Step 1, for example, is dark until 1.0, full from 1.12 to 1.85 and gone at 2.0, just when
    // step 2 begins to rise, so two words are never seen at once. The key at time 0 holds later
    // steps dark; for step 0 it falls together with the next key, with the same value.
    alpha.curve.add(0.0f, 0.0f).add(t0, 0.0f).add(t0 + 0.12f, 1.0f).add(t0 + kCountDownStep - 0.15f, 1.0f).add(t0 + kCountDownStep, 0.0f);
  }
  auto* animation = o->addComponent<eng::Animation>();
  animation->addClip(clip);
  return animation;
}

}  // namespace

// Builds the whole set under one root at popup depth and wires each part into the ToolTips
// component.
game::ToolTips* buildToolTips(eng::Scene& scene) {
  eng::Object* root = scene.createObject("ToolTips");
  root->transform().setLocalPosition({0.0f, 0.0f, depth::POPUP});
  auto* tips = root->addComponent<game::ToolTips>();
  // The tip's enum number is its slot, so the order of the table is free. A type listed twice
  // would overwrite its own slot and leave another empty, even though the table's size still
  // matches.
  for (const PictureTip& p : kPictures) tips->allImgAnimations[static_cast<std::size_t>(game::toInt(p.type))] = buildPictureTip(*root, p);
  // Fills the one slot that the table leaves out.
  tips->allImgAnimations[static_cast<std::size_t>(game::toInt(game::TipType::IMG_COUNT_DOWN))] = buildCountDown(*root);

  eng::Object* banner = addNode(*root, "TopInfo", kBannerAt, 0.0f);
  tips->imgTopInfoBack = addPicture(*banner, "imgTopInfoBack", bannerTexture(), {0.0f, 0.0f}, {-160, -22, 320, 44}, 0.0f);
  tips->txtTopInfo = addLabel(*banner, "txtTopInfo", "", {0.0f, 0.0f}, 1.0f, 24, eng::TextAnchor::MiddleCenter, kGoldText);
  // Back and text share this group, so the banner is faded as a whole.
  banner->addComponent<game::UIAlphaGroup>();
  auto* bannerAnimation = banner->addComponent<eng::Animation>();
  bannerAnimation->addClip(fadeInOutClip(game::ToolTips::TOP_CLIP, "", kBannerLength, game::ToolTips::TOP_FADE_TIME, kBannerAt, 0.0f, 0.02f));
  tips->animTopInfo = bannerAnimation;

  // Unlike the banner, this box gets neither an alpha group nor a clip, so it has no fade of its
  // own.
  eng::Object* box = addNode(*root, "ojOp", kBoxAt, 0.0f);
  tips->ojOp = box;
  tips->imgOpBack = addPicture(*box, "imgOpBack", tipBoxTexture(), {0.0f, 0.0f}, {-210, -32, 420, 64}, 0.0f);
  tips->txtOp = addLabel(*box, "txtOp", "", {0.0f, 0.0f}, 1.0f, 24);
  // Texts come in a size class by screen height; the boxes keep up on small screens.
  tips->scale_320_imgOpBack = tips->scale_320_imgTopInfoBack = {1.08f, 1.08f};
  // At 1.08 the operation box grows from 420 by 64 to about 454 by 69; at 1.0 it keeps the size it
  // was built with.
  tips->scale_240_imgOpBack = tips->scale_240_imgTopInfoBack = {1.0f, 1.0f};
  return tips;
}

}  // namespace content::ui
