#pragma once
// The scene's cache of team pictures: large and small logos and pictures of the team
// names, each loaded from the resources on first use ("folder/name").
#include <array>
#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "game/core/GameTypes.h"
#include "game/core/MonoInstance.h"

namespace game {

class TeamLogo : public MonoInstance<TeamLogo> {
 public:
  static constexpr int TEAM_COUNT = 16;
  using Names = std::array<std::string, TEAM_COUNT>;
  using Cache = std::array<std::shared_ptr<eng::Texture>, TEAM_COUNT>;

  Cache logoList;
  Cache smallLogoList;
  Cache teamNameList;
  std::string largeLogoPath;
  std::string smallLogoPath;
  std::string nameLogoPath;
  Names largeLogoNameList;
  Names smallLogoNameList;
  Names nameLogoNameList;
  std::shared_ptr<eng::Texture> nullLogo;  // stands in where a logo is missing

  // Null when the team is out of range or its picture is not among the resources.
  std::shared_ptr<eng::Texture> getLogo(TeamName team);
  std::shared_ptr<eng::Texture> getSmallLogo(TeamName team);
  std::shared_ptr<eng::Texture> getName(TeamName team);
  std::shared_ptr<eng::Texture> getNullLogo() const { return nullLogo; }

 private:
  static std::shared_ptr<eng::Texture> load(Cache& cache, const std::string& path, const Names& names, TeamName team);
};

}  // namespace game
