/*
 * Steps a headless engine and checks when a renderer is reported as entering or leaving view. The
 * render system decides this during a frame step, from the enabled cameras, their frusta and their
 * culling masks, and the result reaches components on the renderer's object as callbacks. A
 * recording component collects these in order, so the tests can tell a change of state from a
 * repeated report. The last test covers materials shared between renderers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/backends/headless/Harness.h"
#include "engine/base/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace {

// Keeps the callbacks in arrival order, so a duplicate or missing report shows up as a different
// list.
class Watcher : public eng::Component {
 public:
  std::vector<std::string> events;
  void onBecameVisible() override { events.push_back("visible"); }
  void onBecameInvisible() override { events.push_back("invisible"); }
};

std::shared_ptr<eng::Mesh> unitBox() {
  auto m = std::make_shared<eng::Mesh>();
  eng::MeshBuilder b(*m);
  b.box({0, 0, 0}, {1, 1, 1});
  b.finish();
  return m;
}

class VisibilityTest : public ::testing::Test {
 protected:
  // The scene is loaded before objects are created in it. The camera keeps its default pose and
  // the target stands 10 ahead, in view from the first step.
  void SetUp() override {
    eng::Screen::setSize(800, 480);
    h.loadScene(0, [](eng::Scene&) {});
    camObj = h.scene().createObject("Cam");
    cam = camObj->addComponent<eng::Camera>();
    cam->fieldOfView = 60.0f;
    target = h.scene().createObject("Target");
    target->transform().setPosition({0, 0, 10});
    renderer = target->addComponent<eng::MeshRenderer>(unitBox(), eng::Material::make(eng::Vec4(1.0f)));
    // The watcher sits on the renderer's own object, where the visibility callbacks arrive.
    watcher = target->addComponent<Watcher>();
  }
  eng::Harness h;
  // Plain pointers to objects and components living in the harness's scene; the fixture does not
  // delete them.
  eng::Object* camObj = nullptr;
  eng::Camera* cam = nullptr;
  eng::Object* target = nullptr;
  eng::MeshRenderer* renderer = nullptr;
  Watcher* watcher = nullptr;
};

TEST_F(VisibilityTest, TheRenderSystemInstallsItselfAndRunsHeadless) {
  // Nothing in the fixture adds this subsystem, so finding it shows that it was installed without
  // a request.
  EXPECT_NE(h.engine().subsystem<eng::RenderSystem>(), nullptr);
  h.step();
  EXPECT_TRUE(renderer->isVisible());
  EXPECT_EQ(watcher->events, std::vector<std::string>{"visible"});
  h.step(3);
  EXPECT_EQ(watcher->events.size(), 1u) << "no repeat while it stays in view";
}

TEST_F(VisibilityTest, LeavingAndReenteringTheFrustumIsReportedOnce) {
  h.step();
  target->transform().setPosition({0, 0, -10});  // behind the camera
  h.step();
  EXPECT_FALSE(renderer->isVisible());
  // This moves the target from one unseen place to another, so the step adds no second
  // "invisible".
  target->transform().setPosition({30, 0, 10});  // far out to the right
  h.step();
  target->transform().setPosition({6.5f, 0, 10});  // half in at the right edge (about 6.4)
  h.step();
  EXPECT_EQ(watcher->events, (std::vector<std::string>{"visible", "invisible", "visible"}));
}

TEST_F(VisibilityTest, CullingMasksDisabledCamerasAndRenderersCount) {
  // The mask below has the other bits set and bit 9 cleared, so the layer alone hides a target
  // that is inside the frustum. Never having been seen, it gets no "invisible" event either.
  target->setLayer(9);
  cam->cullingMask = ~(1u << 9);
  h.step();
  EXPECT_TRUE(watcher->events.empty()) << "a camera that does not draw the layer does not see it";

  // A second camera drawing the layer sees it; switching that camera off hides it again.
  auto* other = h.scene().createObject("Other")->addComponent<eng::Camera>();
  other->cullingMask = 1u << 9;
  h.step();
  // The first camera is still on but masks the layer out, so the target loses its last viewer.
  other->setEnabled(false);
  h.step();
  EXPECT_EQ(watcher->events, (std::vector<std::string>{"visible", "invisible"}));

  // Seen again, which makes the third event; disabling the renderer adds the fourth without
  // waiting for a step.
  other->setEnabled(true);
  h.step();
  renderer->setEnabled(false);  // a hidden renderer is reported invisible at once
  EXPECT_EQ(watcher->events.back(), "invisible");
  EXPECT_EQ(watcher->events.size(), 4u);
  // The step after that must not report the same disappearance a second time.
  h.step();
  EXPECT_EQ(watcher->events.size(), 4u);
}

TEST_F(VisibilityTest, NoCameraMeansNothingIsVisible) {
  // Deactivating the object takes its camera out of use. The renderer starts out not visible, so
  // staying that way produces no event.
  camObj->setActive(false);
  h.step(2);
  EXPECT_FALSE(renderer->isVisible());
  EXPECT_TRUE(watcher->events.empty());
}

TEST(MeshRendererMaterial, OwnCopyLeavesTheSharedMaterialAlone) {
  eng::Harness h;
  h.loadScene(0, [](eng::Scene&) {});
  auto shared = eng::Material::make({1, 0, 0, 1});
  auto* a = h.scene().createObject("A")->addComponent<eng::MeshRenderer>(unitBox(), shared);
  auto* b = h.scene().createObject("B")->addComponent<eng::MeshRenderer>(unitBox(), shared);
  // Asking for material() gives this renderer a private copy before the colour is written, so the
  // write does not reach the shared one or renderer b.
  a->material().colour = {0, 1, 0, 1};
  EXPECT_TRUE(a->hasOwnMaterial());
  EXPECT_EQ(shared->colour, eng::Vec4(1, 0, 0, 1));
  EXPECT_EQ(b->sharedMaterial(), shared);
  // From now on sharedMaterial() on a returns its own copy. Equal addresses mean that the second
  // material() call did not copy again.
  EXPECT_EQ(&a->material(), a->sharedMaterial().get()) << "the copy is made once";
}

}  // namespace
