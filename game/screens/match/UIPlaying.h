#pragma once
// The screen during a live play: the pause and slow-motion buttons and the action buttons
// that suit the play (juke and spin for a runner, sprint for either side, tackle for a
// defender, only the jukes for a passer). The crowd's trumpet sounds every 5 to 9 s.
// The user's player and the match states read its buttons.
#include <array>

#include "engine/scene/Ref.h"
#include "game/core/MonoInstance.h"
#include "game/core/Regulator.h"
#include "game/match/hooks/MatchScreensHook.h"
#include "game/ui/UIScreen.h"

namespace game {

class MyButton;

class UIPlaying : public MonoInstance<UIPlaying, UIScreen> {
 public:
  static constexpr float ENABLE_ALPHA = 0.5f;
  static constexpr float DISABLE_ALPHA = 0.2f;
  static constexpr float FIRST_TRUMPET = 5.0f;
  static constexpr int TRUMPET_MIN = 5;
  static constexpr int TRUMPET_MAX = 9;

  eng::Ref<MyButton> btPause;
  eng::Ref<MyButton> btSlowMotion;
  eng::Ref<MyButton> btJukeLeft;
  eng::Ref<MyButton> btJukeRight;
  eng::Ref<MyButton> btSpinLeft;
  eng::Ref<MyButton> btSpinRight;
  eng::Ref<MyButton> btSpeedUp;
  eng::Ref<MyButton> btTackle;
  eng::Ref<eng::Object> ojOperation;
  Regulator timeRegulator{FIRST_TRUMPET};
  OperationType operationType = OperationType::NULL_TYPE;

  UIPlaying() : MonoInstance(ScreenId::UIPlaying) {}

  // Which buttons a play offers: (juke, spin, speed up, tackle).
  static std::array<bool, 4> buttonMatrix(OperationType type);
  // The operation type for the play now (the user's player has just taken control).
  static OperationType operationFor();

  void refreshOperation();
  void changeOperation(OperationType type);
  void setButtonState(MyButton* button, bool enabled);
  // Drops the one-shot presses of the juke, spin and tackle buttons.
  void refreshButtonsState();
  // The pause and slow-motion buttons, and the action buttons the play offers.
  void enableButtons() override;
  void disableButtons() override;

  void show() override;
  void hide() override;
  void onUpdate(float deltaTime) override;

 private:
  std::array<MyButton*, 6> actionButtons() const;
};

}  // namespace game
