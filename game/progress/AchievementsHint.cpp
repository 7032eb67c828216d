#include "game/progress/AchievementsHint.h"

#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/base/Log.h"
#include "engine/render/ScreenText.h"
#include "game/host/GameController.h"
#include "game/progress/AchievementsSystem.h"
#include "game/progress/GameData.h"
#include "game/progress/SavedLimits.h"

namespace game {

std::deque<AchievementsContent> AchievementsHint::obtainAchievements;

namespace {
int g_deferredSavings = 0;
}  // namespace

AchievementsHint::DeferredSaving::DeferredSaving() { ++g_deferredSavings; }
AchievementsHint::DeferredSaving::~DeferredSaving() { --g_deferredSavings; }

void AchievementsHint::onObtainAchievement(AchievementsType type) {
  const AchievementsContent& record = AchievementsSystem::content(type);
  if (std::find(obtainAchievements.begin(), obtainAchievements.end(), record) != obtainAchievements.end()) return;
  GameData::coins = addCapped(GameData::coins, std::max(0, record.bonus));
  // Everything in memory goes to the file, not just the coins: an upgrade or an item paid
  // for just before must not be lost while the coins that paid for it are saved. Before the
  // saved data is loaded, memory holds only defaults, which must never replace the file.
  if (!GameData::isInit)
    eng::Log::warning("Achievement '" + std::string(record.name) + "' before the saved data was loaded; not saved");
  else if (g_deferredSavings == 0)
    GameData::saveAllData();
  obtainAchievements.push_back(record);
  if (GameController::onCoinsChanged) GameController::onCoinsChanged();
}

std::optional<AchievementsContent> AchievementsHint::takeNext() {
  if (obtainAchievements.empty()) return std::nullopt;
  AchievementsContent next = obtainAchievements.front();
  obtainAchievements.pop_front();
  return next;
}

void AchievementsHint::reset() { obtainAchievements.clear(); }

bool AchievementsHint::isShowing() const {
  const eng::Animation* animation = popupAnimation.get();
  if (!animation) return false;
  return popupClip.empty() ? animation->isPlaying() : animation->isPlaying(popupClip);
}

void AchievementsHint::show(const AchievementsContent& record) {
  if (eng::Animation* animation = popupAnimation.get(); animation && !popupClip.empty()) animation->play(popupClip);
  if (eng::ScreenText* name = txtAchievementHintName.get()) name->text = std::string(record.name);
  if (eng::ScreenText* bonus = txtAchievementHintBonus.get()) bonus->text = std::to_string(record.bonus);
}

void AchievementsHint::onUpdate(float) {
  if (isShowing()) return;
  if (std::optional<AchievementsContent> next = takeNext()) show(*next);
}

}  // namespace game
