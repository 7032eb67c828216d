#pragma once
// The pop-up of a newly obtained achievement. Obtaining one credits its bonus and queues
// its record process-wide; the scene's AchievementsHint object then shows the queued
// records one at a time, each for one run of its pop-up animation.
#include <deque>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/progress/AchievementsType.h"

namespace eng {
class Animation;
class ScreenText;
}  // namespace eng

namespace game {

class AchievementsHint : public eng::Component {
 public:
  // Records waiting to be shown, oldest first.
  static std::deque<AchievementsContent> obtainAchievements;

  // Credits the bonus, saves, and queues the record; nothing when an equal record is
  // already waiting.
  static void onObtainAchievement(AchievementsType type);
  // Takes the oldest waiting record off the queue.
  static std::optional<AchievementsContent> takeNext();
  // Empties the queue (tests; a fresh process).
  static void reset();

  // While one is alive, bonuses are credited in memory only: the match end holds one so
  // that its rewards, statistics and record reach the file together, in its own final save.
  class DeferredSaving {
   public:
    DeferredSaving();
    ~DeferredSaving();
    DeferredSaving(const DeferredSaving&) = delete;
    DeferredSaving& operator=(const DeferredSaving&) = delete;
  };

  // The pop-up as the scene builds it; any part may be missing.
  eng::Ref<eng::Animation> popupAnimation;
  std::string popupClip;
  eng::Ref<eng::ScreenText> txtAchievementHintName;
  eng::Ref<eng::ScreenText> txtAchievementHintBonus;

  void onUpdate(float deltaTime) override;

 private:
  bool isShowing() const;
  void show(const AchievementsContent& record);
};

}  // namespace game
