#pragma once
// The guided lesson of the match scene: the snap, tilt steering, spin, juke, sprint, the flick
// pass, the flick kick and the tackle, then the first real match or back to the main menu.
// It is at once a screen (its text panel, its own action buttons, the skip button and its
// dialog, the finger and the phone) and the owner of the state machine whose steps drive the
// match's teams, ball and camera in place of the match states. The match controller hands it
// every telegram while it runs; the user's states read its commands.
#include <array>
#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/base/Rect.h"
#include "engine/input/InputTypes.h"
#include "engine/scene/Ref.h"
#include "game/core/MonoInstance.h"
#include "game/core/Regulator.h"
#include "game/core/StateMachine.h"
#include "game/match/Stadium.h"
#include "game/ui/UIBase.h"
#include "game/ui/UIChangeEvenBase.h"

namespace eng {
class Animation;
class Object;
class ScreenPicture;
class ScreenText;
}  // namespace eng

namespace game {

class MyButton;
class MyText;
class Player;

class Tutorial : public MonoInstance<Tutorial, UIBase>, public TutorialListener, public UIChangeEvenBase {
 public:
  // The panel's slides play on this layer, above the button highlights.
  static constexpr int INFO_ANIM_LAYER = 1;
  static constexpr float TIME_REGULATOR_PERIOD = 1.0f;
  // The look of an action button the lesson offers, and of one it does not.
  static constexpr float BUTTON_ON_ALPHA = 0.5f;
  static constexpr float BUTTON_OFF_ALPHA = 0.2f;

  static constexpr std::string_view strInfoAnimIn = "tutorial_info_in";
  static constexpr std::string_view strInfoAnimOut = "tutorial_info_out";
  static constexpr std::string_view strAnimSpin = "tutorial_spin_light";
  static constexpr std::string_view strAnimJuke = "tutorial_juke_light";
  static constexpr std::string_view strAnimSpeedUp = "tutorial_speedup_light";
  static constexpr std::string_view strAnimTackle = "tutorial_tackle_light";
  static constexpr std::string_view strAnimFlick = "tutorial_flick";
  static constexpr std::string_view strAnimTiltLeftRight = "tutorial_phone_left_right";
  static constexpr std::string_view strSureSkip =
      "Are you sure to \nskip the tutorial? \nYou can also find this \ntutorial on the mian menu.";
  static constexpr std::string_view DIALOG_LAYER_ABOVE_PHONE = "Phone";
  static constexpr std::string_view DIALOG_LAYER_DEFAULT = "Default";

  // --- authored by the tutorial's prefab ---
  eng::Ref<MyButton> btJukeLeft;
  eng::Ref<MyButton> btJukeRight;
  eng::Ref<MyButton> btSpinLeft;
  eng::Ref<MyButton> btSpinRight;
  eng::Ref<MyButton> btSpeedUp;
  eng::Ref<MyButton> btTackle;
  eng::Ref<eng::Object> ojOperations;
  eng::Ref<MyText> txtInfo;
  // What the keyboard and mouse do for this lesson, shown under the panel off touch screens.
  eng::Ref<MyText> txtDesktopHint;
  eng::Ref<eng::ScreenPicture> imgInfoBack;
  eng::Vec2 scale_320_imgInfoBack{1.0f, 1.0f};
  eng::Vec2 scale_240_imgInfoBack{1.0f, 1.0f};
  eng::Ref<eng::Object> ojFinger;
  eng::Ref<eng::Object> ojPhone;
  // The panel's slides and the buttons' highlights (on the tutorial's object), the finger's
  // flick and the phone's tilt (on theirs).
  eng::Ref<eng::Animation> animInfo;
  eng::Ref<eng::Animation> animFinger;
  eng::Ref<eng::Animation> animPhone;
  eng::Ref<MyButton> btSkip;
  eng::Ref<eng::Object> ojSkipDialog;
  eng::Ref<MyButton> btOK;
  eng::Ref<MyButton> btCancel;
  eng::Ref<MyText> txtSureSkip;
  // Fractions of the screen (origin bottom left): a press in here is no tap for a step.
  eng::Rect skipButtonRect{0.86f, 0.84f, 0.14f, 0.16f};

  // --- the lesson ---
  std::string strInfo;
  std::string strDesktopHint;
  eng::Ref<Player> playerUser;
  eng::Ref<Player> playerReciver;
  eng::Ref<Player> playerManMark;
  eng::Ref<Player> playerQB;
  Regulator timeRegulator{TIME_REGULATOR_PERIOD};
  bool isActionOver = false;
  bool isTiltLeft = false;
  bool isTiltRight = false;
  bool isShowOperation = false;
  bool isShowDialog = false;
  StateMachine<Tutorial> stateMachine;

  // What the current step has seen so far; every step starts it afresh.
  struct StepProgress {
    bool isPanelIn = false;  // the curtain has lifted and the panel came in
    bool hasActed = false;   // the lesson's action was taken (snap, kick, dive)
    bool hasTripped = false;
    float sinceAction = 0.0f;
  };
  StepProgress step;

  Tutorial();
  ~Tutorial() override;

  static Tutorial* getInstance() { return instance; }

  // --- the screen ---
  void show() override;
  void hide() override;
  void enableButtons() override;
  void disableButtons() override;
  bool isShowing() const override;
  BackgroundType getBackgroundType() const override;
  UIHeadType getHeadType() const override;
  HeadTitleType getHeadTitleType() const override;
  void onChangeEnter() override;
  void onChangeHalf() override;
  void onChangeExit() override;

  // --- what the match sees ---
  bool isTutorialRunning() const override { return isRunning_; }
  void handleMessage(const Telegram& telegram) override;
  Player* designatedReceiver() const override;

  // The pointer (or `pixels`) lies where a tap may continue a step: off the skip button
  // while it shows.
  bool isInInputRect() const;
  bool isInInputRect(const eng::Vec2& pixels) const;
  // A press this frame (the pointer, or the space bar as the match takes it), away from the
  // skip button, while the panel holds still.
  bool isTap() const;

  // --- what the steps do ---
  // The step's texts: the panel's (shown from the next time the screen comes up) and what
  // stands in for the touch controls on a desktop.
  void setInfo(std::string_view text, std::string_view desktopHint);
  // The texts on the panel now as well.
  void setInfoNow(std::string_view text, std::string_view desktopHint);
  void panelIn();
  void panelOut();
  bool isPanelAnimating() const;
  // Behind the fading curtain (the steps' HALF and EXIT follow), or at once (only EXIT).
  void changeToItself();
  void changeToItselfAtOnce();
  void setShowOperation(bool show);
  // The action button offered (on) or not (off), in the playing screen's look.
  void setButtonOn(MyButton* button, bool on);
  void setAllButtonsOff();
  void playHighlight(std::string_view clip);
  void stopHighlight(std::string_view clip);
  void showFinger(bool show);
  void showPhone(bool show);
  // The commands the user's states take (cleared when they act).
  TutorialUserCommands& commands() { return userCommands; }
  // The screen of the match that comes after the lesson: the coin toss or the preparation.
  void fadeToMatchStart();
  // Ends the lesson: the match takes over or the menus come back.
  void handOver();

  // Frozen: no updates, no steps, the pose held, standing.
  static void freezePlayer(Player& player);
  static void unfreezePlayer(Player& player, float speed);
  // Every player of both teams idles where he stands and stops thinking.
  void freezeAllInIdle();
  // The lesson's action button was clicked (or its key pressed, off touch screens).
  bool takeClick(MyButton* button, eng::Key key) const;
  // The stadium of this match scene (null only while the scene is torn down).
  static Stadium* stadium();

  void onCreate() override;
  void onStart() override;
  void onDestroy() override;
  void onUpdate(float deltaTime) override;

 private:
  // From the main menu: back to it. Before the first match the key opens the skip dialog.
  bool readBackKey();
  void openSkipDialog();
  void closeSkipDialog();
  void scalePanelForScreen();
  void setDialogLayer();
  void setIgnoreInput(bool ignore);
  std::array<MyButton*, 6> operationButtons() const;
  // Leaves the match scene for the main menu, clearing the flag when a match was ever begun.
  void returnToMainMenu();
  void readSkipDialog();

  bool isRunning_ = true;
};

}  // namespace game
