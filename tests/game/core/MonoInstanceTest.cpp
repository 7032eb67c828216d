/*
 * Checks on a headless scene that the first Service component claims the static instance pointer
 * and that a second one leaves it alone. The pointer goes back to null only when the registered
 * component is destroyed.
 */
#include <gtest/gtest.h>

#include "engine/backends/headless/Harness.h"
#include "engine/scene/Scene.h"
#include "game/core/MonoInstance.h"

namespace game {
namespace {

struct Service : MonoInstance<Service> {};

TEST(MonoInstance, ARejectedDuplicateWarnsAndNeverUnregistersTheLiveInstance) {
  eng::Harness h;
  eng::Object* first = h.scene().createObject("First");
  auto* live = first->addComponent<Service>();
  EXPECT_EQ(Service::instance, live);

  eng::Object* second = h.scene().createObject("Second");
  auto* dup = second->addComponent<Service>();
  EXPECT_EQ(Service::instance, live);
  EXPECT_TRUE(h.log().contains("First instance should be singleton!"));
  ASSERT_NE(dup, nullptr);  // neither registered nor destroyed

  // Removing the unregistered component must not clear the pointer; a teardown that reset it
  // without comparing would fail below.
  second->destroy();
  h.step();
  EXPECT_EQ(Service::instance, live);

  first->destroy();
  h.step();
  EXPECT_EQ(Service::instance, nullptr);
}

}  // namespace
}  // namespace game
