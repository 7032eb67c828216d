/*
 * Shows one team's badge and results on its bracket place: setTeam decides by schedule type which
 * icons appear, and resultIcon picks the picture for each.
 */
#include "game/screens/career/UIChampionshipsTeam.h"

#include "engine/render/ScreenPicture.h"
#include "engine/scene/Object.h"
#include "game/championship/ChampionshipsTeamData.h"
#include "game/ui/TeamLogo.h"

namespace game {

namespace {
// A null pointer hides the icon, which also clears a result left from an earlier team.
void showIcon(const eng::Ref<eng::ScreenPicture>& icon, const std::shared_ptr<eng::Texture>* texture) {
  eng::ScreenPicture* p = icon.get();
  if (!p) return;
  p->object().setActive(texture != nullptr);
  if (texture) p->texture = *texture;
}
}  // namespace

const std::shared_ptr<eng::Texture>& UIChampionshipsTeam::resultIcon(const ResultIcons& icons, const MatchData* record) {
  if (!record || record->matchResult == MatchReulstType::Null) return icons[0];
  // Shifted by one because icon 0 means not played: a result value of 0 takes icon 1, and a value
  // past the last icon falls back to 0.
  const int i = static_cast<int>(record->matchResult) + 1;
  return icons[static_cast<std::size_t>(i > 0 && i < RESULT_ICON_COUNT ? i : 0)];
}

void UIChampionshipsTeam::setTeam(const ChampionshipsTeamData* data, ScheduleType type, const ResultIcons& icons) {
  // The pointer is stored without ownership, so the data must outlive its use here.
  team = data;
  TeamLogo* logos = TeamLogo::instance;
  if (eng::ScreenPicture* logo = imgTeamLogo.get(); logo && logos)
    logo->texture = data ? logos->getSmallLogo(data->name) : logos->getNullLogo();
  for (int k = 0; k < 3; ++k) {
    const auto& slot = imgGroupMatchResultList[static_cast<std::size_t>(k)];
    if (data && type == ScheduleType::Group)
      showIcon(slot, &resultIcon(icons, data->getMatch(k)));
    else
      showIcon(slot, nullptr);
  }
  if (data && type == ScheduleType::Knockout_8_in_4)
    showIcon(imgMatchResult, &resultIcon(icons, data->getMatch(FIRST_KNOCKOUT_SLOT)));
  else
    showIcon(imgMatchResult, nullptr);
}

}  // namespace game
