/*
 * Builds the small pieces the screens share: a root at the screens' depth, labels, a back button,
 * a camera that serves as a window, and the badge prefab. The add functions create their object
 * under the given parent at once, while the badge is only registered as a recipe, which has to be
 * done before a screen asks for it by name.
 */
#include "content/screens/ScreenParts.h"

#include "content/ui/UiPalette.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenPicture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "game/ui/GUITextureScaler.h"
#include "game/ui/MyButton.h"
#include "game/ui/UIAlignList.h"
#include "game/ui/UIHideSwitcher.h"

namespace content::ui {

eng::Object* addScreenRoot(eng::Scene& scene, eng::Object* parent, const std::string& name) {
  eng::Object* root = scene.createObject(name, parent);
  root->transform().setLocalPosition({0.0f, 0.0f, depth::SCREEN});
  return root;
}

game::MyButton* addBackButton(eng::Object& root) { return addIconButton(root, "btBack", Icon::Back, {0.07f, 0.09f}, 56, 20.0f); }

game::MyText* addLabel(eng::Object& parent, const std::string& name, const std::string& text, eng::Vec2 at, float depth, int size,
                       eng::TextAnchor anchor, eng::Vec4 colour) {
  TextLook look;
  look.size = size;
  look.anchor = anchor;
  look.colour = colour;
  return addText(parent, name, text, at, depth, look);
}

eng::Camera* addWindowCamera(eng::Object& root, const std::string& name, eng::Rect viewport) {
  eng::Object* o = root.scene().createObject(name, &root);
  auto* camera = o->addComponent<eng::Camera>();
  camera->viewport = viewport;
  // Both settings are needed: clearing would wipe what is already drawn inside the window, and a
  // filled mask would draw the scene a second time there.
  camera->clearMode = eng::ClearMode::Nothing;
  camera->cullingMask = 0;
  return camera;
}

void registerTeamBadge(eng::Resources& resources) {
  resources.registerPrefab(kTeamBadgePrefab, [](eng::Scene& scene, eng::Object* parent) {
    eng::Object* badge = scene.createObject(kTeamBadgePrefab, parent);
    // The scale adds nothing in x and y; the badge's size comes from the inset below.
    badge->transform().setLocalScale({0.0f, 0.0f, 1.0f});
    auto* picture = badge->addComponent<eng::ScreenPicture>();
    picture->texture = nullLogoTexture();
    const float s = kTeamBadgeSize;
    // Centred on the badge's position: with a size of 120 this is {-60, -60, 120, 120}.
    picture->pixelInset = {-s * 0.5f, -s * 0.5f, s, s};
    badge->addComponent<game::GUITextureScaler>();
    badge->addComponent<game::UIAlignListItem>();
    badge->addComponent<game::UIHideSwitcher>();
    return badge;
  });
}

}  // namespace content::ui
