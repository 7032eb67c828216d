#include "content/match/MatchScene.h"

#include <memory>

#include "content/audio/AudioControllerPrefab.h"
#include "content/camera/MatchCamera.h"
#include "content/look/FlashLights.h"
#include "content/look/StadiumLook.h"
#include "content/markers/FieldMarkersPrefab.h"
#include "content/match/FieldColliders.h"
#include "content/match/MatchAssets.h"
#include "content/match/MatchBall.h"
#include "content/match/PlayerTemplate.h"
#include "content/physics/MatchCollisionMatrix.h"
#include "content/tutorial/TutorialPrefab.h"
#include "content/ui/Popups.h"
#include "content/screens/MatchScreens.h"
#include "content/teams/TeamData.h"
#include "engine/audio/AudioMixer.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/host/GameController.h"
#include "game/match/MatchLog.h"
#include "game/match/Stadium.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/presentation/CameraController.h"

namespace content {

namespace {

eng::PhysicsWorld& matchPhysics(eng::Engine& engine) {
  eng::PhysicsWorld* world = engine.subsystem<eng::PhysicsWorld>();
  if (!world) world = &engine.addSubsystem(std::make_unique<eng::PhysicsWorld>());
  applyMatchCollisionMatrix(*world);
  return *world;
}

// Sounds keep their play state in the mixer; without one (a run with no sound device) a
// sound that plays once would count as playing for ever, and the sounds that are left
// alone while they play would never be heard again.
void ensureMixer(eng::Engine& engine) {
  if (!engine.subsystem<eng::AudioMixer>()) engine.addSubsystem(std::make_unique<eng::AudioMixer>());
}

}  // namespace

void buildMatchScene(eng::Scene& scene, const MatchSceneOptions& options) {
  eng::Engine& engine = eng::Engine::current();
  matchPhysics(engine);
  ensureMixer(engine);
  registerMatchAssets(engine.resources());
  registerAudioController(engine.resources());
  registerPlayerTemplate(engine.resources());
  registerTutorialPrefab(engine.resources());

  const int userTeam = game::toInt(game::MatchHooks::career().userTeam());
  const int computerTeam = game::toInt(game::GameController::userOpponetTeam);
  applyStadiumLighting();
  buildStadium(scene, StadiumLook{userTeam, computerTeam});
  buildFlashLights(scene);
  buildFieldColliders(scene);
  eng::Rigidbody* ball = buildMatchBall(scene);
  // The camera works late in the frame before the markers, which read where it looks.
  game::CameraController* camera = buildMatchCamera(scene, ball);
  eng::Camera* mainCamera = camera->childCamera->getComponent<eng::Camera>();
  // Before the teams: making them picks up their players for the shadows.
  buildFieldMarkers(scene, mainCamera);
  buildAudioController(scene, nullptr);
  // The screens come before the match controller, which asks for its first one at once.
  ui::buildMatchScreens(scene, mainCamera);
  // Achievements come at the match's end, and a save may fail there: both show over its screens.
  ui::buildAchievementPopup(scene);
  ui::buildSaveFailureNotice(scene);
  const bool preview = options.lineUp || options.screen;
  if (!preview) scene.createObject("MatchLog")->addComponent<game::MatchLog>();

  auto* stadium = scene.createObject("Stadium")->addComponent<game::Stadium>();
  stadium->useMatchField();
  stadium->playerPrefab = std::string(kPlayerTemplate);
  for (int team = 0; team < kTeamCount; ++team) {
    stadium->clothMateiralNames[static_cast<std::size_t>(team)] = kitMaterialName(team);
    stadium->clothNumberSheetNames[static_cast<std::size_t>(team)] = numberSheetName(team);
  }
  stadium->ball = ball;
  stadium->turorialResourceName = std::string(kTutorialResource);

  // Looking at a line-up or a screen: the teams are made now, so the match itself never starts.
  if (preview) {
    stadium->createTeams();
    auto* lineUp = stadium->object().addComponent<LineUpOnStart>();
    lineUp->stadium = stadium;
    lineUp->play = options.lineUp ? *options.lineUp : ui::previewLineUp(*options.screen);
    lineUp->thenPreviewPlay = options.previewPlay;
    // A line-up is the moment of the snap, a play run from it the playing screen's.
    auto* preview = stadium->object().addComponent<ui::ScreenPreview>();
    preview->stadium = stadium;
    preview->screen = options.screen ? *options.screen : options.previewPlay ? ui::PreviewScreen::Playing : ui::PreviewScreen::Snap;
  }
}

void registerMatchScene(eng::SceneManager& scenes, const MatchSceneOptions& options) {
  scenes.registerScene(kMatchScene, "Match", [options](eng::Scene& s) { buildMatchScene(s, options); });
}

}  // namespace content
