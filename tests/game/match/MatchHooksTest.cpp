#include "game/match/hooks/MatchHooks.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/backends/headless/Harness.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/FreshProcess.h"

namespace game {
namespace {

// A scene component that is the tips display while it lives, as a screen would be.
class LockingTips : public eng::Component, public TipsHook {
 public:
  bool isLockInput() const override { return true; }

 private:
  HookRegistration<TipsHook> registration_{*this};
};

TEST(MatchHooks, AHookDestroyedWithItsSceneLeavesTheDefaultInPlace) {
  testing::FreshProcess fresh;
  eng::Harness h;
  h.engine().scenes().registerScene(1, "match", [](eng::Scene& s) { s.createObject("Tips")->addComponent<LockingTips>(); });
  h.engine().scenes().registerScene(0, "menu", [](eng::Scene&) {});
  h.loadScene(1);
  EXPECT_TRUE(MatchHooks::tips().isLockInput());
  h.loadScene(0);  // the match scene and its tips display are gone
  EXPECT_FALSE(MatchHooks::tips().isLockInput());
  MatchHooks::tips().showTip(TipType::IMG_TOUCH_DOWN);  // the default, not a dead object
}

struct CountingSound : SoundHook {
  void playSound(AudioName) override { ++played; }
  int played = 0;
};

TEST(MatchHooks, ALaterRegistrationTakesOverAndOnlyTheRegisteredOneRestoresTheDefault) {
  testing::FreshProcess fresh;
  CountingSound first, second;
  std::optional<HookRegistration<SoundHook>> a(std::in_place, first);
  std::optional<HookRegistration<SoundHook>> b(std::in_place, second);
  MatchHooks::sound().playSound(AudioName::KICK);
  EXPECT_EQ(second.played, 1);
  a.reset();  // no longer registered: leaves the later one alone
  MatchHooks::sound().playSound(AudioName::KICK);
  EXPECT_EQ(second.played, 2);
  b.reset();
  MatchHooks::sound().playSound(AudioName::KICK);
  EXPECT_EQ(first.played + second.played, 2);  // the default plays nothing
}

}  // namespace
}  // namespace game
