#pragma once
// After a play: the match header stays up and, once the end-of-down wait is over, a prompt
// says a tap goes on. Hiding it closes the end-of-play camera shot.
#include "engine/scene/Ref.h"
#include "game/core/MonoInstance.h"
#include "game/ui/UIScreen.h"

namespace game {

class MyText;

class UIEndDown : public MonoInstance<UIEndDown, UIScreen> {
 public:
  // The tap is taken this long after the screen comes up (the end-of-down state's wait).
  static constexpr float PROMPT_DELAY = 2.0f;

  bool isButtonShow = false;
  eng::Ref<MyText> txtContinue;

  UIEndDown() : MonoInstance(ScreenId::UIEndDown) {}

  void show() override;
  void hide() override;
  void onUpdate(float deltaTime) override;

 private:
  float shownFor_ = 0.0f;
};

}  // namespace game
