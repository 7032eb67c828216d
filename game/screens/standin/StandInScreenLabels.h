#pragma once
// What the stand-in screens put on the screen: a plain score line (quarter, clock, score,
// down and distance, possession), a line with the match state, the screen and the last
// tip, and each visible button as a text where it can be clicked, with its key. It is also
// the match header the rules report the score and the clock to.
#include <array>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/match/hooks/ScoreBoardHook.h"

namespace eng {
class ScreenText;
}

namespace game {

class StandInMatchScreens;
class StandInTips;

class StandInScreenLabels : public eng::Component, public ScoreBoardHook {
 public:
  eng::Ref<StandInMatchScreens> screens;
  eng::Ref<StandInTips> tips;
  eng::Ref<eng::ScreenText> scoreLine;
  eng::Ref<eng::ScreenText> stateLine;
  std::array<eng::Ref<eng::ScreenText>, MATCH_BUTTON_COUNT> buttons;

  void updateScore(bool isUser, int scoreAdd) override;
  void updateQuarter(const Clock& clock) override;
  void updateTime(const std::string& text) override;
  void updateDown(int down, int needYard) override;
  void updateAttack(bool isUser) override;

  // "Q2  0:31   YOU 7 - 3 CPU   2nd&6" as it stands.
  const std::string& scoreText() const { return scoreText_; }

  void onCreate() override;
  void onDestroy() override;
  void onLateUpdate(float deltaTime) override;

 private:
  void rebuildScoreLine();
  void refreshStateLine();

  bool scoreDirty_ = true;
  std::string time_ = "0:0";
  int quarter_ = 1;
  std::string down_;
  bool userAttacks_ = true;
  std::string scoreText_;
  std::string stateLine_;
  // What the state line was built from.
  std::string shownState_;
  MatchScreen shownScreen_ = MatchScreen::NONE;
  int shownTip_ = -2;
  std::optional<HookRegistration<ScoreBoardHook>> scoreBoardHook_;
};

}  // namespace game
