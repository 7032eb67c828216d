#pragma once
// The user's career as the saved data holds it: the team played, the championships won and
// the pass skills bought; the match's reports go to the career events, in the mode of the
// match being played.
#include <array>

#include "game/match/hooks/CareerHook.h"

namespace game {

class SavedCareer : public CareerHook {
 public:
  // The route area by the pass-distance level 0..5.
  static constexpr std::array<eng::Vec2, 6> userTeamRectMinMax = std::to_array<eng::Vec2>({
      eng::Vec2{5, 12}, eng::Vec2{7, 15.5f}, eng::Vec2{8.5f, 18}, eng::Vec2{10, 20.5f}, eng::Vec2{10.5f, 22},
      eng::Vec2{12, 25}});
  TeamName userTeam() const override;
  int userSkillLevel(SkillType skill) const override;
  int championCount() const override;
  float userReceiveMaxSpeed() const override;
  float userMaxPassDistance() const override;
  eng::Vec2 userRouteAreaYards() const override;
  float userCatchProbability() const override;
  int userKickLevel() const override;

  MatchRewards onMatchEnd(const MatchEndReport& report) override;
  void onJuke() override;
  void onSpin() override;
  void onPass() override;
  void onTackle() override;
};

}  // namespace game
