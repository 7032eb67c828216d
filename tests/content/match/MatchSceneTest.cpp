/*
 * Checks what the built match scene holds and how its parts behave once frames run: the collision
 * layers, the ball, the hooks the rules call, the players' parts and kits, their visibility, the
 * field markers with their shadows, and the sounds. The fixture loads the scene and makes both
 * teams without starting the match, so tests that need players in place line them up first.
 * Changes to kits, positions or markers are followed by a frame or two before they are read,
 * because the scene takes them up as it updates.
 */
#include <algorithm>

#include "content/look/BallLook.h"
#include "content/teams/TeamData.h"
#include "content/look/PlayerFigure.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedRenderer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Object.h"
#include "game/core/LayerGetter.h"
#include "game/players/Player.h"
#include "game/presentation/AnimationController.h"
#include "game/presentation/AudioController.h"
#include "game/presentation/CameraController.h"
#include "game/presentation/FieldMarkers.h"
#include "game/presentation/PathLineFactory.h"
#include "game/presentation/SceneFlag.h"
#include "engine/audio/AudioSource.h"
#include "game/presentation/ObjectVisible.h"
#include "tests/content/match/MatchSceneFixture.h"

namespace testing_match_scene {
namespace {

using eng::Vec3;

class MatchScene : public MatchSceneFixture {};

TEST_F(MatchScene, HoldsTheFieldTheBallTheCameraAndTwelvePlayersFromTheTemplate) {
  EXPECT_FLOAT_EQ(stadium->forwardGoalLine(), 45.72f);
  auto* world = harness.engine().subsystem<eng::PhysicsWorld>();
  ASSERT_NE(world, nullptr);
  const int player = LayerGetter::getLayer(MyLayer::PLAYER), outside = LayerGetter::getLayer(MyLayer::PLAYER_OUT_SIDE);
  const int ball = LayerGetter::getLayer(MyLayer::BALL), ground = LayerGetter::getLayer(MyLayer::GROUND);
  EXPECT_EQ(world->collisionMatrix().get(player, player), eng::LayerInteraction::Collide);
  // Against this layer players only set off triggers and are not pushed back, unlike player
  // against player and ball against ground.
  EXPECT_EQ(world->collisionMatrix().get(player, outside), eng::LayerInteraction::TriggerOnly);
  EXPECT_EQ(world->collisionMatrix().get(ball, ground), eng::LayerInteraction::Collide);

  // The ball waits hidden, a body with its collider and its two trails.
  ASSERT_NE(stadium->ball, nullptr);
  eng::Object& b = stadium->ball->object();
  EXPECT_FALSE(b.activeSelf());
  EXPECT_TRUE(stadium->ball->isDynamic());
  EXPECT_NE(b.getComponent<eng::BoxCollider>(), nullptr);
  EXPECT_EQ(b.layer(), ball);
  EXPECT_NE(content::ballTrail(b, 0), nullptr);
  EXPECT_NE(content::ballTrail(b, 1), nullptr);

  // The match camera and the sound controller take the rules' calls.
  ASSERT_NE(CameraController::instance, nullptr);
  EXPECT_EQ(&MatchHooks::camera(), CameraController::instance);
  ASSERT_NE(CameraController::instance->childCamera.get(), nullptr);
  EXPECT_NE(CameraController::instance->childCamera->getComponent<eng::Camera>(), nullptr);
  ASSERT_NE(AudioController::instance, nullptr);
  EXPECT_EQ(&MatchHooks::sound(), AudioController::instance);

  for (Team* t : {blue, red}) {
    const int team = toInt(t->teamName);
    for (Player* p : t->players) {
      ASSERT_NE(p, nullptr);
      EXPECT_EQ(p->team, t);
      EXPECT_EQ(p->transform().parent(), &t->transform());
      ASSERT_NE(p->animationCtrl, nullptr);
      EXPECT_NE(p->animationCtrl->modelAnimation(), nullptr);
      EXPECT_NE(dynamic_cast<eng::CapsuleCollider*>(p->colliderHolder), nullptr);
      ASSERT_NE(p->triggerHolder, nullptr);
      // The trigger and the ball in the player's hand exist from the start but are switched off;
      // nobody carries the ball yet.
      EXPECT_FALSE(p->triggerHolder->enabled());
      ASSERT_NE(p->ballRender, nullptr);
      EXPECT_FALSE(p->ballRender->enabled());
      EXPECT_NE(p->ballTransform, nullptr);
      EXPECT_NE(p->object().getComponent<ObjectVisible>(), nullptr);
      EXPECT_EQ(p->object().layer(), player);
      // In the team's kit, with its number sheet.
      ASSERT_NE(p->skinRender, nullptr);
      EXPECT_EQ(p->skinRender->material(eng::SkinnedRenderer::Kit).texture, content::kitTexture(team));
      // The first of the two sheets is the one worn by the user's team and the second the
      // opponent's, so each team is looked up in its own place.
      EXPECT_EQ(p->clothNumTextures[t->isUserTeam ? 0 : 1], content::numberSheet(team, true));
    }
  }
}

// A kit's texture decides which cut of the figure's mesh is worn. The test puts a player into a
// kit of another pattern and back again, comparing the mesh of his first part each time.
TEST_F(MatchScene, EachFigureTakesTheCutOfTheKitItWears) {
  Player* p = blue->players[0];
  harness.step();
  const auto& teams = content::allTeams();
  const auto own = teams[static_cast<std::size_t>(toInt(blue->teamName))].pattern;
  // Any team with a different pattern will do. One with the same pattern would leave the mesh as
  // it was and prove nothing.
  const auto other = std::find_if(teams.begin(), teams.end(), [own](const auto& t) { return t.pattern != own; });
  ASSERT_NE(other, teams.end());
  const auto before = p->skinRender->parts().front().mesh;
  auto kit = eng::Material::make(eng::Vec4(1.0f));
  // Teams are listed in the order of their numbers, so the distance from the start of the list is
  // the number the kit is looked up by.
  kit->texture = content::kitTexture(static_cast<int>(other - teams.begin()));
  p->setCloth(kit);
  harness.step();
  EXPECT_NE(p->skinRender->parts().front().mesh, before);  // the same parts cut for the other pattern
  // Back in his own kit he wears his own cut again.
  p->setCloth(std::make_shared<eng::Material>(eng::Material{"kit", eng::ShaderKind::Lit, eng::BlendMode::Opaque,
                                                             eng::Vec4(1.0f), content::kitTexture(toInt(blue->teamName))}));
  // The kit put back is a new material that shares only the texture with the first one, so finding
  // the first mesh again shows that the texture is what counts, not the material object.
  harness.step();
  EXPECT_EQ(p->skinRender->parts().front().mesh, before);
}

TEST_F(MatchScene, PlayersKnowWhetherTheCameraSeesThemAlsoWithoutAWindow) {
  content::lineUpTeams(*stadium, content::LineUpPlay{});
  harness.step(2);
  int seen = 0;
  for (Team* t : {blue, red})
    for (Player* p : t->players) seen += p->isVisible ? 1 : 0;
  // Eight of the twelve is enough: the opening view need not hold everybody, but most of them must
  // be in it for the flag to mean anything.
  EXPECT_GE(seen, 8);
  // Far behind the camera nobody is seen.
  Player* p = red->players[3];
  const eng::Transform& camera = harness.engine().scenes().findComponent<eng::Camera>()->transform();
  // Going against the camera's own forward direction puts him 30 metres behind it whichever way it
  // looks.
  p->transform().setPosition(camera.position() - camera.forward() * 30.0f);
  harness.step(2);
  EXPECT_FALSE(p->isVisible);
}

TEST_F(MatchScene, TheMarkersDrawTheLineUpAndTheShadowsFollowEveryPlayer) {
  EXPECT_EQ(&MatchHooks::fieldMarkers(), FieldMarkers::instance);
  SceneFlag* flags = SceneFlag::instance;
  ASSERT_NE(flags, nullptr);
  // A pass play is used because its routes are drawn as lines, which the count below relies on.
  content::lineUpTeams(*stadium, *content::parseLineUpPlay("pass"));
  harness.step(2);
  // The route lines of the pass play, the lines across the field, the user's marker.
  EXPECT_GE(PathLineFactory::instance->transform().childCount(), 3);
  EXPECT_TRUE(flags->scrimmageLine->activeInHierarchy());
  EXPECT_TRUE(flags->userFlag->activeInHierarchy());
  EXPECT_EQ(CameraController::instance->state, CameraState::FULL_VIEW);
  // Shadows lie in one list for both teams, the blue players first and the red ones after them, so
  // the slot runs on across the teams and is not reset.
  int slot = 0;
  for (Team* t : {blue, red})
    for (Player* p : t->players) {
      // One shadow each, the markers' own: the figure brings none.
      EXPECT_EQ(p->object().findDeep("shadow"), nullptr);
      const eng::Object& shadow = *flags->shadows[static_cast<std::size_t>(slot++)].get();
      // A shadow is shown exactly when its player is. Only x and z are compared below, as a shadow
      // need not share its player's height.
      EXPECT_EQ(shadow.activeInHierarchy(), p->object().activeInHierarchy());
      EXPECT_FLOAT_EQ(shadow.transform().position().x, p->transform().position().x);
      EXPECT_FLOAT_EQ(shadow.transform().position().z, p->transform().position().z);
    }
}

// The two sounds follow opposite rules when asked for again while playing: the dash carries on and
// the juke starts over. Both are started together so that their times can be told apart after the
// second call.
TEST_F(MatchScene, SoundsPlayOutAndKeepTheirRestartRulesWithoutASoundDevice) {
  SoundHook& sound = MatchHooks::sound();
  eng::AudioSource& dash = *AudioController::instance->source(AudioName::DASH);
  eng::AudioSource& juke = *AudioController::instance->source(AudioName::JUKE);
  sound.playSound(AudioName::DASH);
  sound.playSound(AudioName::JUKE);
  // Six frames at sixty a second are 0.1 seconds, so a dash left alone has passed 0.09 while a
  // restarted juke is back at zero. No frame may run between the second calls and the reading of
  // the times, or the juke would have moved on.
  harness.step(6);
  sound.playSound(AudioName::DASH);  // left alone while it plays
  sound.playSound(AudioName::JUKE);  // starts again
  EXPECT_GT(dash.time(), 0.09);
  EXPECT_LT(juke.time(), 1e-6);
  // Allows up to 600 frames, ten seconds of game time, for the dash to end by itself; only then
  // does asking for it start it again.
  ASSERT_TRUE(harness.runUntil([&] { return !dash.isPlaying(); }, 600));
  sound.playSound(AudioName::DASH);  // over, so heard again
  EXPECT_TRUE(dash.isPlaying());
}

}  // namespace
}  // namespace testing_match_scene
