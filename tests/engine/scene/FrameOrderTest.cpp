#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backends/headless/Harness.h"
#include "engine/base/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace {

std::vector<std::string> g_calls;

class Recorder : public eng::Component {
 public:
  explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
  void onCreate() override { g_calls.push_back(tag_ + ":create"); }
  void onStart() override { g_calls.push_back(tag_ + ":start"); }
  void onEnable() override { g_calls.push_back(tag_ + ":enable"); }
  void onDisable() override { g_calls.push_back(tag_ + ":disable"); }
  void onPhysicsStep(float) override { g_calls.push_back(tag_ + ":physics"); }
  void onUpdate(float) override { g_calls.push_back(tag_ + ":update"); }
  void onLateUpdate(float) override { g_calls.push_back(tag_ + ":late"); }
  void onDestroy() override { g_calls.push_back(tag_ + ":destroy"); }

 private:
  std::string tag_;
};

TEST(FrameOrder, CallbacksOfOneFrameRunInOrderAndInCreationOrder) {
  eng::Harness h({.frameTime = 0.02});
  g_calls.clear();
  eng::Object* a = h.scene().createObject("a");
  a->addComponent<Recorder>("a");
  eng::Object* b = h.scene().createObject("b");
  b->addComponent<Recorder>("b");
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a:create", "a:enable", "b:create", "b:enable"}));
  g_calls.clear();
  h.step();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a:start", "b:start", "a:physics", "b:physics", "a:update", "b:update",
                                               "a:late", "b:late"}));
}

}  // namespace
