/*
 * Makes a screen from its table resource on show and destroys it on hide, while this component
 * stays behind to answer for it. Destruction is not immediate, so hide remembers the dying object
 * and onUpdate waits until that is gone before unloading unused resources.
 */
#include "game/ui/UIScreenCreator.h"

#include <string>

#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"

namespace game {

UIBase* UIScreenCreator::screen() const {
  const eng::Object* o = creator.ojUI.get();
  return o ? o->getComponentInChildren<UIBase>(true) : nullptr;
}

void UIScreenCreator::show() {
  // Made only when absent, so showing twice reuses the same screen.
  if (!creator.ojUI) creator.createUI(object(), std::string(screenLook(screen_).resource));
  if (UIBase* s = screen()) s->show();
}

void UIScreenCreator::hide() {
  // Has to come before desdroyUI, while the screen can still do its closing work.
  if (hideBeforeDestroy_)
    if (UIBase* s = screen()) s->hide();
  if (creator.ojUI) {
    releaseAssets_ = true;
    // Kept before the creator destroys it. If nothing was made, no unload is scheduled.
    dying_ = creator.ojUI;
  }
  creator.desdroyUI();
}

void UIScreenCreator::onUpdate(float) {
  // Once the screen is really gone (destruction waits for the end of a frame), what only it
  // used can go too.
  if (!releaseAssets_ || dying_) return;
  // Cleared so that each destroyed screen leads to one unload, not one per frame.
  releaseAssets_ = false;
  eng::Engine::current().resources().unloadUnused();
}

bool UIScreenCreator::isShowing() const {
  const eng::Object* o = creator.ojUI.get();
  // A destroyed object lives on until the frame ends; the check makes the screen count as hidden
  // straight away.
  return o && !o->isDestroying() && o->activeInHierarchy();
}

BackgroundType UIScreenCreator::getBackgroundType() const { return screenLook(screen_).background; }
UIHeadType UIScreenCreator::getHeadType() const { return screenLook(screen_).head; }
HeadTitleType UIScreenCreator::getHeadTitleType() const { return screenTitle(screen_); }

// The creators differ only in their table entry and in whether the screen's own hide runs before
// it is destroyed.
UIAchievementsCreator::UIAchievementsCreator() : MonoInstance(ScreenId::UIAchievements, false) {}
UIChampionshipsCreator::UIChampionshipsCreator() : MonoInstance(ScreenId::UIChampionships, false) {}
UIGameOverCreator::UIGameOverCreator() : MonoInstance(ScreenId::UIGameOver, true) {}
UIGuessCoinCreator::UIGuessCoinCreator() : MonoInstance(ScreenId::UIGuessCoin, false) {}
UIPrepareCreator::UIPrepareCreator() : MonoInstance(ScreenId::UIPrepare, false) {}
UISelectTeamCreator::UISelectTeamCreator() : MonoInstance(ScreenId::UISelectTeam, false) {}
UISettingCreator::UISettingCreator() : MonoInstance(ScreenId::UISetting, true) {}
UIStatisticsCreator::UIStatisticsCreator() : MonoInstance(ScreenId::UIStatistics, false) {}
UIStoreCreator::UIStoreCreator() : MonoInstance(ScreenId::UIStoreSwiper, true) {}
UIWelcomeCreator::UIWelcomeCreator() : MonoInstance(ScreenId::UIWelcome, false) {}

}  // namespace game
