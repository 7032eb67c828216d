#pragma once
// One team's place on the championship screen: its small badge (or the empty badge while
// the place is not decided) and, on a group place, its three group results, on a
// quarter-final place its quarter-final result.
#include <array>
#include <memory>

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/championship/ChampionshipsTypes.h"

namespace eng {
class ScreenPicture;
}

namespace game {

class ChampionshipsTeamData;
struct MatchData;

class UIChampionshipsTeam : public eng::Component {
 public:
  static constexpr int RESULT_ICON_COUNT = 4;  // not played, win, lose, draw
  using ResultIcons = std::array<std::shared_ptr<eng::Texture>, RESULT_ICON_COUNT>;

  const ChampionshipsTeamData* team = nullptr;
  eng::Ref<eng::ScreenPicture> imgTeamLogo;
  std::array<eng::Ref<eng::ScreenPicture>, 3> imgGroupMatchResultList;
  eng::Ref<eng::ScreenPicture> imgMatchResult;
  eng::Ref<eng::ScreenPicture> imgBack;

  // The result icon of a record: "not played" for none or an unplayed one.
  static const std::shared_ptr<eng::Texture>& resultIcon(const ResultIcons& icons, const MatchData* record);

  void setTeam(const ChampionshipsTeamData* team, ScheduleType type, const ResultIcons& icons);
};

}  // namespace game
