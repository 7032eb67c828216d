#pragma once
// A developer's page of the house widgets, to look at them on any screen size: the menu
// look (coins header, buttons, pips, a carousel of badges) and the match look (the match
// header over a dimmed field with a pause-style panel). The game never loads them.
namespace eng {
class Scene;
class SceneManager;
}  // namespace eng

namespace content::ui {

inline constexpr int kMenuGalleryScene = 22;
inline constexpr int kMatchGalleryScene = 23;

void buildMenuGallery(eng::Scene& scene);
void buildMatchGallery(eng::Scene& scene);
void registerWidgetGalleries(eng::SceneManager& scenes);

}  // namespace content::ui
