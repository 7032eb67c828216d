/*
 * Builds the lesson as an object tree under a root that carries the Tutorial component, and
 * registers that builder as a prefab. buildTutorial makes the root first, then each build step
 * adds its nodes and stores them in the Tutorial's fields. Motion is kept in clips: the panel
 * slides and button lights go on the root's Animation and name their nodes by path, while the
 * flick and the tilt go on the finger's and the phone's own Animations. Node names and track paths
 * therefore have to change together.
 */
#include "content/tutorial/TutorialPrefab.h"

#include <array>
#include <memory>

#include "content/screens/MatchScreens.h"
#include "content/tutorial/TutorialArt.h"
#include "content/ui/UiArt.h"
#include "content/ui/UiPalette.h"
#include "content/ui/UiWidgets.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/base/Log.h"
#include "engine/render/ScreenPicture.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "game/tutorial/OperationHint.h"
#include "game/tutorial/Tutorial.h"
#include "game/ui/MyButton.h"
#include "game/ui/MyText.h"
#include "game/ui/UIAlphaGroup.h"

namespace content {

namespace {

using ui::ButtonStyle;
using game::Tutorial;

// Where the panel rests and where it waits above the screen, in screen fractions.
constexpr eng::Vec2 kPanelShown{0.5f, 0.69f};
constexpr eng::Vec2 kPanelAway{0.5f, 1.35f};
constexpr float kPanelInTime = 0.45f;
constexpr float kPanelOutTime = 0.3f;
// The lesson draws among the screens; its skip dialog among the pop-ups, under the curtain.
constexpr float kRootDepth = ui::depth::SCREEN + 20.0f;
constexpr int kPanelWidth = 520;
constexpr int kPanelHeight = 150;
// The action buttons where the playing screen has them, 88 layout pixels across.
constexpr int kButtonDiameter = 88;
// The light round the button to press: from nothing to a ring a little wider than it and
// back, once a second (screen fractions on the 800 x 480 layout).
constexpr float kLightPeriod = 1.0f;
constexpr float kLightWide = 0.21f;
constexpr float kLightNarrow = 0.17f;
constexpr float kDesignAspect = 800.0f / 480.0f;
// The finger's flick: up the screen from the ball in 0.6 s, a rest, again.
constexpr eng::Vec2 kFingerFrom{0.52f, 0.22f};
constexpr eng::Vec2 kFingerTo{0.52f, 0.5f};
constexpr float kFlickLength = 1.5f;
// The phone rolls this far each way.
constexpr float kPhoneRoll = 25.0f;
constexpr float kPhoneLength = 2.4f;

// One row per action button. The field is a pointer to member, so a single loop can fill a
// different Tutorial field for each row.
struct LessonButton {
  eng::Ref<game::MyButton> Tutorial::*field;
  const char* name;
  const char* word;
  ButtonStyle style;
  eng::Vec2 at;
  // The highlight that lights it.
  std::string_view light;
};

// Rows that share a highlight light up together: both JUKE buttons answer to strAnimJuke and both
// SPIN buttons to strAnimSpin.
const std::array<LessonButton, 6> kButtons = {{
    {&Tutorial::btJukeLeft, "btJukeLeft", "JUKE", ButtonStyle::Secondary, {0.075f, 0.44f}, Tutorial::strAnimJuke},
    {&Tutorial::btSpinLeft, "btSpinLeft", "SPIN", ButtonStyle::Go, {0.075f, 0.2f}, Tutorial::strAnimSpin},
    {&Tutorial::btJukeRight, "btJukeRight", "JUKE", ButtonStyle::Secondary, {0.925f, 0.44f}, Tutorial::strAnimJuke},
    {&Tutorial::btSpinRight, "btSpinRight", "SPIN", ButtonStyle::Go, {0.925f, 0.2f}, Tutorial::strAnimSpin},
    {&Tutorial::btSpeedUp, "btSpeedUp", "SPRINT", ButtonStyle::Primary, {0.2f, 0.13f}, Tutorial::strAnimSpeedUp},
    {&Tutorial::btTackle, "btTackle", "TACKLE", ButtonStyle::Danger, {0.8f, 0.13f}, Tutorial::strAnimTackle},
}};

std::string pathOf(const char* parent, const std::string& child) { return std::string(parent) + "/" + child; }

// The track name must match the node made in buildPanel. The two keys lie at 0 and at length, so
// the panel ends exactly at `to`.
std::shared_ptr<eng::AnimationClip> panelSlide(std::string_view name, eng::Vec2 from, eng::Vec2 to, float length) {
  auto clip = std::make_shared<eng::AnimationClip>(std::string(name), length);
  eng::NodeTrack& t = clip->track("Panel");
  t.position.add(0.0f, {from.x, from.y, 0.0f}).add(length, {to.x, to.y, 0.0f});
  return clip;
}

// Each highlight pulses the light behind the buttons it names; the others keep theirs dark.
std::shared_ptr<eng::AnimationClip> buttonLight(std::string_view name) {
  auto clip = std::make_shared<eng::AnimationClip>(std::string(name), kLightPeriod, eng::WrapMode::Loop);
  for (const LessonButton& b : kButtons) {
    if (b.light != name) continue;
    // The path must spell the light's name as buildOperations does, for example
    // ojOperations/btTackleLight.
    eng::NodeTrack& t = clip->track(pathOf("ojOperations", std::string(b.name) + "Light"));
    // Scale counts in fractions of the screen, so the height is multiplied by the aspect to keep
    // the light round: 0.21 across is 168 of 800 pixels, and 0.21 x 800 / 480 = 0.35 is 168 of
    // 480.
    const auto ring = [](float across) { return eng::Vec3{across, across * kDesignAspect, 1.0f}; };
    t.scale.add(0.0f, ring(0.0f)).add(0.25f * kLightPeriod, ring(kLightWide)).add(0.6f * kLightPeriod, ring(kLightNarrow)).add(kLightPeriod, ring(kLightWide));
  }
  return clip;
}

void buildPanel(eng::Object& root, Tutorial& t) {
  // The panel starts at the point where the slide-in clip begins, so it does not jump when that
  // clip starts.
  eng::Object* panel = ui::addNode(root, "Panel", kPanelAway, 0.0f);
  const float w = kPanelWidth, h = kPanelHeight;
  t.imgInfoBack = ui::addPicture(*panel, "imgInfoBack", ui::panelTexture(kPanelWidth, kPanelHeight), {0.0f, 0.0f}, {-w * 0.5f, -h * 0.5f, w, h}, 0.0f);
  ui::TextLook look;
  look.size = 21;
  t.txtInfo = ui::addText(*panel, "txtInfo", "", {0.0f, 0.012f}, 1.0f, look);
  ui::TextLook hint;
  hint.size = 15;
  hint.colour = {0.96f, 0.77f, 0.2f, 1.0f};
  t.txtDesktopHint = ui::addText(*panel, "txtDesktopHint", "", {0.0f, -0.12f}, 1.0f, hint);
  // Texts come in a size class by screen height; the plate keeps up with them.
  t.scale_320_imgInfoBack = {1.1f, 1.1f};
  t.scale_240_imgInfoBack = {1.0f, 1.0f};
}

void buildOperations(eng::Object& root, Tutorial& t) {
  eng::Object* group = ui::addNode(root, "ojOperations", {0.0f, 0.0f}, 0.0f);
  t.ojOperations = group;
  const float d = kButtonDiameter;
  for (const LessonButton& b : kButtons) {
    // The light shares its button's spot, half a unit behind it. Its zero scale keeps it unseen
    // until a buttonLight clip widens it.
    eng::Object* light = ui::addNode(*group, std::string(b.name) + "Light", b.at, -0.5f);
    light->transform().setLocalScale({0.0f, 0.0f, 1.0f});
    light->addComponent<eng::ScreenPicture>()->texture = ui::lessonGlowTexture();
    eng::Object* o = ui::addNode(*group, b.name, b.at, 0.0f);
    o->transform().setLocalScale({0.0f, 0.0f, 1.0f});
    auto* picture = o->addComponent<eng::ScreenPicture>();
    picture->texture = ui::lessonButtonTexture(b.style, b.word, false, kButtonDiameter);
    // The button's scale is zero as well, but the inset gives it a size in pixels: from -44 to 44
    // round the node, 88 across.
    picture->pixelInset = {-d * 0.5f, -d * 0.5f, d, d};
    auto* button = o->addComponent<game::MyButton>();
    button->activatedTexture = ui::lessonButtonTexture(b.style, b.word, true, kButtonDiameter);
    // Both states get the same colour, so they differ only in their textures.
    button->normalColor = button->activedColor = {128, 128, 128, 128};
    t.*(b.field) = button;
  }
}

void buildSkip(eng::Object& root, Tutorial& t) {
  t.btSkip = ui::addButton(root, "btSkip", ButtonStyle::Secondary, "SKIP", {0.93f, 0.92f}, {92.0f, 48.0f}, 2.0f);
  // Depths of children add to the root's, so taking kRootDepth off puts the dialog at POPUP
  // itself.
  eng::Object* dialog = ui::addNode(root, "ojSkipDialog", {0.0f, 0.0f}, ui::depth::POPUP - kRootDepth);
  t.ojSkipDialog = dialog;
  ui::addFullScreenPicture(*dialog, "Shade", ui::halfBlack(), 0.0f);
  const float w = 420.0f, h = 250.0f;
  ui::addPicture(*dialog, "Plate", ui::panelTexture(420, 250), {0.5f, 0.5f}, {-w * 0.5f, -h * 0.5f, w, h}, 1.0f);
  ui::TextLook look;
  look.size = 22;
  t.txtSureSkip = ui::addText(*dialog, "txtSureSkip", "", {0.5f, 0.58f}, 2.0f, look);
  t.btOK = ui::addButton(*dialog, "btOK", ButtonStyle::Go, "OK", {0.39f, 0.33f}, {130.0f, 52.0f}, 2.0f);
  t.btCancel = ui::addButton(*dialog, "btCancel", ButtonStyle::Secondary, "CANCEL", {0.61f, 0.33f}, {130.0f, 52.0f}, 2.0f);
  dialog->setActive(false);
}

// The match's own hint finger, with the lesson's flick: up the screen from the ball, a
// rest, again.
void buildFinger(eng::Object& root, Tutorial& t) {
  eng::Object* finger = eng::Engine::current().resources().instantiate(game::OperationHint::FINGER_RESOURCE, &root);
  // Without the prefab the rest of the lesson is still built, and this function leaves ojFinger
  // and animFinger untouched.
  if (!finger) return eng::Log::warning("the lesson finds no finger to show the flick");
  auto clip = std::make_shared<eng::AnimationClip>(std::string(Tutorial::strAnimFlick), kFlickLength, eng::WrapMode::Loop);
  eng::NodeTrack& track = clip->track("");
  track.position.interpolation = eng::Interpolation::Linear;
  const eng::Vec3 from{kFingerFrom.x, kFingerFrom.y, 3.0f}, to{kFingerTo.x, kFingerTo.y, 3.0f};
  // The finger waits at the ball until 0.35 s, moves up until 0.75 s and holds until 1.1 s; at
  // 0.55 s it is halfway, at y = 0.36. It is back down by 1.12 s, and the still keys after that
  // make the rest before the loop starts again.
  track.position.add(0.0f, from).add(0.35f, from).add(0.75f, to).add(1.1f, to).add(1.12f, from).add(kFlickLength, from);
  eng::PropertyTrack& alpha = clip->property("", game::UIAlphaGroup::ALPHA);
  alpha.curve.interpolation = eng::Interpolation::Linear;
  // Alpha reaches 0 at 1.1 s, just before the position jumps back, so the return is not seen.
  // Moving either set of keys means checking the other.
  alpha.curve.add(0.0f, 0.0f).add(0.2f, 1.0f).add(0.9f, 1.0f).add(1.1f, 0.0f).add(kFlickLength, 0.0f);
  auto* animation = finger->getComponent<eng::Animation>();
  animation->addClip(clip);
  t.ojFinger = finger;
  t.animFinger = animation;
  finger->setActive(false);
}

// The match's own hint phone before the match camera, with the lesson's tilt: rolled left,
// level, right, level.
void buildPhone(eng::Scene& scene, Tutorial& t) {
  // The phone hangs from the camera and not from the lesson's root, so changes to the root's
  // children do not reach it; ojPhone is the lesson's handle to it. MainCamera has to be in the
  // scene by now.
  eng::Object* phone = eng::Engine::current().resources().instantiate(game::OperationHint::PHONE_RESOURCE, scene.find("MainCamera"));
  if (!phone) return eng::Log::warning("the lesson finds no phone to show the tilt");
  auto clip = std::make_shared<eng::AnimationClip>(std::string(Tutorial::strAnimTiltLeftRight), kPhoneLength, eng::WrapMode::Loop);
  eng::NodeTrack& track = clip->track("");
  static constexpr float kRoll[4] = {0.0f, kPhoneRoll, 0.0f, -kPhoneRoll};
  // Five keys 0.6 s apart give 0, 25, 0, -25 and 0 degrees. The index wraps with i % 4, so the
  // last key equals the first and the loop has no jump.
  for (int i = 0; i <= 4; ++i) track.rotation.add(static_cast<float>(i) * kPhoneLength / 4.0f, eng::fromEuler(0.0f, 0.0f, kRoll[i % 4]));
  auto* animation = phone->getComponent<eng::Animation>();
  animation->addClip(clip);
  t.ojPhone = phone;
  t.animPhone = animation;
  phone->setActive(false);
}

eng::Object* buildTutorial(eng::Scene& scene, eng::Object* parent) {
  eng::Object* root = scene.createObject(std::string(kTutorialResource), parent);
  root->transform().setLocalPosition({0.0f, 0.0f, kRootDepth});
  auto* animation = root->addComponent<eng::Animation>();
  auto* t = root->addComponent<Tutorial>();
  buildOperations(*root, *t);
  buildPanel(*root, *t);
  buildSkip(*root, *t);
  buildFinger(*root, *t);
  buildPhone(scene, *t);
  // The two slides run between the same two points, so each one leaves the panel where the other
  // begins.
  animation->addClip(panelSlide(Tutorial::strInfoAnimIn, kPanelAway, kPanelShown, kPanelInTime));
  animation->addClip(panelSlide(Tutorial::strInfoAnimOut, kPanelShown, kPanelAway, kPanelOutTime));
  for (std::string_view light : {Tutorial::strAnimSpin, Tutorial::strAnimJuke, Tutorial::strAnimSpeedUp, Tutorial::strAnimTackle})
    animation->addClip(buttonLight(light));
  t->animInfo = animation;
  return root;
}

}  // namespace

// The hint prefabs must be registered before the lesson is instantiated, because buildFinger and
// buildPhone ask for them by name while the tree is being built.
void registerTutorialPrefab(eng::Resources& resources) {
  // The lesson shows the match's own hint finger and phone.
  ui::registerHintPrefabs(resources);
  resources.registerPrefab(std::string(kTutorialResource), buildTutorial);
}

}  // namespace content
