/*
 * Lays out the settings: a panel with two switch rows, a button to change the team and the way
 * back. The rows come from one helper, which returns the button and fills the screen's own field
 * for the bar, so the component can show or hide it.
 */
#include "content/screens/MenuArt.h"
#include "content/screens/MenuScreens.h"
#include "content/screens/ScreenParts.h"
#include "content/ui/UiPalette.h"
#include "engine/render/ScreenPicture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/screens/menu/UISetting.h"
#include "game/ui/MyButton.h"

namespace content::ui {

namespace {

// A setting's row: its name on the left, its switch on the right with the bar that says
// it is off.
game::MyButton* addSwitchRow(eng::Object& root, const std::string& name, const std::string& label, Icon icon, float y,
                             eng::Ref<eng::ScreenPicture>& off) {
  addLabel(root, name + "Label", label, {0.36f, y}, 2.0f, 22, eng::TextAnchor::MiddleLeft);
  game::MyButton* button = addIconButton(root, "bt" + name, icon, {0.62f, y}, 64, 2.0f);
  // Same place as the button but one step higher in depth, so the bar lies across the icon. It
  // goes out through the reference, since the return value is taken by the button.
  off = addPicture(root, name + "Off", offSlashTexture(), {0.62f, y}, {-30, -30, 60, 60}, 3.0f);
  return button;
}

}  // namespace

eng::Object* buildSetting(eng::Scene& scene, eng::Object* parent) {
  eng::Object* root = addScreenRoot(scene, parent, "UISetting");
  auto* screen = root->addComponent<game::UISetting>();
  addPicture(*root, "Panel", panelTexture(420, 320), {0.5f, 0.47f}, {-210, -160, 420, 320}, 0.0f);
  screen->btMusic = addSwitchRow(*root, "Music", "MUSIC", Icon::Music, 0.69f, screen->imgMusicOff);
  screen->btEffect = addSwitchRow(*root, "Effect", "SOUND EFFECTS", Icon::Sound, 0.51f, screen->imgEffectOff);
  screen->btChangeTeam = addButton(*root, "btChangeTeam", ButtonStyle::Primary, "CHANGE TEAM", {0.5f, 0.29f}, {260, 56}, 2.0f);
  screen->btBack = addBackButton(*root);
  // Reads the four fields, so it has to come after they are set.
  screen->buttons = {screen->btMusic, screen->btEffect, screen->btChangeTeam, screen->btBack};
  return root;
}

}  // namespace content::ui
