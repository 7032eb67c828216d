/*
 * Builds two overlays in a scene: a banner for achievements and a notice about failed saving. Both
 * follow one pattern: a root object carries the game component, a child node holds the pictures
 * and texts, and the component is handed pointers to the parts it changes. The banner also gets an
 * animation clip that moves its child node, while the notice stands at a fixed place and has a
 * button.
 */
#include "content/ui/Popups.h"

#include <memory>

#include "content/ui/UiArt.h"
#include "content/ui/UiPalette.h"
#include "content/ui/UiWidgets.h"
#include "engine/animation/Animation.h"
#include "engine/render/ScreenText.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/progress/AchievementsHint.h"
#include "game/ui/MyButton.h"
#include "game/ui/SaveFailureNotice.h"

namespace content::ui {

namespace {

// Heights are fractions of the screen, with 1 at the top. The panel reaches 46 pixels below its
// node, about 0.1 of a 480-pixel screen, so at 1.12 its lower edge is near 1.02, just out of
// sight.
constexpr float kHidden = 1.12f;  // above the top of the screen
constexpr float kShown = 0.79f;

std::shared_ptr<eng::AnimationClip> popupClip() {
  auto clip = std::make_shared<eng::AnimationClip>(kAchievementPopupClip, kAchievementPopupTime);
  // The track finds its target by name, so this must stay the same as the child node's name in
  // buildAchievementPopup.
  eng::NodeTrack& track = clip->track("Banner");
  const float t = kAchievementPopupTime;
  // With a time of 3 seconds the keys fall at 0, 0.35, 2.65 and 3: a short slide in, 2.3 seconds
  // at rest, and the same slide out. A time under 0.7 would put the middle keys out of order.
  track.position.add(0.0f, {0.5f, kHidden, 0.0f}).add(0.35f, {0.5f, kShown, 0.0f}).add(t - 0.35f, {0.5f, kShown, 0.0f}).add(t, {0.5f, kHidden, 0.0f});
  return clip;
}

}  // namespace

game::AchievementsHint* buildAchievementPopup(eng::Scene& scene) {
  eng::Object* root = scene.createObject("AchievementsHint");
  root->transform().setLocalPosition({0.0f, 0.0f, depth::POPUP});
  auto* hint = root->addComponent<game::AchievementsHint>();
  // Starts at the clip's first key, so the banner is off the screen before the clip has ever
  // played.
  eng::Object* banner = addNode(*root, "Banner", {0.5f, kHidden}, 0.0f);
  addPicture(*banner, "Panel", panelTexture(400, 92), {0.0f, 0.0f}, {-200, -46, 400, 92}, 0.0f);
  addPicture(*banner, "Star", iconButtonTexture(Icon::Star, false, 56), {-0.2f, 0.0f}, {-26, -26, 52, 52}, 1.0f);
  TextLook small;
  small.size = 13;
  small.colour = {0.8f, 0.88f, 1.0f, 1.0f};
  addText(*banner, "Heading", "ACHIEVEMENT UNLOCKED", {0.03f, 0.055f}, 1.0f, small);
  TextLook name;
  name.size = 20;
  name.colour = {1.0f, 0.86f, 0.35f, 1.0f};
  hint->txtAchievementHintName = addText(*banner, "Name", "", {0.03f, 0.005f}, 1.0f, name)->text();
  addPicture(*banner, "Coin", coinTexture(), {0.01f, -0.05f}, {-11, -11, 22, 22}, 1.0f);
  TextLook bonus = name;
  bonus.anchor = eng::TextAnchor::MiddleLeft;
  hint->txtAchievementHintBonus = addText(*banner, "Bonus", "", {0.028f, -0.05f}, 1.0f, bonus)->text();
  auto* animation = root->addComponent<eng::Animation>();
  animation->addClip(popupClip());
  hint->popupAnimation = animation;
  // The component refers to the clip by the same name popupClip gave it.
  hint->popupClip = kAchievementPopupClip;
  return hint;
}

game::SaveFailureNotice* buildSaveFailureNotice(eng::Scene& scene) {
  eng::Object* root = scene.createObject("SaveFailureNotice");
  // Set 5 apart from the achievement banner's depth, so the two don't share a layer when both are
  // up.
  root->transform().setLocalPosition({0.0f, 0.0f, depth::POPUP + 5.0f});
  auto* notice = root->addComponent<game::SaveFailureNotice>();
  eng::Object* panel = addNode(*root, "Notice", {0.5f, 0.2f}, 0.0f);
  addPicture(*panel, "Panel", panelTexture(560, 110), {0.0f, 0.0f}, {-280, -55, 560, 110}, 0.0f);
  TextLook title;
  title.size = 18;
  title.colour = {1.0f, 0.55f, 0.5f, 1.0f};
  addText(*panel, "Title", "YOUR PROGRESS CANNOT BE SAVED", {-0.07f, 0.05f}, 1.0f, title);
  TextLook reason;
  reason.size = 12;
  reason.colour = {0.8f, 0.88f, 1.0f, 1.0f};
  notice->txtReason = addText(*panel, "Reason", "", {-0.07f, -0.01f}, 1.0f, reason);
  TextLook hint = reason;
  hint.size = 13;
  addText(*panel, "Hint", "You can play on; what you win now may be lost.", {-0.07f, -0.06f}, 1.0f, hint);
  notice->btOk = addButton(*panel, "btOk", ButtonStyle::Primary, "OK", {0.27f, 0.0f}, {90, 48}, 1.0f);
  // The panel is handed over, not the root, which carries the component itself.
  notice->ojNotice = panel;
  return notice;
}

}  // namespace content::ui
