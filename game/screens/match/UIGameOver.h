#pragma once
// The end of the match: the result, both teams' score and figures, and the rewards counted
// up — first the coins, a pause, then the fans, after which the coins header's level climbs
// to the new one. A championship match that crowns or knocks out the user shows a dialog
// first. The first game over of a career shows only the rating invitation. The game-over
// state reads the restart, menu and next buttons; upgrade opens the store.
#include <array>
#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Ref.h"
#include "game/core/MonoInstance.h"
#include "game/core/Regulator.h"
#include "game/screens/match/TeamStatsTexts.h"
#include "game/ui/UIScreen.h"

namespace eng {
class ScreenPicture;
}

namespace game {

class MyButton;
class MyText;

// The rating invitation shown over the game-over screen once in a career.
class UIRate5Star : public eng::Component {
 public:
  eng::Ref<MyButton> btBack;
  eng::Ref<MyButton> btRate;
};

class UIGameOver : public MonoInstance<UIGameOver, UIScreen> {
 public:
  enum class GameOverInfoState : std::int32_t { STOP = 0, SHOW_FIVE_STAR = 1, INFO_FRAME_COINS = 2, INFO_WAIT = 3, INFO_FRAME_FANS = 4, HEAD_LEVEL = 5 };
  static constexpr int GAME_OVER_INFO_STATE_COUNT = 6;
  static_assert(static_cast<int>(GameOverInfoState::HEAD_LEVEL) == GAME_OVER_INFO_STATE_COUNT - 1);

  static constexpr int DIALOG_COUNT = 5;
  static constexpr std::array<const char*, DIALOG_COUNT> strDialogDescribe = std::to_array<const char*>({
      "Congratulations!\nYou are the winner \nof Brimvale Bowl!\nThe next season will \nbe more challenging.",
      "Sorry, your team has been\nkicked out from group stage.\nGood luck the next season!",
      "Sorry, your team has been\nkicked out from quarter final.\nGood luck the next season!",
      "Sorry, your team has been\nkicked out from semifinal.\nGood luck the next season!",
      "Sorry, your team has been\nkicked out from final.\nGood luck the next season!",
  });
  // Whatever the amount, a count-up takes 1 / COUNT_RATE seconds.
  static constexpr float COUNT_RATE = 0.5f;

  static inline GameOverInfoState state = GameOverInfoState::STOP;
  static inline bool shouldShowAdss = true;
  static inline bool isShowDialog = false;
  static inline int indexDialogDescribe = 0;

  eng::Ref<UIRate5Star> uiRating5Star;
  // Everything but the rating panel.
  eng::Ref<eng::Object> ojNormal;
  eng::Ref<MyButton> btRestart;
  eng::Ref<MyButton> btMenu;
  eng::Ref<MyButton> btUpgrade;
  eng::Ref<MyButton> btNext;
  eng::Ref<eng::ScreenPicture> imgMatchResult;
  std::array<std::shared_ptr<eng::Texture>, 3> textureResultList;  // win, lose, draw
  eng::Ref<MyText> txtScore_user;
  eng::Ref<MyText> txtScore_opponent;
  TeamStatsTexts user;  // imgLogo_user, txtTotalYards_user …
  TeamStatsTexts opponent;
  eng::Ref<MyText> txtInfo;
  eng::Ref<eng::Object> ojUpgrade;
  eng::Ref<MyText> txtUpgradeCount;
  eng::Ref<eng::Object> ojDialog;
  eng::Ref<MyButton> btOk;
  eng::Ref<MyText> txtDialogDescribe;
  Regulator timeRegulator{1.0f};
  float updateFlag = 0.0f;
  bool hasPlayedNumUpSound = false;

  UIGameOver() : MonoInstance(ScreenId::UIGameOver) {}

  // Skills whose next step the coins pay for now.
  static int affordableUpgrades();
  // The dialog (or none) the game-over state decided on; a shown screen follows at once.
  static void setDialog(bool shown, int index);
  // The counting starts from 0 coins (the curtain's midpoint on the way in).
  static void startRewardCount();
  // As a fresh launch of the game finds it: no count, no dialog, an advertisement due.
  static void resetToLaunch();

  void setState(GameOverInfoState next) { state = next; }
  void ShowNormal();
  void ShowUI5Star();
  bool isRatingShowing() const;
  void ignoreInput();
  void acceptInput();

  void show() override;
  void hide() override;
  void onUpdate(float deltaTime) override;

 private:
  void readRatingPanel();
  void countUp(float deltaTime);
  void showDialog();
  // The info line, written into a buffer kept from frame to frame: the count-up changes it
  // every frame.
  void showInfo(int amount, const char* what);

  std::string infoLine_;
};

}  // namespace game
