/*
 * Puts the screens, the tips and the labels as components on one root object, and hangs a child
 * text object under it for each line and each button. The labels component is then given
 * references to all of them, which is how it reads the screens and writes the texts. Button
 * positions come from the same layout table that holds the rectangles to press.
 */
#include "game/screens/standin/StandInScreensBuilder.h"

#include <string>

#include "engine/render/ScreenText.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/screens/standin/StandInMatchScreens.h"
#include "game/screens/standin/StandInScreenLabels.h"
#include "game/screens/standin/StandInTips.h"

namespace game {

namespace {

// These must match the layout's 800 x 480 design pixels, or the texts drift away from their
// buttons.
constexpr float kDesignWidth = 800.0f;
constexpr float kDesignHeight = 480.0f;
constexpr eng::Vec4 kLabelColour{1.0f, 0.95f, 0.6f, 1.0f};

// Letters are worked out from their distance to Key::A, so this needs A to Z to be consecutive in
// the enum. A key without a name here shows as "?".
std::string keyName(eng::Key key) {
  switch (key) {
    case eng::Key::Return: return "Enter";
    case eng::Key::Left: return "Left";
    case eng::Key::Right: return "Right";
    default:
      if (key >= eng::Key::A && key <= eng::Key::Z)
        return std::string(1, static_cast<char>('A' + (static_cast<int>(key) - static_cast<int>(eng::Key::A))));
      return "?";
  }
}

// The position is a fraction of the screen with its origin at the bottom, so {0.5, 0.98} is the
// middle of the top edge.
eng::ScreenText* addText(eng::Scene& scene, eng::Object& parent, const std::string& name, eng::Vec2 at, int size,
                         eng::TextAnchor anchor) {
  eng::Object* o = scene.createObject(name, &parent);
  o->transform().setPosition({at.x, at.y, 1.0f});
  auto* text = o->addComponent<eng::ScreenText>();
  text->fontSize = size;
  text->anchor = anchor;
  return text;
}

}  // namespace

StandInMatchScreens* buildStandInMatchScreens(eng::Scene& scene) {
  eng::Object* root = scene.createObject("StandInMatchScreens");
  auto* screens = root->addComponent<StandInMatchScreens>();
  auto* tips = root->addComponent<StandInTips>();
  auto* labels = root->addComponent<StandInScreenLabels>();
  labels->screens = screens;
  labels->tips = tips;
  labels->scoreLine = addText(scene, *root, "ScoreLine", {0.5f, 0.98f}, 20, eng::TextAnchor::UpperCenter);
  labels->stateLine = addText(scene, *root, "StateLine", {0.5f, 0.92f}, 14, eng::TextAnchor::UpperCenter);
  for (const StandInButton& b : StandInMatchScreens::layout()) {
    // The text is anchored at its middle, so the rectangle's centre is used: x 300 with width 200
    // gives 400 / 800 = 0.5.
    const eng::Vec2 centre{(b.rect.x + b.rect.width * 0.5f) / kDesignWidth,
                           (b.rect.y + b.rect.height * 0.5f) / kDesignHeight};
    eng::ScreenText* label = addText(scene, *root, "Button" + std::string(b.label), centre, 16, eng::TextAnchor::MiddleCenter);
    std::string text = "[";
    text.append(keyName(b.key)).append("] ").append(b.label);
    label->text = std::move(text);
    label->colour = kLabelColour;
    // The label stays hidden until StandInScreenLabels finds its button visible.
    label->setEnabled(false);
    // Stored by button value and not by table order, because the labels look the button up by its
    // index.
    labels->buttons[static_cast<std::size_t>(b.button)] = label;
  }
  return screens;
}

}  // namespace game
