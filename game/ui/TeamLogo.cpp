/*
 * Serves team pictures from three arrays indexed by team number, one for each kind. The public
 * getters pass their own cache, folder and name list to load(), which fetches a picture only when
 * its slot is empty and then shares it with later callers.
 */
#include "game/ui/TeamLogo.h"

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"

namespace game {

std::shared_ptr<eng::Texture> TeamLogo::load(Cache& cache, const std::string& path, const Names& names, TeamName team) {
  const int i = toInt(team);
  if (i < 0 || i >= TEAM_COUNT) {
    eng::Log::warning("no logo for team " + std::to_string(i));
    return nullptr;
  }
  // A reference, so assigning to it fills the cache; a slot left null is looked up again on the
  // next call.
  std::shared_ptr<eng::Texture>& slot = cache[static_cast<std::size_t>(i)];
  if (!slot) {
    const std::string& name = names[static_cast<std::size_t>(i)];
    slot = eng::Engine::current().resources().get<eng::Texture>(path.empty() ? name : path + "/" + name);
  }
  return slot;
}

std::shared_ptr<eng::Texture> TeamLogo::getLogo(TeamName team) { return load(logoList, largeLogoPath, largeLogoNameList, team); }
std::shared_ptr<eng::Texture> TeamLogo::getSmallLogo(TeamName team) { return load(smallLogoList, smallLogoPath, smallLogoNameList, team); }
std::shared_ptr<eng::Texture> TeamLogo::getName(TeamName team) { return load(teamNameList, nameLogoPath, nameLogoNameList, team); }

}  // namespace game
