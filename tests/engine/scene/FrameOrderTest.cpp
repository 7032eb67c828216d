/*
 * Pins down what one engine frame does and in which order, using components and a subsystem that
 * write their calls to a common list. Further tests count fixed physics steps against scaled and
 * stalled frame times, and compare the logs of two seeded runs. The harness drives everything: an
 * explicit step advances time by its frame time. Objects are created before stepping, because
 * creation and enabling happen at once while start waits for the first frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backends/headless/Harness.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace {

// Shared by the recorders of different tests, so a test has to clear it before it starts
// comparing.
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

// Logs the engine-wide stages to the same list as the components, which makes their relative order
// visible.
class HookRecorder : public eng::Subsystem {
 public:
  void physicsStep(float) override { g_calls.push_back("world:step"); }
  void animate(float) override { g_calls.push_back("animate"); }
  void visibility() override { g_calls.push_back("visibility"); }
  void render() override { g_calls.push_back("render"); }
  void audio(float) override { g_calls.push_back("audio"); }
};

TEST(FrameOrder, OneFrameRunsItsStepsInOrderAndComponentsInCreationOrder) {
  // A frame of 0.02 s equals the fixed step, so the frame contains exactly one physics step.
  eng::Harness h({.frameTime = 0.02});
  h.engine().addSubsystem(std::make_unique<HookRecorder>());
  g_calls.clear();
  eng::Object* a = h.scene().createObject("a");
  a->addComponent<Recorder>("a");
  eng::Object* b = h.scene().createObject("b");
  auto* rb = b->addComponent<Recorder>("b");
  // Even with zero delay the callback does not run here; it waits for the next frame and comes
  // after the updates.
  rb->invoke(0.0, [] { g_calls.push_back("delayed"); });
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a:create", "a:enable", "b:create", "b:enable"}));
  g_calls.clear();
  h.step();
  // Components get their physics callback before the world steps, so what they set there can count
  // in that same step. Late updates follow animation and precede visibility and rendering, so they
  // can react to the animated pose before it is drawn.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a:start", "b:start", "a:physics", "b:physics", "world:step",
                                               "a:update", "b:update", "delayed", "animate", "a:late", "b:late",
                                               "visibility", "render", "audio"}));
}

TEST(FrameOrder, ComponentsBuiltInsideABuildScopeWakeWhenItEnds) {
  eng::Harness h;
  g_calls.clear();
  {
    // Creation callbacks are held back until the scope's closing brace. Without it, addComponent
    // would call create and enable immediately, before the object could be set up further.
    eng::BuildScope scope(h.engine());
    eng::Object* o = h.scene().createObject("built");
    o->addComponent<Recorder>("x");
    eng::Object* hidden = h.scene().createObject("hidden", o);
    hidden->addComponent<Recorder>("hidden");
    // Deactivated before the scope ends, so this component receives not even its create call.
    hidden->setActive(false);
    EXPECT_TRUE(g_calls.empty());
  }
  EXPECT_EQ(g_calls, (std::vector<std::string>{"x:create", "x:enable"}));
}

TEST(FrameOrder, FixedStepsFollowTheScaledFrameTime) {
  struct Case {
    float scale;
    int frames;
    int expectedSteps;
  };
  // 60 frames of 1/60 s: one second of real time.
  for (const Case c : {Case{1.0f, 60, 50}, Case{0.5f, 60, 25}, Case{0.0f, 60, 0}}) {
    // A new harness for each case, since both clocks are expected to have counted from zero.
    eng::Harness h;
    int steps = 0;
    struct Counter : eng::Component {
      int* n;
      explicit Counter(int* n) : n(n) {}
      void onPhysicsStep(float dt) override {
        EXPECT_FLOAT_EQ(dt, 0.02f);
        // Inside a physics step deltaTime() reads the fixed step, not the 1/60 s frame time.
        EXPECT_FLOAT_EQ(eng::Time::deltaTime(), 0.02f);
        ++*n;
      }
    };
    h.scene().createObject("c")->addComponent<Counter>(&steps);
    eng::Time::setTimeScale(c.scale);
    h.step(static_cast<std::uint64_t>(c.frames));
    EXPECT_EQ(steps, c.expectedSteps) << "time scale " << c.scale;
    EXPECT_NEAR(eng::Time::time(), c.scale * 1.0f, 1e-4f);
    // Real time ignores the scale, so it reaches one second even while the game is paused at scale
    // zero.
    EXPECT_NEAR(eng::Time::realtimeSinceStartup(), 1.0f, 1e-4f);
  }
}

TEST(FrameOrder, AStalledFrameIsCappedAndRunsAtMostFiveSteps) {
  eng::Harness h({.frameTime = 0.5});
  int steps = 0;
  struct Counter : eng::Component {
    int* n;
    explicit Counter(int* n) : n(n) {}
    void onPhysicsStep(float) override { ++*n; }
  };
  h.scene().createObject("c")->addComponent<Counter>(&steps);
  h.step();
  // The 0.5 s frame is cut to 0.1 s, and 0.1 / 0.02 = 5 steps. Uncapped it would ask for 25.
  EXPECT_EQ(steps, 5);
  EXPECT_FLOAT_EQ(eng::Time::deltaTime(), 0.1f);
  // The unscaled value keeps the full length of the stall; the cap applies to deltaTime().
  EXPECT_FLOAT_EQ(eng::Time::unscaledDeltaTime(), 0.5f);
}

TEST(FrameOrder, TwoRunsWithTheSameSeedLogTheSameLines) {
  auto run = [] {
    eng::Harness h({.seed = 99});
    struct Chatter : eng::Component {
      void onUpdate(float) override {
        eng::Log::info("draw " + std::to_string(eng::Random::range(0, 1000)) + " at " +
                       std::to_string(eng::Time::frameCount()));
        // The delay is drawn from the same generator, and only when the first draw is 0. The
        // number of draws per frame therefore varies, and one differing value would shift the
        // lines after it.
        if (eng::Random::range(0, 4) == 0) invoke(eng::Random::range(0.0f, 0.3f), [] { eng::Log::info("late"); });
      }
    };
    h.scene().createObject("c")->addComponent<Chatter>();
    // At the default 1/60 s this is two seconds, long enough for delays of up to 0.3 s to fire
    // within the run.
    h.step(120);
    std::vector<std::string> lines;
    // The text is copied out because the harness ends with the lambda.
    for (const auto& l : h.logLines()) lines.push_back(l.text);
    return lines;
  };
  const auto first = run();
  const auto second = run();
  // Two empty logs would compare equal and prove nothing.
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first, second);
}

}  // namespace
