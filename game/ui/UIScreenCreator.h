#pragma once
// Stands in the scene for a large screen that is made only while it is shown: it answers
// the screen controller with the screen's background, header and title, makes the screen
// from its resource on `show` and destroys it on `hide`. A screen whose resource does not
// exist (yet) logs a warning and stays absent.
#include "engine/scene/Ref.h"
#include "game/core/MonoInstance.h"
#include "game/ui/UIBase.h"
#include "game/ui/UICreator.h"
#include "game/ui/UIScreenTable.h"

namespace game {

class UIScreenCreator : public UIBase {
 public:
  UICreator creator;

  void show() override;
  void hide() override;
  void enableButtons() override {}
  void disableButtons() override {}
  bool isShowing() const override;
  BackgroundType getBackgroundType() const override;
  UIHeadType getHeadType() const override;
  HeadTitleType getHeadTitleType() const override;

  ScreenId screenId() const { return screen_; }
  // The made screen (null while it is not made).
  UIBase* screen() const;

  void onUpdate(float deltaTime) override;

 protected:
  // `hideBeforeDestroy`: the screen has work to do when it hides (saving, stopping).
  UIScreenCreator(ScreenId screen, bool hideBeforeDestroy) : screen_(screen), hideBeforeDestroy_(hideBeforeDestroy) {}

 private:
  ScreenId screen_;
  bool hideBeforeDestroy_;
  bool releaseAssets_ = false;
  eng::Ref<eng::Object> dying_;
};

// The creators of the game's large screens, one scene singleton each.
class UIAchievementsCreator : public MonoInstance<UIAchievementsCreator, UIScreenCreator> {
 public:
  UIAchievementsCreator();
};
class UIChampionshipsCreator : public MonoInstance<UIChampionshipsCreator, UIScreenCreator> {
 public:
  UIChampionshipsCreator();
};
class UIGameOverCreator : public MonoInstance<UIGameOverCreator, UIScreenCreator> {
 public:
  UIGameOverCreator();
};
class UIGuessCoinCreator : public MonoInstance<UIGuessCoinCreator, UIScreenCreator> {
 public:
  UIGuessCoinCreator();
};
class UIPrepareCreator : public MonoInstance<UIPrepareCreator, UIScreenCreator> {
 public:
  UIPrepareCreator();
};
class UISelectTeamCreator : public MonoInstance<UISelectTeamCreator, UIScreenCreator> {
 public:
  UISelectTeamCreator();
};
class UISettingCreator : public MonoInstance<UISettingCreator, UIScreenCreator> {
 public:
  UISettingCreator();
};
class UIStatisticsCreator : public MonoInstance<UIStatisticsCreator, UIScreenCreator> {
 public:
  UIStatisticsCreator();
};
class UIStoreCreator : public MonoInstance<UIStoreCreator, UIScreenCreator> {
 public:
  UIStoreCreator();
};
class UIWelcomeCreator : public MonoInstance<UIWelcomeCreator, UIScreenCreator> {
 public:
  UIWelcomeCreator();
};

}  // namespace game
