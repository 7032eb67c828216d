#pragma once
// The match header: both teams' logos and scores (with a picture of the points just
// scored), the clock, the quarter, the down and yards to go, and who has the ball. It is
// the match rules' score board.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Ref.h"
#include "game/core/MonoInstance.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/match/hooks/ScoreBoardHook.h"
#include "game/ui/UIHeadBase.h"
#include "game/ui/UITypes.h"

namespace eng {
class ScreenPicture;
}

namespace game {

class MyText;

class UIHeadVS : public MonoInstance<UIHeadVS, UIHeadBase>, public ScoreBoardHook {
 public:
  static constexpr const char* USER_ADD_SCORE_CLIP = "ui_headvs_user_add_score2";
  static constexpr const char* OPPONENT_ADD_SCORE_CLIP = "ui_headvs_opponent_add_score2";
  // The event at the end of both clips.
  static constexpr const char* ADD_SCORE_OVER_EVENT = "onAddScoreAnimOver";
  static constexpr float TALL_SCREEN_HEIGHT = 1100.0f;

  UIHeadType type = UIHeadType::VS_SCORE;
  eng::Ref<MyText> txtTime;
  eng::Ref<eng::ScreenPicture> imgUserLogo;
  eng::Ref<eng::ScreenPicture> imgOpponentLogo;
  eng::Ref<eng::ScreenPicture> imgUserAttack;
  eng::Ref<eng::ScreenPicture> imgOpponentAttack;
  eng::Ref<MyText> txtUserScore;
  eng::Ref<MyText> txtOpponentScore;
  eng::Ref<MyText> txtQuarter;
  eng::Ref<MyText> txtQuarterPostfix;
  eng::Ref<MyText> txtDown;
  eng::Ref<eng::ScreenPicture> imgUserAddScore;
  eng::Ref<eng::ScreenPicture> imgOpponentAddScore;
  std::array<std::shared_ptr<eng::Texture>, 4> textureAddScoreNums;  // +1 (any other), +2, +3, +6

  // Which picture of points just scored a score of this many points shows.
  static int addScoreTextureIndex(int points);
  // "1st&10" … "4th&10"; empty for any other down.
  static std::string downText(int down, int needYard);

  void updateScore(bool isUser, int scoreAdd) override;
  void updateQuarter(const Clock& clock) override;
  void updateTime(const std::string& text) override;
  void updateDown(int down, int needYard) override;
  void updateAttack(bool isUser) override;
  // The end of a side's add-score clip: the score text catches up, the picture goes.
  void onAddScoreAnimOver(bool isUser);

  void onCreate() override;
  void onStart() override;
  void onDestroy() override;

 private:
  void refreshScoreText(bool isUser);
  void placeForTallScreen();

  // The rules' score board while this is the registered header.
  std::optional<HookRegistration<ScoreBoardHook>> scoreBoardHook_;
};

}  // namespace game
