#pragma once
// What may come up over any screen of a scene: the banner of a newly obtained achievement,
// which slides down from the top, and the one notice that progress cannot be saved.
namespace eng {
class Scene;
}

namespace game {
class AchievementsHint;
class SaveFailureNotice;
}  // namespace game

namespace content::ui {

inline constexpr const char* kAchievementPopupClip = "ui_achievement_popup";
// How long one banner is up, seconds.
inline constexpr float kAchievementPopupTime = 3.0f;

game::AchievementsHint* buildAchievementPopup(eng::Scene& scene);
game::SaveFailureNotice* buildSaveFailureNotice(eng::Scene& scene);

}  // namespace content::ui
