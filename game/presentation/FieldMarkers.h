#pragma once
// The match's field-markers hook: hands each request to the marker that draws it (the
// shadows and flags, the route lines, the blocked players' markers). A marker that is not
// in the scene answers as the hook's default does.
#include <optional>

#include "game/core/MonoInstance.h"
#include "game/match/hooks/MatchHooks.h"

namespace game {

class FieldMarkers : public MonoInstance<FieldMarkers>, public FieldMarkersHook {
 public:
  void init() override;
  void showShadow(bool isUserTeam, int indexInTeam) override;
  void hideShadow(bool isUserTeam, int indexInTeam) override;
  void createPath(const std::vector<eng::Vec2>& points, PathHeadType head) override;
  void clearPaths() override;
  void showLine() override;
  void hideLine() override;
  int showRunPosFlag(Player& runner) override;
  void hideRunPosFlag(int slot) override;
  void setRunPosFlagState(int slot, bool green) override;
  void showUserFlag(Player& user) override;
  void showUserFlag() override;
  void hideUserFlag() override;
  void showBallHolderFlag(Player& holder) override;
  void hideBallHolderFlag() override;
  void reset() override;
  void showMask(Player& blocked) override;
  void hideMask(Player& blocked) override;

  void onCreate() override;
  void onDestroy() override;

 private:
  std::optional<HookRegistration<FieldMarkersHook>> markersHook_;
};

}  // namespace game
