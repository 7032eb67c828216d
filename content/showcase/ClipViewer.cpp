/*
 * Shows animation clips one after another on a single player in a stadium, for looking them over
 * by eye. buildClipViewer sets up the scene, picks the clips by request and hands the figure, its
 * move helper and the caption to a ClipViewer component. From then on show() is the one place that
 * switches clips: the start, the keys, the swipes and the timer all go through it, and it resets
 * the timer each time.
 */
#include "content/showcase/ClipViewer.h"

#include <algorithm>

#include "content/animation/CharacterRig.h"
#include "content/animation/ClipCatalogue.h"
#include "content/look/LookTools.h"
#include "content/look/PlayerFigure.h"
#include "content/look/StadiumLook.h"
#include "content/showcase/Showcase.h"
#include "engine/animation/Animation.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScreenText.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace content {

// A loop of 1.5 seconds stays for 3.0, a single clip of 3.0 for 3.6, and a loop of 0.8 is raised
// from 1.6 to 2.0.
float ClipViewer::showTime(float clipLength, bool loops) {
  const float t = loops ? 2.0f * clipLength : clipLength + 0.6f;
  return std::max(t, 2.0f);
}

void ClipViewer::onStart() { show(current); }

void ClipViewer::show(std::size_t index) {
  if (clips.empty()) return;
  // Wrapping here lets callers pass an index past the end: with ten clips, 10 becomes 0.
  current = index % clips.size();
  elapsed_ = 0.0f;
  const std::string& name = clips[current];
  const bool move = isMoveClip(name);
  if (eng::Animation* b = body.get()) {
    // Move clips show on the marker; the figure idles meanwhile.
    if (!b->crossFade(move ? "footballer_defender_idle_01" : name, 0.15f))
      eng::Log::warning("clip viewer: no clip " + name);
  }
  if (eng::Animation* m = mover.get()) {
    m->stopAll();
    // Puts the helper back at its origin, so a move clip doesn't start from where the last one
    // left it, and the marker rests under the player during body clips.
    if (eng::Object* node = moverNode.get()) node->transform().setLocalPose(eng::Vec3(0.0f), eng::kIdentity);
    if (move) m->play(name);
  }
  if (eng::ScreenText* t = caption.get()) {
    const eng::ClipPtr clip = findClip(name);
    char length[32];
    // A name without a clip shows a length of 0.00 s.
    std::snprintf(length, sizeof length, "%.2f s", clip ? static_cast<double>(clip->length()) : 0.0);
    t->text = name + "\n" + std::to_string(current + 1) + " / " + std::to_string(clips.size()) + "   " + length;
  }
}

void ClipViewer::onUpdate(float dt) {
  if (clips.empty()) return;
  if (eng::Input::getKeyDown(eng::Key::Escape)) eng::Engine::current().quit();
  // The gesture must take in this frame's input before its type is asked for.
  swipe_.updateInput();
  const bool next = swipe_.isType(game::GestureType::LEFT);
  const bool previous = swipe_.isType(game::GestureType::RIGHT);
  if (next || eng::Input::getKeyDown(eng::Key::Right) || eng::Input::getKeyDown(eng::Key::D)) return show(current + 1);
  // Adding size - 1 steps back without going below zero, which an unsigned index can't do: with
  // ten clips, 0 becomes 9.
  if (previous || eng::Input::getKeyDown(eng::Key::Left) || eng::Input::getKeyDown(eng::Key::A))
    return show(current + clips.size() - 1);
  elapsed_ += dt;
  const eng::ClipPtr clip = findClip(clips[current]);
  const bool loops = clip && clip->wrapMode() == eng::WrapMode::Loop;
  // A missing clip counts as length 0 without a loop and so is passed over after 2 seconds. A lone
  // looping clip meets neither this condition nor the next and just keeps running.
  if (elapsed_ >= showTime(clip ? clip->length() : 0.0f, loops) && clips.size() > 1) show(current + 1);
  // A single requested clip starts over.
  if (clips.size() == 1 && !loops && elapsed_ >= showTime(clip ? clip->length() : 0.0f, false)) show(0);
}

std::vector<std::string> viewerClipList(const std::string& request) {
  std::vector<std::string> all, matching;
  for (const eng::ClipPtr& c : clipCatalogue()) all.push_back(c->name());
  if (request.empty()) return all;
  // An exact name wins before the search for parts of names, so a clip whose name is contained in
  // longer ones can still be viewed alone.
  if (findClip(request)) return {request};
  for (const std::string& n : all)
    if (n.find(request) != std::string::npos) matching.push_back(n);
  return matching;
}

void buildClipViewer(eng::Scene& scene, const std::string& request) {
  applyStadiumLighting();
  buildStadium(scene, StadiumLook{showcase::kBlueTeam, showcase::kRedTeam});

  eng::Object* player = scene.createObject("Player");
  player->transform().setPosition({0.0f, 0.0f, 0.0f});
  PlayerKit kit;
  kit.team = showcase::kBlueTeam;
  kit.numberIndex = 7;
  kit.skin = 1;
  buildPlayerFigure(scene, *player, kit);
  eng::Animation* body = attachCharacterAnimation(*player);
  // May be null; the arrow and the mover's animation below allow for that, and show() then skips
  // the move part.
  eng::Object* moverNode = player->findChild(rig::kAnimationMoveHelper);

  // A flat arrow under the move helper, pointing where the player faces.
  if (moverNode) {
    auto arrow = std::make_shared<eng::Mesh>();
    eng::MeshBuilder b(*arrow);
    b.setColour(eng::Vec4(1.0f, 0.85f, 0.1f, 1.0f));
    // The shaft runs from z -0.4 to 0.2 and the head on to 0.55. The height of 0.02 keeps the
    // arrow from lying in the same plane as the ground.
    b.groundRect(-0.08f, -0.4f, 0.08f, 0.2f, 0.02f);
    b.triangle({-0.25f, 0.02f, 0.2f}, {0.0f, 0.02f, 0.55f}, {0.25f, 0.02f, 0.2f});
    b.finish();
    auto mat = eng::Material::make(eng::Vec4(1.0f), eng::ShaderKind::Unlit, "moveMarker");
    // Drawn from both sides, so the arrow shows whichever way its triangles are wound.
    mat->doubleSided = true;
    addMesh(*scene.createObject("MoveMarker", moverNode), arrow, mat);
  }

  eng::Object* cam = scene.createObject("ViewerCamera");
  // About 4.5 units away on the side the player faces, aimed at 0.9, roughly the middle of the
  // body.
  cam->transform().setPosition({2.6f, 1.7f, 3.6f});
  cam->transform().lookAt({0.0f, 0.9f, 0.0f});
  auto* camera = cam->addComponent<eng::Camera>();
  camera->fieldOfView = 50.0f;

  eng::Object* captionObj = scene.createObject("ClipName");
  captionObj->transform().setPosition({0.5f, 0.96f, 1.0f});
  auto* caption = captionObj->addComponent<eng::ScreenText>();
  caption->fontSize = 22;
  caption->anchor = eng::TextAnchor::UpperCenter;
  caption->alignment = eng::TextAlignment::Center;

  eng::Object* hintObj = scene.createObject("ViewerHint");
  hintObj->transform().setPosition({0.5f, 0.03f, 1.0f});
  auto* hint = hintObj->addComponent<eng::ScreenText>();
  hint->text = "Left / Right or a swipe: previous / next clip     Esc / back: quit";
  hint->fontSize = 14;
  hint->anchor = eng::TextAnchor::LowerCenter;
  hint->colour = {1.0f, 1.0f, 1.0f, 0.8f};

  // The fields are filled in after the component is added, but they must be in place before
  // onStart, which shows the first clip.
  auto* viewer = scene.createObject("ClipViewer")->addComponent<ClipViewer>();
  viewer->clips = viewerClipList(request);
  if (viewer->clips.empty()) {
    eng::Log::warning("clip viewer: no clip matches \"" + request + "\"; showing every clip");
    viewer->clips = viewerClipList("");
  }
  viewer->body = body;
  viewer->mover = moverNode ? moverNode->getComponent<eng::Animation>() : nullptr;
  viewer->moverNode = moverNode;
  viewer->caption = caption;
}

}  // namespace content
