/*
 * Fills the achievement cards and keeps the page indicators in step with the swiper. onCreate
 * registers the screen as the swiper's listener, show copies the texts and obtained marks into the
 * cards, and onListEndMove brightens the indicator of the page it is given.
 */
#include "game/screens/career/UIAchievements.h"

#include <string>

#include "engine/render/ScreenPicture.h"
#include "engine/scene/Object.h"
#include "game/host/GameController.h"
#include "game/progress/AchievementsSystem.h"
#include "game/progress/GameData.h"
#include "game/ui/BackKey.h"
#include "game/ui/MyButton.h"
#include "game/ui/MyText.h"
#include "game/ui/SceneScreens.h"
#include "game/ui/UIAchievementsSwiper.h"

namespace game {

void UIAchievements::onCreate() {
  MonoInstance::onCreate();
  if (UIAchievementsSwiper* s = swiper.get()) s->listEventListener = this;
}

void UIAchievements::show() {
  GameController::showFeatureView(FeatureViewPosType::RIGHT);
  UIScreen::show();
  // Bounded by both counts, so a scene with fewer or more cards than achievements never indexes
  // past either.
  for (int i = 0; i < static_cast<int>(items.size()) && i < ACHIEVEMENTS_TYPE_COUNT; ++i) {
    UIAchievementsItem* card = items[static_cast<std::size_t>(i)].get();
    if (!card) continue;
    const AchievementsContent& a = AchievementsSystem::content(static_cast<AchievementsType>(i));
    if (MyText* t = card->myName.get()) t->setText(a.name);
    if (MyText* t = card->describe.get()) t->setText(a.describe);
    if (MyText* t = card->numBonus.get()) t->setText(std::to_string(a.bonus));
    if (eng::ScreenPicture* flag = card->obtainFlag.get()) flag->object().setActive(GameData::achivements[static_cast<std::size_t>(i)]);
  }
  // Sets the indicators now, without waiting for a swipe to end; with no swiper, page 0 is taken.
  const int page = swiper ? swiper->currentPos : 0;
  onListEndMove(page);
}

void UIAchievements::onListEndMove(int page) {
  for (int i = 0; i < static_cast<int>(imgFlags.size()); ++i)
    if (eng::ScreenPicture* p = imgFlags[static_cast<std::size_t>(i)].get()) p->colour.w = i == page ? 0.5f : 0.25f;
}

void UIAchievements::onUpdate(float) {
  if (!canReadInput()) return;
  if (BackKey::pressed() || takeClick(btBack)) switchToScreen(ScreenId::UIMainMenu);
}

}  // namespace game
