#pragma once
// Stand-ins for the match screens and their screen controller, until the real ones come.
// They keep the boundary the match states talk to (which screen is up, the curtain between
// two, the choices made on each) and take the person's choices from the same input a real
// screen reads: a press on a button's rectangle (or the key written on it). Nothing is
// drawn here; StandInScreenLabels shows the buttons as text.
//
// The curtain: a fade rises for 0.5 s, keeps the screen covered for one frame while the new
// one comes up, and falls for 0.5 s, in game time; a change at once cancels a fade.
#include <array>
#include <optional>
#include <string_view>

#include "engine/base/Rect.h"
#include "engine/input/InputTypes.h"
#include "engine/scene/Component.h"
#include "game/match/hooks/MatchHooks.h"

namespace game {

struct StandInButton {
  MatchButton button;
  MatchScreen screen;
  eng::Rect rect;  // design pixels of the 800 x 480 layout, origin bottom left
  eng::Key key;    // the key that presses it too
  std::string_view label;
};

class StandInMatchScreens : public eng::Component, public ScreensHook, public MatchScreensHook {
 public:
  static constexpr float CURTAIN_TIME = 0.5f;
  static constexpr float CURTAIN_CLOSED = 0.5f;
  // The rest of the coin's spin after its fast turns.
  static constexpr float COIN_SLOW_DOWN = 2.6f;
  static constexpr float OPPONENT_ATTACKS = 0.8f;

  enum class CoinStage { CALL, SPINNING, WON, LOST };

  static const std::array<StandInButton, MATCH_BUTTON_COUNT>& layout();
  static std::string_view screenName(MatchScreen screen);

  // --- the screen controller ---
  bool isChanging() const override { return phase_ != Phase::IDLE; }
  // The menus open with the screen chosen here once the match scene has faded out.
  void startWithTeamVersus() override;
  void startWithMainMenu() override;
  void startWithChampionships() override;
  // The curtain rises, then the loading scene takes the game to the scene.
  void fadeToNextScene(int nextLevel) override;
  std::optional<int> sceneFadingTo() const override { return requestedScene_; }
  void registerEventListener(UIChangeEvenBase* listener) override { listener_ = listener; }
  void unregisterEventListener(const UIChangeEvenBase* listener) override;

  // --- the match screens ---
  void initUI(MatchScreen screen) override;
  void changeUI(MatchScreen screen, ScreenChange change) override;
  void backToPreUI() override;
  MatchScreen currentScreen() const override { return current_; }
  bool isShowing(MatchScreen screen) const override { return screen != MatchScreen::NONE && shown_ == screen; }
  bool takeClick(MatchButton button) override;
  std::optional<eng::Rect> buttonRect(MatchButton button) const override;
  bool takeTouchContinue() override;
  bool isInputRect(const eng::Vec2& fraction) const override;
  void resetCoinToss() override { coinStage_ = CoinStage::CALL; }
  void setPlayingOperation(OperationType type) override { operation_ = type; }
  void enablePlayingButtons() override {}
  void hideSlowMotionButton() override { slowMotionHidden_ = true; }
  void setGameOverDialog(std::optional<int> describeIndex) override;
  bool isGameOverDialogShowing() const override { return dialogShowing_; }
  void startRewardCount() override { isCountingRewards_ = true; }

  // --- what the runner and the labels read ---
  bool isButtonVisible(MatchButton button) const;
  std::optional<int> gameOverDialog() const { return dialog_; }
  OperationType playingOperation() const { return operation_; }
  CoinStage coinStage() const { return coinStage_; }
  bool isCountingRewards() const { return isCountingRewards_; }
  float curtainOpacity() const { return opacity_; }

  void onCreate() override;
  void onDestroy() override;
  void onUpdate(float deltaTime) override;

 private:
  enum class Phase { IDLE, RISING, CLOSED_FRAME, FALLING };

  void runCurtain(float deltaTime);
  void runSceneFade(float deltaTime);
  void show(MatchScreen screen);
  void readInput();
  void press(MatchButton button);
  void startGuess();
  void finishGuess();
  void leaveCoinToss();
  // A toss left after the coin stopped comes back as it ended.
  void recoverLeftToss();

  Phase phase_ = Phase::IDLE;
  float opacity_ = 0.0f;
  MatchScreen current_ = MatchScreen::NONE;
  MatchScreen last_ = MatchScreen::NONE;
  MatchScreen shown_ = MatchScreen::NONE;
  ScreenChange lastChange_ = ScreenChange::FADE;
  UIChangeEvenBase* listener_ = nullptr;
  std::array<bool, MATCH_BUTTON_COUNT> clicked_{};
  bool touchContinue_ = false;
  std::optional<int> requestedScene_;
  float sceneFade_ = 0.0f;
  bool sceneLoadAsked_ = false;
  CoinStage coinStage_ = CoinStage::CALL;
  bool calledHelmet_ = false;
  bool callRight_ = false;
  float spinLeft_ = 0.0f;
  std::optional<int> dialog_;
  bool dialogShowing_ = false;
  OperationType operation_ = OperationType::NULL_TYPE;
  bool slowMotionHidden_ = false;
  bool isCountingRewards_ = false;
  std::optional<HookRegistration<ScreensHook>> screensHook_;
  std::optional<HookRegistration<MatchScreensHook>> matchScreensHook_;
};

}  // namespace game
