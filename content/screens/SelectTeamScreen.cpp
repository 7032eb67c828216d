/*
 * Builds the team choice screen: a live player on the left, a swiped row of badges on the right,
 * and a dialog over both. The player stands on a stage of his own with his own camera, and that
 * camera and the picture meant for him are both handed to the screen component. The badges are not
 * made here; the list gets the name of the badge prefab, which has to be registered by the time
 * the screen copies it. The builders share nothing but the root and the component, whose fields
 * they fill.
 */
#include <string>

#include "content/animation/ClipCatalogue.h"
#include "content/look/PlayerFigure.h"
#include "content/match/KitFitter.h"
#include "content/match/MatchAssets.h"
#include "content/screens/MenuArt.h"
#include "content/screens/MenuScreens.h"
#include "content/screens/ScreenParts.h"
#include "content/teams/TeamData.h"
#include "content/ui/UiPalette.h"
#include "engine/animation/Animation.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenPicture.h"
#include "engine/render/SkinnedRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/core/GlobalDefine.h"
#include "game/core/LayerGetter.h"
#include "game/presentation/AnimationsName.h"
#include "game/screens/menu/UISelectTeam.h"
#include "game/ui/MyButton.h"
#include "game/ui/UIAlignList.h"

namespace content::ui {

namespace {

// The turning player stands far from everything else, seen only by his own camera.
constexpr eng::Vec3 kStagePlace{200.0f, 0.0f, 200.0f};
// The picture he is shown in, layout pixels; the render texture has twice the detail.
constexpr float kPreviewWidth = 260.0f;
constexpr float kPreviewHeight = 340.0f;

// Sets up the stage, the player, his camera and the picture on the screen, and leaves each where
// the screen component can find it.
void buildPreview(eng::Scene& scene, eng::Object& root, game::UISelectTeam& screen) {
  const int layer = game::LayerGetter::getLayer(game::MyLayer::UI_PLAYER);
  eng::Object* stage = scene.createObject("PlayerStage", &root);
  // A world position, so the depth of the screen's root does not shift the stage. The camera's
  // lookAt below counts on this, as it aims at kStagePlace in world space.
  stage->transform().setPosition(kStagePlace);
  eng::Object* player = scene.createObject("PreviewPlayer", stage);
  PlayerKit kit;
  kit.numberIndex = 7;
  eng::SkinnedRenderer* figure = buildPlayerFigure(scene, *player, kit);
  if (eng::Animation* body = attachCharacterAnimation(*player)) body->play(game::AnimationsName::IDLE_01);
  player->addComponent<KitFitter>()->renderer = figure;
  // Has to follow the building of the figure, so that the parts hung under the player get the
  // layer too. A part added later would stay on another layer, and the camera below would not draw
  // it.
  player->setLayerRecursively(layer);
  screen.player = player;
  screen.skinRender = figure;

  eng::Object* cameraObject = scene.createObject(game::UISelectTeam::kPlayerCamera, stage);
  cameraObject->transform().setLocalPosition({0.0f, 1.25f, -4.6f});
  cameraObject->transform().lookAt(kStagePlace + eng::Vec3(0.0f, 0.95f, 0.0f));
  auto* camera = cameraObject->addComponent<eng::Camera>();
  camera->fieldOfView = 32.0f;
  camera->nearClip = 0.5f;
  camera->farClip = 20.0f;
  // One bit, for the player's layer only, so nothing else in the scene gets into his picture.
  camera->cullingMask = 1u << layer;
  camera->depth = -10.0f;
  screen.playerCamera = camera;

  addPicture(root, "Plinth", plinthTexture(), {0.25f, 0.17f}, {-120, -30, 240, 60}, 1.0f);
  // The player keeps his build on any screen shape: the picture is scaled by the screen's
  // height both ways (the layout scaler stretches x by the width, so x is given divided back).
  if (!game::GlobalDefine::isInit) game::GlobalDefine::init();
  const eng::Vec2 scale = game::GlobalDefine::screenScale;
  // With a scale of 1.28 across and 1.6 up, keep is 1.25: the width of 260 is given as 325, which
  // the layout stretches to 416, just what 260 times 1.6 makes. A width scale of zero falls back
  // to 1 and so avoids the division.
  const float keep = scale.x > 0.0f ? scale.y / scale.x : 1.0f;
  screen.playerGUITexture = addPicture(root, game::UISelectTeam::kPlayerPicture, nullptr, {0.25f, 0.47f},
                                       {-kPreviewWidth * 0.5f * keep, -kPreviewHeight * 0.5f, kPreviewWidth * keep, kPreviewHeight}, 2.0f);
  screen.relativeInputRect = {0.04f, 0.1f, 0.42f, 0.76f};
}

void buildDialog(eng::Object& root, game::UISelectTeam& screen) {
  // Stands at depth 65, above the other widgets, of which the back button at 20 is the highest, so
  // the dimming covers them all.
  eng::Object* dialog = addNode(root, "Dialog", {0.0f, 0.0f}, 65.0f);
  addFullScreenPicture(*dialog, "Dim", halfBlack(), 0.0f);
  addPicture(*dialog, "Panel", panelTexture(460, 260), {0.5f, 0.5f}, {-230, -130, 460, 260}, 1.0f);
  screen.ojDialog = dialog;

  // Welcome and ChangeTeam share the panel and the same middle, so the screen has to show one of
  // them at a time. Both are left on here and are hidden only through the dialog above them.
  eng::Object* welcome = addNode(*dialog, "Welcome", {0.0f, 0.0f}, 2.0f);
  screen.txtDialogDescribe_Welcome = addLabel(*welcome, "Describe", "", {0.5f, 0.58f}, 0.0f, 22);
  screen.btOk_Welcome = addButton(*welcome, "btOk", ButtonStyle::Go, "OK", {0.5f, 0.36f}, {180, 56}, 0.0f);
  screen.ojWelcome = welcome;

  eng::Object* change = addNode(*dialog, "ChangeTeam", {0.0f, 0.0f}, 2.0f);
  screen.txtDialogDescribe_ChangeTeam = addLabel(*change, "Describe", "", {0.5f, 0.6f}, 0.0f, 18);
  screen.btOK_ChangeTeam = addButton(*change, "btOk", ButtonStyle::Danger, "OK", {0.39f, 0.34f}, {150, 56}, 0.0f);
  screen.btCancle_ChangeTeam = addButton(*change, "btCancel", ButtonStyle::Secondary, "CANCEL", {0.61f, 0.34f}, {150, 56}, 0.0f);
  screen.ojIsChangeTeam = change;
  dialog->setActive(false);
}

}  // namespace

eng::Object* buildSelectTeam(eng::Scene& scene, eng::Object* parent) {
  eng::Object* root = addScreenRoot(scene, parent, "UISelectTeam");
  auto* screen = root->addComponent<game::UISelectTeam>();
  // One name for each team, stored at the team's own index, so a team number leads straight to its
  // kit.
  for (int t = 0; t < kTeamCount; ++t) screen->skinMatNames[static_cast<std::size_t>(t)] = kitMaterialName(t);
  buildPreview(scene, *root, *screen);

  eng::Object* listObject = addNode(*root, "TeamList", {0.0f, 0.0f}, 3.0f);
  auto* list = listObject->addComponent<game::UIAlignList>();
  list->isDynamicAddItem = true;
  // The badges turn in a window on the right, so those far from the middle are not drawn
  // over the player.
  const eng::Rect window{0.44f, 0.46f, 0.56f, 0.36f};
  list->renderCamera = addWindowCamera(*root, "TeamListCamera", window);
  // The list measures in parts of its window, so 0.15 of the screen's width becomes 0.15 / 0.56,
  // about 0.27 of the window.
  list->space = 0.15f / window.width;
  list->textureOffset = 0.5f;
  list->relativeInputRect = window;
  screen->alignList = list;
  screen->itemTemplate = kTeamBadgePrefab;
  // The same change of units for the height: (0.64 - 0.46) / 0.36 is 0.5, the middle of the
  // window. If the window moves, the badges still stand at 0.64 of the screen.
  screen->itemStandardPos = {0.0f, (0.64f - window.y) / window.height, 0.0f};
  addLabel(*root, "Hint", "SWIPE TO CHOOSE", {0.72f, 0.83f}, 3.0f, 15, eng::TextAnchor::MiddleCenter, kPaleText);
  screen->imgTeamName = addPicture(*root, "TeamName", nullptr, {0.72f, 0.43f}, {-160, -25, 320, 50}, 3.0f);

  screen->btConfirm = addButton(*root, "btConfirm", ButtonStyle::Go, "CONFIRM", {0.72f, 0.2f}, {220, 56}, 4.0f);
  screen->btBack = addBackButton(*root);
  // Copies the two fields set just above, so it has to follow them. The dialog's buttons are not
  // in this list; they go into fields of their own.
  screen->buttons = {screen->btConfirm, screen->btBack};
  buildDialog(*root, *screen);
  return root;
}

}  // namespace content::ui
