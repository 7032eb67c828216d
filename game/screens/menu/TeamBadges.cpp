/*
 * Rebuilds a carousel from a list of team numbers: the old items go, a badge is made and added per
 * team, and the list is laid out once at the end. The order of the numbers becomes the order of
 * the items, so callers can map an item index back to a team.
 */
#include "game/screens/menu/TeamBadges.h"

#include "engine/base/Log.h"
#include "engine/render/ScreenPicture.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "game/ui/TeamLogo.h"
#include "game/ui/UIAlignList.h"
#include "game/ui/UIHideSwitcher.h"

namespace game {

void fillTeamBadges(UIAlignList& list, const std::string& badgePrefab, const eng::Vec3& itemStandardPos, const std::vector<int>& teams) {
  list.clearItems();
  eng::Resources& resources = eng::Engine::current().resources();
  TeamLogo* logos = TeamLogo::instance;
  for (int team : teams) {
    eng::Object* badge = resources.instantiate(badgePrefab, &list.object());
    if (!badge) {
      eng::Log::warning("the badge resource \"" + badgePrefab + "\" is not available");
      return;
    }
    // Names count from one: team 0 becomes "Badge1".
    badge->setName("Badge" + std::to_string(team + 1));
    badge->transform().setLocalPosition(itemStandardPos);
    if (auto* picture = badge->getComponent<eng::ScreenPicture>()) {
      // Without the logos the badge keeps the prefab's own texture.
      if (logos) picture->texture = logos->getLogo(static_cast<TeamName>(team));
      picture->renderCamera = list.renderCamera;
    }
    if (auto* switcher = badge->getComponent<UIHideSwitcher>()) switcher->renderCamera = list.renderCamera;
    list.addItem(badge->getComponent<UIAlignListItem>());
  }
  list.postAddItems();
}

}  // namespace game
