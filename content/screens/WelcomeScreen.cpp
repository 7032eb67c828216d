/*
 * Builds the welcome screen as a fixed stack of pictures and labels, with a UIWelcome component on
 * its root. Nothing is wired into that component here.
 */
#include "content/screens/MenuArt.h"
#include "content/screens/MenuScreens.h"
#include "content/screens/ScreenParts.h"
#include "content/ui/UiPalette.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/screens/menu/UIWelcome.h"

namespace content::ui {

eng::Object* buildWelcome(eng::Scene& scene, eng::Object* parent) {
  eng::Object* root = addScreenRoot(scene, parent, "UIWelcome");
  root->addComponent<game::UIWelcome>();
  // The welcome screen asks for no background of the controller's: it brings its own.
  addFullScreenPicture(*root, "Backdrop", stadiumBackdrop(), 0.0f);
  // Depth 1 keeps the panel over the backdrop and behind the ball, title and texts at 2. "TAP TO
  // START" stands below the panel, directly on the backdrop.
  addPicture(*root, "Panel", panelTexture(520, 250), {0.5f, 0.56f}, {-260, -125, 520, 250}, 1.0f);
  addPicture(*root, "Ball", symbolTexture(Icon::Ball, 96, {176, 96, 48, 255}), {0.5f, 0.7f}, {-48, -48, 96, 96}, 2.0f);
  addPicture(*root, "Title", wordTexture("SIXMAN", 440, 96), {0.5f, 0.54f}, {-220, -48, 440, 96}, 2.0f);
  addLabel(*root, "Subtitle", "SIX-MAN FOOTBALL", {0.5f, 0.42f}, 2.0f, 20, eng::TextAnchor::MiddleCenter, kPaleText);
  addLabel(*root, "TapToStart", "TAP TO START", {0.5f, 0.16f}, 2.0f, 26);
  return root;
}

}  // namespace content::ui
