// The screens of a play: choosing it, waiting for the snap, the live play and its end.
#include <array>
#include <memory>

#include "content/screens/MatchScreenParts.h"
#include "content/screens/MatchScreens.h"
#include "content/ui/UiPalette.h"
#include "engine/animation/Animation.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/control/UserControls.h"
#include "game/screens/match/UIEndDown.h"
#include "game/screens/match/UIPlaying.h"
#include "game/screens/match/UISetFormation.h"
#include "game/screens/match/UISnap.h"
#include "game/tutorial/OperationHint.h"
#include "game/ui/MyButton.h"

namespace content::ui {

namespace {

using K = eng::Key;
constexpr float kOn = 2.0f;  // depth of a screen's widgets above its root

// A taught button swells and settles again, over and over, until its hint stops.
std::shared_ptr<eng::AnimationClip> attentionClip() {
  // Made on the first call and shared from then on: each taught button holds a pointer to the same
  // clip, so a change to its keys reaches them all.
  static const auto clip = [] {
    auto c = std::make_shared<eng::AnimationClip>(game::OperationHint::ATTENTION_CLIP, 0.8f, eng::WrapMode::Loop);
    eng::NodeTrack& t = c->track("");
    t.scale.interpolation = eng::Interpolation::Linear;
    // The first and last keys are equal and the last falls on the clip's end at 0.8 seconds, so
    // the loop joins without a jump. The peak lies halfway, at 0.4, so swelling and settling take
    // equally long.
    t.scale.add(0.0f, {0.0f, 0.0f, 1.0f}).add(0.4f, {0.025f, 0.04f, 1.0f}).add(0.8f, {0.0f, 0.0f, 1.0f});
    return c;
  }();
  return clip;
}

// Only gives the button the clip; nothing here starts it. The clip is named by OperationHint's own
// constant, so a renaming there carries over to the buttons.
void teachable(game::MyButton& button) { button.object().addComponent<eng::Animation>()->addClip(attentionClip()); }

}  // namespace

game::UISetFormation* buildSetFormationScreen(eng::Scene& scene, eng::Object* parent) {
  eng::Object* root = addScreenRoot(scene, parent, "UISetFormation");
  auto* screen = root->addComponent<game::UISetFormation>();
  // The two titles share one spot on the screen and would print over each other if both showed.
  // Each has its own node, so the screen can switch one on and the other off.
  eng::Object* tactics = addNode(*root, "TitleTactics", {0.0f, 0.0f}, kOn);
  addLabel(*tactics, "Title", "CHOOSE YOUR PLAY", {0.5f, 0.33f}, 0.0f, 28, eng::TextAnchor::MiddleCenter, kGoldText);
  eng::Object* pat = addNode(*root, "TitlePat", {0.0f, 0.0f}, kOn);
  addLabel(*pat, "Title", "TRY FOR EXTRA POINTS", {0.5f, 0.33f}, 0.0f, 28, eng::TextAnchor::MiddleCenter, kGoldText);
  screen->ojTitleTactics = tactics;
  screen->ojTitlePat = pat;

  struct Choice {
    const char* name;
    ButtonStyle style;
    float x;
    K key;
    K digit;
  };
  // The rows below, the member pointers, the descriptions and the screen's label list are all read
  // with the same index. Their order has to agree: swapping two rows alone would put the pass
  // button into btRun.
  constexpr int kChoices = game::UISetFormation::CHOICE_COUNT;
  // Wide and a little lower than tall enough for the word alone: the words grow with the
  // screen's height and the buttons with its width, so narrower screens need the room.
  const auto choices = std::to_array<Choice>({{"btRun", ButtonStyle::Go, 0.18f, K::Left, K::Alpha1},
                                              {"btPass", ButtonStyle::Secondary, 0.5f, K::Up, K::Alpha2},
                                              {"btKick", ButtonStyle::Primary, 0.82f, K::Right, K::Alpha3}});
  // The array takes its size from its rows, so a row too few or too many stops the build here
  // instead of sending the loop past the end or leaving a button out.
  static_assert(choices.size() == kChoices);
  using Field = eng::Ref<game::MyButton> game::UISetFormation::*;
  const auto fields = std::to_array<Field>({&game::UISetFormation::btRun, &game::UISetFormation::btPass, &game::UISetFormation::btKick});
  static_assert(fields.size() == kChoices);
  for (int i = 0; i < kChoices; ++i) {
    const Choice& c = choices[static_cast<std::size_t>(i)];
    // The word on the button comes from the game's own list, not from the row above, which gives
    // only the object's name, look, place and keys.
    game::MyButton* b = addButton(*root, c.name, c.style, game::UISetFormation::tacticsDescribeList[static_cast<std::size_t>(i)],
                                  {c.x, 0.15f}, {236, 72}, kOn);
    setHotKeys(*b, {c.key, c.digit});
    // Writes through the member pointer: for i = 0 this sets screen->btRun, for 1 btPass and for 2
    // btKick.
    screen->*fields[static_cast<std::size_t>(i)] = b;
    // The label is kept beside the button so that the screen can reach the wording without
    // searching the button's children.
    screen->txtDescribeList[static_cast<std::size_t>(i)] = buttonLabel(*b);
    screen->buttons.emplace_back(b);
  }
  root->setActive(false);
  return screen;
}

game::UISnap* buildSnapScreen(eng::Scene& scene, eng::Object* parent) {
  eng::Object* root = addScreenRoot(scene, parent, "UISnap");
  auto* screen = root->addComponent<game::UISnap>();
  // The arrows and their captions hang under one node, so switching it off takes all four away
  // together.
  eng::Object* controls = addNode(*root, "ChangeFormation", {0.0f, 0.0f}, kOn);
  screen->ojChangeFormation = controls;
  game::MyButton* left = addActionButton(*controls, "btChangeLeft", MatchIcon::ArrowLeft, ButtonStyle::Secondary, {0.075f, 0.2f}, 76, 0.0f);
  game::MyButton* right = addActionButton(*controls, "btChangeRight", MatchIcon::ArrowRight, ButtonStyle::Secondary, {0.925f, 0.2f}, 76, 0.0f);
  setHotKeys(*left, {K::Left});
  setHotKeys(*right, {K::Right});
  teachable(*left);
  teachable(*right);
  addLabel(*controls, "LeftLabel", "FORMATION", {0.075f, 0.08f}, 0.0f, 13, eng::TextAnchor::MiddleCenter, kPaleText);
  addLabel(*controls, "RightLabel", "FORMATION", {0.925f, 0.08f}, 0.0f, 13, eng::TextAnchor::MiddleCenter, kPaleText);
  screen->btChangeLeft = left;
  screen->btChangeRight = right;
  // A little more than the buttons and their labels, so a slip of the finger does not snap.
  screen->excludeRectForTouchContinue_left = {0.0f, 0.0f, 0.16f, 0.32f};
  // The mirror image of the left one: it starts at 0.84 and is 0.16 wide, so it ends exactly at
  // the screen's edge. On the 800 by 480 layout the button, 76 across around 0.925 and 0.2, spans
  // about 0.88 to 0.97 in width and 0.12 to 0.28 in height, well inside. If a button is moved, its
  // rectangle has to move with it.
  screen->excludeRectForTouchContinue_right = {0.84f, 0.0f, 0.16f, 0.32f};
  screen->buttons = {left, right};
  root->setActive(false);
  return screen;
}

game::UIPlaying* buildPlayingScreen(eng::Scene& scene, eng::Object* parent) {
  eng::Object* root = addScreenRoot(scene, parent, "UIPlaying");
  auto* screen = root->addComponent<game::UIPlaying>();
  // Pause and slow motion hang from the root and not from the Operation node below, so they stay
  // when the moves are hidden. Return is also a key of the pause screen's resume button, so the
  // same key can stop the match and carry it on.
  game::MyButton* pause = addIconButton(*root, "btPause", Icon::Pause, {0.94f, 0.9f}, 56, kOn);
  setHotKeys(*pause, {K::P, K::Return});
  game::MyButton* slow = addActionButton(*root, "btSlowMotion", MatchIcon::SlowMotion, ButtonStyle::Primary, {0.94f, 0.75f}, 64, kOn);
  setHotKeys(*slow, {K::S});
  screen->btPause = pause;
  screen->btSlowMotion = slow;

  // Parent of the six move buttons. It already stands at kOn, so they are added at depth 0.
  eng::Object* group = addNode(*root, "Operation", {0.0f, 0.0f}, kOn);
  screen->ojOperation = group;
  constexpr int kDiameter = 88;
  // The moves to the left under the left thumb, to the right under the right one.
  game::MyButton* jukeLeft = addActionButton(*group, "btJukeLeft", MatchIcon::JukeLeft, ButtonStyle::Secondary, {0.075f, 0.44f}, kDiameter, 0.0f);
  game::MyButton* spinLeft = addActionButton(*group, "btSpinLeft", MatchIcon::SpinLeft, ButtonStyle::Go, {0.075f, 0.2f}, kDiameter, 0.0f);
  game::MyButton* jukeRight = addActionButton(*group, "btJukeRight", MatchIcon::JukeRight, ButtonStyle::Secondary, {0.925f, 0.44f}, kDiameter, 0.0f);
  game::MyButton* spinRight = addActionButton(*group, "btSpinRight", MatchIcon::SpinRight, ButtonStyle::Go, {0.925f, 0.2f}, kDiameter, 0.0f);
  game::MyButton* speed = addActionButton(*group, "btSpeedUp", MatchIcon::Sprint, ButtonStyle::Primary, {0.2f, 0.13f}, kDiameter, 0.0f);
  game::MyButton* tackle = addActionButton(*group, "btTackle", MatchIcon::Tackle, ButtonStyle::Danger, {0.8f, 0.13f}, kDiameter, 0.0f);
  // The keys the user's player answers to.
  using game::UserMove;
  using game::UserControls::keyOf;
  // Apart from the extra shift key, the keys are asked from UserControls and not written out here,
  // so a move bound to another key there takes its button along.
  setHotKeys(*speed, {game::UserControls::SPRINT_KEY, K::LeftShift});
  setHotKeys(*jukeLeft, {keyOf(UserMove::JUKE_LEFT)});
  setHotKeys(*jukeRight, {keyOf(UserMove::JUKE_RIGHT)});
  setHotKeys(*spinLeft, {keyOf(UserMove::SPIN_LEFT)});
  setHotKeys(*spinRight, {keyOf(UserMove::SPIN_RIGHT)});
  setHotKeys(*tackle, {keyOf(UserMove::TACKLE)});
  // The sprint button is left out, so it has no attention clip to play; a hint that is to point at
  // it would need it added here.
  for (game::MyButton* b : {jukeLeft, jukeRight, spinLeft, spinRight, tackle}) teachable(*b);
  screen->btJukeLeft = jukeLeft;
  screen->btJukeRight = jukeRight;
  screen->btSpinLeft = spinLeft;
  screen->btSpinRight = spinRight;
  screen->btSpeedUp = speed;
  screen->btTackle = tackle;
  // All eight buttons are listed, those of the group and the two outside it. A new button needs
  // its own field and a place in this list as well.
  screen->buttons = {pause, slow, jukeLeft, jukeRight, spinLeft, spinRight, speed, tackle};
  root->setActive(false);
  return screen;
}

// The one screen of a play without buttons: it holds just the prompt, and the label is handed over
// so that the screen can work on it.
game::UIEndDown* buildEndDownScreen(eng::Scene& scene, eng::Object* parent) {
  eng::Object* root = addScreenRoot(scene, parent, "UIEndDown");
  auto* screen = root->addComponent<game::UIEndDown>();
  screen->txtContinue = addLabel(*root, "TapToContinue", "Tap to continue", {0.5f, 0.12f}, kOn, 22, eng::TextAnchor::MiddleCenter, kPaleText);
  root->setActive(false);
  return screen;
}

}  // namespace content::ui
