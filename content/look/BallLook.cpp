/*
 * Builds the ball's mesh and material once, in function statics, and hands the same two objects to
 * the free ball and to the balls held in players' hands. The free ball also gets two ribbon trails
 * on child objects. Their names are the link between building and lookup: ballTrail finds a trail
 * again only by the name buildFreeBall gave it.
 */
#include "content/look/BallLook.h"

#include <string>

#include "content/animation/CharacterRig.h"
#include "content/look/LookTools.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace content {

using eng::Vec3;
using eng::Vec4;

std::shared_ptr<eng::Mesh> ballMesh() {
  static std::shared_ptr<eng::Mesh> mesh = [] {
    auto m = std::make_shared<eng::Mesh>();
    m->name = "ball";
    eng::MeshBuilder b(*m);
    // Lying along z: an ellipsoid whose y radius is the long one, turned onto z.
    b.setTransform(glm::toMat4(eng::fromEuler(90.0f, 0.0f, 0.0f)));
    b.setColour(Vec4(0.45f, 0.22f, 0.1f, 1.0f));
    b.ellipsoid(Vec3(0.0f), {balllook::kRadius, balllook::kHalfLength, balllook::kRadius}, 12, 8);
    // Stripes near both tips.
    b.setColour(Vec4(0.95f, 0.95f, 0.92f, 1.0f));
    // The turn is still in force, so y here runs along the length of the ball.
    for (float y : {-0.085f, 0.075f}) b.cylinder({0, y, 0}, 0.064f, 0.064f, 0.012f, 12, false);
    // Without the turn, y is up and z runs along the ball again, which is how the laces are
    // placed.
    b.resetTransform();
    // Laces on top.
    b.box({0, balllook::kRadius - 0.002f, 0}, {0.012f, 0.01f, 0.08f});
    // Five cross bars at z -0.03, -0.015, 0, 0.015 and 0.03. They sit 1 mm higher than the long
    // lace, so their top faces do not coincide with it.
    for (int i = 0; i < 5; ++i) b.box({0, balllook::kRadius - 0.001f, -0.03f + 0.015f * static_cast<float>(i)}, {0.03f, 0.01f, 0.005f});
    b.finish();
    return m;
  }();
  return mesh;
}

std::shared_ptr<eng::Material> ballMaterial() {
  static std::shared_ptr<eng::Material> mat = eng::Material::make(Vec4(1.0f), eng::ShaderKind::Lit, "ball");
  return mat;
}

void addBallModel(eng::Object& object) { addMesh(object, ballMesh(), ballMaterial()); }

eng::MeshRenderer* addHeldBall(eng::Object& player) {
  // The rig has to be built under the player before this call, or the hand node is not found.
  eng::Object* hand = player.findDeep(rig::kHandBall);
  if (!hand) return nullptr;
  auto* r = addMesh(*hand, ballMesh(), ballMaterial());
  r->setEnabled(false);
  return r;
}

eng::Object* buildFreeBall(eng::Scene& scene, eng::Object* parent) {
  eng::Object* ball = scene.createObject("Ball", parent);
  addBallModel(*ball);
  static std::shared_ptr<eng::Material> trailMat = [] {
    auto m = eng::Material::make(Vec4(1.0f), eng::ShaderKind::Unlit, "ballTrail");
    m->blend = eng::BlendMode::Transparent;
    // A see-through ribbon that wrote depth could hide things drawn after it.
    m->depthWrite = false;
    m->doubleSided = true;
    return m;
  }();
  for (int i = 0; i < 2; ++i) {
    eng::Object* tail = scene.createObject("tail" + std::to_string(i + 1), ball);
    // Two ribbons, one from each side of the ball, so a spiral pass draws a pair of lines.
    tail->transform().setLocalPosition({i == 0 ? -0.05f : 0.05f, 0.0f, 0.0f});
    auto* trail = tail->addComponent<eng::TrailRenderer>();
    trail->time = balllook::kTrailTime;
    trail->startWidth = balllook::kTrailWidth;
    trail->endWidth = 0.0f;
    trail->startColour = Vec4(1.0f, 1.0f, 1.0f, 0.8f);
    trail->endColour = Vec4(1.0f, 1.0f, 1.0f, 0.0f);
    trail->material = trailMat;
  }
  return ball;
}

eng::TrailRenderer* ballTrail(eng::Object& ball, int index) {
  // Index 0 means "tail1", so this must follow the naming in buildFreeBall.
  eng::Object* tail = ball.findChild("tail" + std::to_string(index + 1));
  return tail ? tail->getComponent<eng::TrailRenderer>() : nullptr;
}

}  // namespace content
