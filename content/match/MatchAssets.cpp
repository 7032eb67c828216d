/*
 * Registers a kit material and a number sheet for each team, under names built from the team's
 * index.
 */
#include "content/match/MatchAssets.h"

#include <cstdio>

#include "content/look/PlayerFigure.h"
#include "content/teams/TeamData.h"
#include "engine/render/Material.h"
#include "engine/scene/Resources.h"

namespace content {

namespace {
// Teams count from 0 but names from 1, in two digits: team 0 gives "Kit01", team 9 "Kit10".
std::string numbered(const char* prefix, int team) {
  char text[32];
  std::snprintf(text, sizeof text, "%s%02d", prefix, team + 1);
  return text;
}
}  // namespace

std::string kitMaterialName(int team) { return numbered("Kit", team); }
std::string numberSheetName(int team) { return numbered("Numbers", team); }

void registerMatchAssets(eng::Resources& resources) {
  for (int team = 0; team < kTeamCount; ++team) {
    // The factory captures `team` by value because it can run long after the loop has ended.
    resources.addFactory<eng::Material>(kitMaterialName(team), [team] {
      auto kit = eng::Material::make(eng::Vec4(1.0f), eng::ShaderKind::Lit, "kit");
      kit->texture = kitTexture(team);
      return kit;
    });
    // Both sides of a match wear their own team's sheet.
    resources.addFactory<eng::Texture>(numberSheetName(team), [team] { return numberSheet(team, true); });
  }
}

}  // namespace content
