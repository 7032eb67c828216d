/*
 * Registers the builders of the menu's prefab screens, so that each can later be made by its
 * resource name. It also registers the history row, the team badge and a factory for the turning
 * player's render texture. Run it before any of these names is requested.
 */
#include "content/screens/MenuScreens.h"

#include <memory>

#include "content/screens/ScreenParts.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"
#include "game/ui/UIScreenTable.h"
#include "game/screens/menu/UISelectTeam.h"

namespace content::ui {

namespace {
// The turning player's picture, at twice its layout size.
constexpr int kPlayerTextureWidth = 520;
// At twice the layout size, 520 x 680 covers 260 x 340 layout pixels.
constexpr int kPlayerTextureHeight = 680;
}  // namespace

void registerMenuScreens(eng::Resources& resources) {
  auto prefab = [&](game::ScreenId id, eng::PrefabBuilder builder) {
    resources.registerPrefab(std::string(game::screenLook(id).resource), std::move(builder));
  };
  prefab(game::ScreenId::UIWelcome, buildWelcome);
  prefab(game::ScreenId::UISelectTeam, buildSelectTeam);
  prefab(game::ScreenId::UISetting, buildSetting);
  prefab(game::ScreenId::UIStoreSwiper, buildStore);
  prefab(game::ScreenId::UIStatistics, buildStatistics);
  prefab(game::ScreenId::UIAchievements, buildAchievements);
  prefab(game::ScreenId::UIChampionships, buildChampionships);
  resources.registerPrefab(kMatchRowPrefab, buildMatchStatItem);
  registerTeamBadge(resources);
  // Registers only the recipe; the texture itself is created when the factory is called.
  resources.addFactory<eng::RenderTexture>(game::UISelectTeam::kRenderTexture, [] {
    return std::make_shared<eng::RenderTexture>(kPlayerTextureWidth, kPlayerTextureHeight, game::UISelectTeam::kRenderTexture);
  });
}

}  // namespace content::ui
