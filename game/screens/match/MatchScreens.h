#pragma once
// The match scene's screens in one place, and the match states' way to them: the in-scene
// screens and the creators of the large ones, which screen is up, the change to another
// behind the screen controller's curtain, the buttons the states read, and where each
// button is (for the autopilot's taps). It is the rules' match-screens hook while it lives,
// and the playing screen's buttons as the user's player reads them.
#include <optional>

#include "engine/scene/Ref.h"
#include "game/core/MonoInstance.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/ui/UIBase.h"

namespace game {

class MyButton;
class UIEndDown;
class UIGameOver;
class UIGuessCoin;
class UIHalftime;
class UIPause;
class UIPlaying;
class UIPrepare;
class UISetFormation;
class UISnap;

class MatchScreens : public MonoInstance<MatchScreens>, public MatchScreensHook, public PlayingScreenHook {
 public:
  eng::Ref<UIBase> uiGuessCoin;  // its creator
  eng::Ref<UIBase> uiPrepare;    // its creator
  eng::Ref<UISetFormation> uiSetFormation;
  eng::Ref<UISnap> uiSnap;
  eng::Ref<UIPlaying> uiPlaying;
  eng::Ref<UIEndDown> uiEndDown;
  eng::Ref<UIPause> uiPause;
  eng::Ref<UIHalftime> uiHalftime;
  eng::Ref<UIBase> uiGameOver;  // its creator
  eng::Ref<UIBase> uiStore;     // its creator

  // The screen (or its creator) the match knows as `screen`; null for NONE.
  UIBase* screenOf(MatchScreen screen) const;
  // The large screens while they are made.
  UIGuessCoin* guessCoin() const;
  UIPrepare* prepare() const;
  UIGameOver* gameOver() const;
  // The button behind `button` on its screen (null while that screen is not made).
  MyButton* buttonOf(MatchButton button) const;

  void initUI(MatchScreen screen) override;
  void changeUI(MatchScreen screen, ScreenChange change) override;
  void backToPreUI() override;
  MatchScreen currentScreen() const override;
  bool isShowing(MatchScreen screen) const override;
  bool takeClick(MatchButton button) override;
  std::optional<eng::Rect> buttonRect(MatchButton button) const override;
  bool takeTouchContinue() override;
  bool isInputRect(const eng::Vec2& fraction) const override;
  void resetCoinToss() override;
  void setPlayingOperation(OperationType type) override;
  void enablePlayingButtons() override;
  void hideSlowMotionButton() override;
  void setGameOverDialog(std::optional<int> describeIndex) override;
  bool isGameOverDialogShowing() const override;
  void startRewardCount() override;

  bool takePress(PlayingButton button) override;
  bool isHeld(PlayingButton button) const override;
  void refreshButtonsState() override;
  void refreshOperation() override;

  void onCreate() override;
  void onDestroy() override;

 private:
  MyButton* playingButtonOf(PlayingButton button) const;

  std::optional<HookRegistration<MatchScreensHook>> hook_;
  std::optional<HookRegistration<PlayingScreenHook>> playingHook_;
};

}  // namespace game
