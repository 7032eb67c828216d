/*
 * Plays the achievement pop-up in a headless scene and follows its static queue,
 * obtainAchievements. Career events put records into the queue; the hint component takes one out
 * when it starts to show it and holds the next back until the one-second animation has ended. The
 * test looks at the texts shortly before and shortly after each change.
 */
#include "game/progress/AchievementsHint.h"

#include <memory>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/backends/headless/Harness.h"
#include "engine/render/ScreenText.h"
#include "engine/scene/Object.h"
#include "game/progress/EventManager.h"
#include "game/progress/StatisticsSystem.h"
#include "tests/game/progress/SavedGameFixture.h"

namespace game {
namespace {

using AchievementsHintTest = testing::SavedGameTest;

// The pop-up as a scene would build it: a one-second animation and two texts.
struct Popup {
  eng::Harness h;
  AchievementsHint* hint = nullptr;
  eng::ScreenText* name = nullptr;
  eng::ScreenText* bonus = nullptr;

  Popup() {
    // The hint's references are all assigned before this scope closes at the end of the
    // constructor, so the pop-up is fully wired by the first step.
    eng::BuildScope scope(h.engine());
    eng::Object* o = h.scene().createObject("achievement_hint");
    auto* animation = o->addComponent<eng::Animation>();
    animation->addClip(std::make_shared<eng::AnimationClip>("achievement_popup", 1.0f));
    name = h.scene().createObject("name", o)->addComponent<eng::ScreenText>();
    bonus = h.scene().createObject("bonus", o)->addComponent<eng::ScreenText>();
    hint = o->addComponent<AchievementsHint>();
    hint->popupAnimation = animation;
    hint->popupClip = "achievement_popup";
    hint->txtAchievementHintName = name;
    hint->txtAchievementHintBonus = bonus;
  }
};

TEST_F(AchievementsHintTest, AchievementsObtainedTogetherPopUpOneAfterTheOther) {
  GameData::init();
  // 9000 plus about 41000 comes to just over 50000, so a single match crosses both coin marks.
  GameData::statistics[toInt(StatisticsType::TOTAL_COINS)] = 9'000;
  Popup p;
  // One match earns some 41000 coins: past 10000 and 50000 in one go.
  MatchEndReport r;
  r.result = MatchReulstType::Lose;
  r.passMeters = 37'500.0f;
  EventManager::onMatchEnd(r, true, false);
  ASSERT_EQ(AchievementsHint::obtainAchievements.size(), 2u);

  p.h.step();
  EXPECT_EQ(p.name->text, "Economical");
  EXPECT_EQ(p.bonus->text, "100");
  EXPECT_EQ(AchievementsHint::obtainAchievements.size(), 1u);
  // Still inside the first second; the 0.3 s that follows takes the clock past it, to about 1.1 s.
  p.h.runFor(0.8);
  EXPECT_EQ(p.name->text, "Economical");

  p.h.runFor(0.3);
  EXPECT_EQ(p.name->text, "Strive");
  EXPECT_EQ(p.bonus->text, "300");
  EXPECT_TRUE(AchievementsHint::obtainAchievements.empty());

  // Obtained while that pop-up plays: it waits for the animation to end.
  p.h.runFor(0.2);
  EventManager::onGetChampion();
  p.h.step();
  EXPECT_EQ(p.name->text, "Strive");
  p.h.runFor(1.0);
  EXPECT_EQ(p.name->text, "1 Brimvale Bowl");
}

}  // namespace
}  // namespace game
