/*
 * Builds a demonstration scene in a single pass: lighting and stadium, two line-ups read from
 * tables, a held ball and a thrown one, camera, caption, routes and crowd sound. Depths are taken
 * from one scrimmage value, so teams, ball, camera and routes share a frame of reference. The
 * quarterback is fetched by object name, which ties the ball in his hand to the names made from
 * the table and to the players being created first. Movement afterwards belongs to the components
 * attached here.
 */
#include "content/showcase/Showcase.h"

#include "content/animation/ClipCatalogue.h"
#include "content/audio/AudioControllerPrefab.h"
#include "content/audio/Sounds.h"
#include "content/look/BallLook.h"
#include "content/look/LookTools.h"
#include "content/look/PlayerFigure.h"
#include "content/look/ShadowBlob.h"
#include "content/look/StadiumLook.h"
#include "content/markers/PathLinePrefab.h"
#include "content/showcase/ClipViewer.h"
#include "content/showcase/LoopRunner.h"
#include "content/showcase/PassLoop.h"
#include "content/showcase/QuitOnBack.h"
#include "content/teams/TeamData.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioMixer.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScreenText.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/presentation/AudioController.h"
#include "game/presentation/PathLine.h"
#include "game/presentation/PathLineFactory.h"

namespace content {

using eng::Vec3;

namespace {

// `dz` is a distance back from the line on the player's own side, so it is subtracted for blue and
// added for red. The quarterback's 4.5 gives z = -18.288 - 4.5 = -22.788.
struct Spot {
  const char* name;
  float x, dz;  // across, and from the line of scrimmage towards the own goal
  const char* clip;
};

// Six-man line-ups: three on the line, a quarterback, a back and a wide receiver; the
// defence with three rushers, a linebacker and two deep backs.
constexpr Spot kOffence[6] = {{"Center", 0.0f, 0.6f, "footballer_ballcarrier_ready"},
                              {"LeftEnd", -2.4f, 0.7f, "footballer_ballcarrier_ready"},
                              {"RightEnd", 2.4f, 0.7f, "footballer_ballcarrier_ready"},
                              {"Quarterback", 0.0f, 4.5f, "footballer_ballcarrier_idle"},
                              {"RunningBack", 2.6f, 3.4f, "footballer_defender_idle_01"},
                              {"Receiver", -11.0f, 0.9f, "footballer_defender_wr_idle"}};
// The entry at index 5 is the one buildShowcase turns into the runner, so reordering this table
// changes who runs.
constexpr Spot kDefence[6] = {{"Nose", 0.3f, 1.2f, "footballer_defender_idle_02"},
                              {"LeftTackle", -2.9f, 1.3f, "footballer_defender_idle_01"},
                              {"RightTackle", 2.9f, 1.3f, "footballer_defender_idle_02"},
                              {"Linebacker", 0.8f, 5.5f, "footballer_defender_idle_01"},
                              {"Corner", -9.5f, 7.0f, "footballer_defender_wr_idle"},
                              {"Safety", 4.0f, 13.0f, "footballer_defender_run"}};

eng::Object* makePlayer(eng::Scene& scene, const std::string& name, int team, bool user, int index, const Vec3& at, float yaw,
                        const char* clip) {
  eng::Object* p = scene.createObject(name);
  p->transform().setPosition(at);
  p->transform().setEulerAngles({0.0f, yaw, 0.0f});
  PlayerKit kit;
  kit.team = team;
  kit.userTeam = user;
  kit.numberIndex = index * 2 + (user ? 0 : 1);
  // Skin and animation phase are both hashed from team and index; the differing last arguments, 3
  // here and 5 below, give the two choices separate inputs.
  kit.skin = static_cast<int>(patternHash(static_cast<std::uint32_t>(team), static_cast<std::uint32_t>(index), 3u) * 4.0f);
  buildPlayerFigure(scene, *p, kit);
  addShadowBlob(scene, *p);
  // Each player at his own point of the cycle, so the line-up does not breathe in step.
  if (eng::Animation* anim = attachCharacterAnimation(*p); anim && anim->play(clip)) {
    // If there is no animation or the clip does not play, this step is skipped and the player is
    // still returned, just without a phase of his own.
    if (eng::AnimationState* st = anim->state(clip))
      st->setNormalizedTime(patternHash(static_cast<std::uint32_t>(team), static_cast<std::uint32_t>(index), 5u));
  }
  return p;
}

// The routes as the set-formation screen shows them: the receiver's post, the back's flat
// and the right end's block.
void drawRoutes(eng::Scene& scene, float line) {
  registerPathLine(eng::Engine::current().resources());
  auto* factory = addPathLineFactory(scene)->getComponent<game::PathLineFactory>();
  // The first x of each route repeats that player's x in kOffence (-11.0, 2.6 and 2.4), so moving
  // a player there means moving his route here too.
  factory->createPath({{-11.0f, line - 0.2f}, {-11.0f, line + 12.0f}, {-9.5f, line + 22.0f}});
  factory->createPath({{2.6f, line - 2.6f}, {6.5f, line - 1.2f}, {8.5f, line + 5.0f}});
  if (game::PathLine* block = factory->createPath({{2.4f, line - 0.1f}, {3.0f, line + 0.9f}}))
    block->headType = game::PathHeadType::SHIELD;
}

// Starts the crowd once the sound controller is awake.
class CrowdOnStart : public eng::Component {
 public:
  // The controller is looked up at start rather than while the scene is being built; with no
  // instance the crowd simply stays silent.
  void onStart() override {
    if (game::AudioController::instance) game::AudioController::instance->playSound(game::AudioName::MATCH_BACK);
  }
};

}  // namespace

void buildShowcase(eng::Scene& scene) {
  applyStadiumLighting();
  buildStadium(scene, StadiumLook{showcase::kBlueTeam, showcase::kRedTeam});

  const float line = showcase::kScrimmageZ;
  for (int i = 0; i < 6; ++i) {
    const Spot& o = kOffence[i];
    // Blue attacks towards +z and keeps yaw 0; red stands beyond the line and is turned 180
    // degrees to face it.
    makePlayer(scene, std::string("Blue") + o.name, showcase::kBlueTeam, true, i, {o.x, 0.0f, line - o.dz}, 0.0f, o.clip);
    const Spot& d = kDefence[i];
    eng::Object* red =
        makePlayer(scene, std::string("Red") + d.name, showcase::kRedTeam, false, i, {d.x, 0.0f, line + d.dz}, 180.0f, d.clip);
    if (i == 5) {
      // His spot becomes the circle's centre, not a point on it. With angle 0 the runner's onStart
      // puts him 4 m further along z, at -18.288 + 13 + 4 = -1.288, and replaces the 180 degree
      // yaw given above.
      auto* runner = red->addComponent<LoopRunner>();
      runner->centre = {d.x, 0.0f, line + d.dz};
      runner->radius = 4.0f;
    }
  }
  // The ball in the quarterback's hand.
  if (eng::Object* qb = scene.find("BlueQuarterback"))
    if (eng::MeshRenderer* held = addHeldBall(*qb)) held->setEnabled(true);

  // A pass arcing downfield on the left, so the free ball's trails show.
  eng::Object* ball = buildFreeBall(scene);
  auto* pass = ball->addComponent<PassLoop>();
  // PassLoop's onStart already moves the ball to `from`, so these values have to be set before the
  // component starts. With the default pause of 0.6 s a new throw comes about every 2.2 s.
  pass->from = {-6.0f, 1.8f, line + 2.0f};
  pass->to = {-10.0f, 1.5f, line + 24.0f};
  pass->apex = 5.0f;
  pass->flightTime = 1.6f;

  // The 4.5 repeats the quarterback's `dz` in kOffence; change both together or the camera loses
  // its distance from him. It ends up at z = -18.288 - 4.5 - 2.462 = -25.25.
  const float qbZ = showcase::kScrimmageZ - 4.5f;
  eng::Object* cam = scene.createObject("MainCamera");
  cam->transform().setPosition({0.5f, showcase::kCameraHeight, qbZ - showcase::kCameraBehind});
  cam->transform().setEulerAngles({9.0f, 0.0f, 0.0f});
  auto* camera = cam->addComponent<eng::Camera>();
  camera->fieldOfView = 60.0f;
  camera->nearClip = 0.3f;
  camera->farClip = 800.0f;

  eng::Object* caption = scene.createObject("Caption");
  caption->transform().setPosition({0.02f, 0.97f, 1.0f});
  auto* text = caption->addComponent<eng::ScreenText>();
  // The names are string views, so they are copied into strings before joining. Teams 0 and 8 give
  // "Brimvale Comets  v  Ironbridge Bulls".
  text->text = std::string(teamInfo(showcase::kBlueTeam).name) + "  v  " + std::string(teamInfo(showcase::kRedTeam).name);
  text->fontSize = 18;
  text->colour = {1.0f, 1.0f, 1.0f, 0.95f};
  // The quit key needs a component on some object in the scene; the caption serves as its host.
  caption->addComponent<QuitOnBack>();

  drawRoutes(scene, line);

  // The crowd, where there is a mixer to play it (the desktop; not headless runs).
  if (eng::Engine* e = eng::Engine::tryCurrent(); e && e->subsystem<eng::AudioMixer>()) {
    // The prefab has to be registered before the next line can instantiate it.
    registerAudioController(e->resources());
    if (eng::Object* audio = e->resources().instantiate(kAudioControllerPrefab)) audio->addComponent<CrowdOnStart>();
  }
}

// The lambda keeps its own copy of `viewerClip`. A captured reference would dangle once this call
// is over, for instance when the default empty argument was used, because the scene is built
// later.
void registerShowcaseScenes(eng::SceneManager& scenes, const std::string& viewerClip) {
  scenes.registerScene(kShowcaseScene, "Showcase", buildShowcase);
  scenes.registerScene(kClipViewerScene, "ClipViewer", [viewerClip](eng::Scene& s) { buildClipViewer(s, viewerClip); });
}

}  // namespace content
