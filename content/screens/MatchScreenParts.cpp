/*
 * Builds scene nodes and clips for the match screens. A round button becomes one node carrying a
 * picture and a button component; the statistics table adds labels under the given root and stores
 * them in the callers' TeamStatsTexts, so later updates go through those structs. Nothing is kept
 * here between calls. Node positions are fractions of the screen, while picture rectangles are
 * layout pixels measured from the node.
 */
#include "content/screens/MatchScreenParts.h"

#include <algorithm>
#include <cmath>

#include "content/ui/UiPalette.h"
#include "engine/render/ScreenPicture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/screens/match/TeamStatsTexts.h"
#include "game/ui/MyButton.h"
#include "game/ui/MyText.h"
#include "game/ui/UIAlphaGroup.h"

namespace content::ui {

namespace {
constexpr game::Color32 kNeutral{128, 128, 128, 128};
}  // namespace

game::MyButton* addActionButton(eng::Object& parent, const std::string& name, MatchIcon icon, ButtonStyle style, eng::Vec2 at, int diameter,
                                float depth) {
  // Raised to 48 before anything is sized, so textures and rectangle agree: a request for 30 gives
  // a 48 pixel button.
  diameter = std::max(diameter, 48);
  eng::Object* o = addNode(parent, name, at, depth);
  o->transform().setLocalScale({0.0f, 0.0f, 1.0f});
  auto* p = o->addComponent<eng::ScreenPicture>();
  p->texture = actionButtonTexture(icon, style, false, diameter);
  const float d = static_cast<float>(diameter);
  // Centres the picture on the node: a diameter of 96 gives {-48, -48, 96, 96}.
  p->pixelInset = {-d * 0.5f, -d * 0.5f, d, d};
  auto* b = o->addComponent<game::MyButton>();
  b->activatedTexture = actionButtonTexture(icon, style, true, diameter);
  // Both states share one colour, so a press shows only through the change of texture.
  b->normalColor = b->activedColor = kNeutral;
  return b;
}

// Keys beyond the size of hotKeys are dropped; with fewer keys, the remaining slots keep what they
// held.
void setHotKeys(game::MyButton& button, std::initializer_list<eng::Key> keys) {
  std::size_t i = 0;
  for (eng::Key k : keys)
    if (i < button.hotKeys.size()) button.hotKeys[i++] = k;
}

game::MyText* buttonLabel(game::MyButton& button) { return button.object().getComponentInChildren<game::MyText>(true); }

void addStatsTable(eng::Object& root, game::TeamStatsTexts& user, game::TeamStatsTexts& opponent, float centreY, float depth) {
  addPicture(root, "StatsPanel", panelTexture(620, 214), {0.5f, centreY}, {-310, -107, 620, 214}, depth);
  static constexpr const char* kRows[4] = {"PASS YARDS", "RUSH YARDS", "TOTAL YARDS", "1ST DOWNS"};
  // Member pointers let one loop fill both teams. Their order must match kRows, or figures land
  // beside the wrong label.
  eng::Ref<game::MyText> game::TeamStatsTexts::*const kFields[4] = {&game::TeamStatsTexts::txtPassYards, &game::TeamStatsTexts::txtRushYards,
                                                                    &game::TeamStatsTexts::txtTotalYards, &game::TeamStatsTexts::txt1stCount};
  for (int i = 0; i < 4; ++i) {
    // Rows sit 66, 22, -22 and -66 pixels from the centre; dividing by the screen height of 480
    // turns that into a fraction.
    const float y = centreY + (66.0f - 44.0f * static_cast<float>(i)) / 480.0f;
    const std::string row = std::string(kRows[i]);
    addLabel(root, "Label" + std::to_string(i), row, {0.5f, y}, depth + 1.0f, 17, eng::TextAnchor::MiddleCenter, kPaleText);
    user.*kFields[i] = addLabel(root, "User" + std::to_string(i), "0", {0.335f, y}, depth + 1.0f, 24);
    opponent.*kFields[i] = addLabel(root, "Opponent" + std::to_string(i), "0", {0.665f, y}, depth + 1.0f, 24);
  }
  user.imgLogo = addPicture(root, "imgLogo_user", nullLogoTexture(), {0.175f, centreY}, {-56, -56, 112, 112}, depth + 1.0f);
  opponent.imgLogo = addPicture(root, "imgLogo_opponent", nullLogoTexture(), {0.825f, centreY}, {-56, -56, 112, 112}, depth + 1.0f);
}

std::shared_ptr<eng::AnimationClip> fadeInOutClip(const std::string& name, const std::string& node, float length, float fade,
                                                  eng::Vec2 at, float depth, float rise) {
  auto clip = std::make_shared<eng::AnimationClip>(name, length);
  eng::PropertyTrack& alpha = clip->property(node, game::UIAlphaGroup::ALPHA);
  alpha.curve.interpolation = eng::Interpolation::Linear;
  // A length of 3 with a fade of 0.5 puts keys at 0, 0.5, 2.5 and 3. Keep fade to at most half of
  // length, or the third key falls before the second.
  alpha.curve.add(0.0f, 0.0f).add(fade, 1.0f).add(length - fade, 1.0f).add(length, 0.0f);
  eng::NodeTrack& track = clip->track(node);
  track.position.interpolation = eng::Interpolation::Linear;
  // Starts `rise` below `at` and arrives just as the fade-in ends; the equal last key holds it
  // still while it fades out.
  track.position.add(0.0f, {at.x, at.y - rise, depth}).add(fade, {at.x, at.y, depth}).add(length, {at.x, at.y, depth});
  return clip;
}

}  // namespace content::ui
